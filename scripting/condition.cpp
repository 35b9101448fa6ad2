#include "scripting/condition.h"

#include "util/text.h"

namespace pimbrook {

bool PatternMatches(std::string_view value, std::string_view pattern) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return EqualsNoCase(value, pattern);

  // q: the pattern without its first star. A star at either end leaves a
  // piece of the pattern itself; only a star inside needs a copy.
  std::string joined;
  std::string_view rest;
  if (star == 0) {
    rest = pattern.substr(1);
  } else if (star + 1 == pattern.size()) {
    rest = pattern.substr(0, star);
  } else {
    joined.assign(pattern.substr(0, star)).append(pattern.substr(star + 1));
    rest = joined;
  }
  // An empty rest is found in every value but the empty one, and the two
  // lengths below are then always equal.
  if (value.empty()) return false;
  if (rest.empty()) return true;
  const std::size_t first = FindNoCase(value, rest);
  if (first == std::string_view::npos) return false;
  // The length of value with its first rest removed, against the length of
  // what stands before (star first) or after (star later) that occurrence.
  const std::size_t withoutRest = value.size() - rest.size();
  if (star == 0) return first == withoutRest;
  return value.size() - first - rest.size() == withoutRest;
}

bool ConditionHolds(std::string_view condition, const VariableList& variables) {
  // The first word names the variable, the third is the pattern.
  std::string_view words[3];
  std::size_t count = 0;
  std::size_t at = 0;
  while (count < 3 && at < condition.size()) {
    while (at < condition.size() && condition[at] == ' ') ++at;
    const std::size_t start = at;
    while (at < condition.size() && condition[at] != ' ') ++at;
    if (at > start) words[count++] = condition.substr(start, at - start);
  }
  if (count < 3) return false;
  const Variable* variable = variables.Find(words[0]);
  if (!variable) return false;
  return PatternMatches(variable->m_pValue, words[2]);
}

}  // namespace pimbrook
