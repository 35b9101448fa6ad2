#pragma once
// An open 8-bit text file, read or written line by line. Lines read lose
// their CR LF or LF (and the file its UTF-8 byte-order mark); lines written end with CR LF. Writing and
// appending go through a temporary file that replaces the real one on Close.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/atomic_file.h"

namespace pimbrook {

class TextStream {
 public:
  enum Mode { ForReading = 1, ForWriting = 2, ForAppending = 8 };

  ~TextStream();
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;

  // Opens path (already resolved) in the mode; none when it cannot (for
  // writing, problem then says why). Only a regular file is read.
  static std::unique_ptr<TextStream> Open(const std::filesystem::path& path, Mode mode,
                                          WriteProblem* problem = nullptr);

  // Reading. ReadLine gives the empty string past the end.
  bool AtEndOfStream() const { return nextLine_ >= lines_.size(); }
  std::string ReadLine();
  // The 1-based number of the line last read (0 before the first).
  int LineNumber() const { return static_cast<int>(nextLine_); }

  // Writing.
  void WriteLine(std::string_view text);
  void Write(std::string_view text);

  // Ends the stream: a written file replaces the old one. False when the
  // write failed (the old file is then untouched).
  bool Close();
  // Why the written file could not replace the old one.
  WriteProblem Problem() const { return writer_.Problem(); }

  Mode GetMode() const { return mode_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  TextStream(std::filesystem::path path, Mode mode) : path_(std::move(path)), mode_(mode) {}

  std::filesystem::path path_;
  Mode mode_;
  std::vector<std::string> lines_;
  std::size_t nextLine_ = 0;
  AtomicFileWriter writer_;
  bool closed_ = false;
};

// All lines of a file, each without its line end; a leading UTF-8
// byte-order mark is dropped.
std::vector<std::string> SplitTextLines(std::string_view content);

}  // namespace pimbrook
