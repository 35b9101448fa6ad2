#pragma once
// An ordered list whose entries also carry a unique key compared without
// regard to case. Keeps insertion order; looks up by key and by position.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/text.h"

namespace pimbrook {

template <typename T>
class KeyedList {
 public:
  struct Entry {
    std::string key;
    T value;
  };

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  // Appends; refuses (returns false, list unchanged) a key already present.
  bool Add(std::string key, T value) {
    if (IndexOf(key) != npos) return false;
    folded_.push_back(FoldCopy(key));
    entries_.push_back(Entry{std::move(key), std::move(value)});
    return true;
  }

  bool Contains(std::string_view key) const { return IndexOf(key) != npos; }

  // Pointer to the value under key, or nullptr.
  T* Find(std::string_view key) {
    const std::size_t position = IndexOf(key);
    return position == npos ? nullptr : &entries_[position].value;
  }
  const T* Find(std::string_view key) const {
    const std::size_t position = IndexOf(key);
    return position == npos ? nullptr : &entries_[position].value;
  }

  // Position (0-based) of key, or npos. The lists are short and looked up
  // on every tick and pointer move: a walk that allocates nothing.
  std::size_t IndexOf(std::string_view key) const {
    for (std::size_t i = 0; i < folded_.size(); ++i)
      if (SameFolded(folded_[i], key)) return i;
    return npos;
  }

  T& At(std::size_t position) { return entries_.at(position).value; }
  const T& At(std::size_t position) const { return entries_.at(position).value; }
  const std::string& KeyAt(std::size_t position) const { return entries_.at(position).key; }

  bool Remove(std::string_view key) {
    const std::size_t position = IndexOf(key);
    if (position == npos) return false;
    RemoveAt(position);
    return true;
  }

  void RemoveAt(std::size_t position) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    folded_.erase(folded_.begin() + static_cast<std::ptrdiff_t>(position));
  }

  void Clear() {
    entries_.clear();
    folded_.clear();
  }

  // Copies of the values in order: walk this when the walk may change the list.
  std::vector<T> Snapshot() const {
    std::vector<T> values;
    values.reserve(entries_.size());
    for (const Entry& entry : entries_) values.push_back(entry.value);
    return values;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  static bool SameFolded(const std::string& folded, std::string_view key) {
    if (folded.size() != key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
      if (folded[i] != FoldCase(key[i])) return false;
    return true;
  }

  std::vector<Entry> entries_;
  std::vector<std::string> folded_;  // the keys in lower case, same order
};

// The message given when a list refuses a second entry under one key.
inline std::string DuplicateKeyMessage(std::string_view key) {
  return "duplicate name \"" + std::string(key) + "\"";
}

}  // namespace pimbrook
