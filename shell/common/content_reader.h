#pragma once
// Reading one content file record by record. A missing file gives the
// not-found box; lines missing at the end of the file read as "nothing" and
// are reported once, with the file and line, so the content checker lists
// them.

#include <memory>
#include <string>
#include <string_view>

#include "shell/common/text_stream.h"

namespace pimbrook {

class ContentReader {
 public:
  // relativePath: a program-relative path ("\Info\screens.txt").
  explicit ContentReader(std::string relativePath);

  bool IsOpen() const { return stream_ != nullptr; }
  bool AtEnd() const { return !stream_ || stream_->AtEndOfStream(); }

  // The next line; past the end "nothing", reported as a missing `what`.
  std::string Line(std::string_view what);
  // The next line, read as a 16-bit or 32-bit number; fallback (reported)
  // when it is not one.
  std::int16_t Int16(std::string_view what, std::int16_t fallback = 0);
  std::int32_t Int32(std::string_view what, std::int32_t fallback = 0);

  // Reports a problem at the line last read.
  void Report(std::string_view message) const;

  int LineNumber() const { return stream_ ? stream_->LineNumber() : 0; }
  const std::string& File() const { return file_; }
  TextStream* Stream() { return stream_.get(); }

 private:
  std::string file_;
  std::unique_ptr<TextStream> stream_;
  bool reportedEnd_ = false;
};

}  // namespace pimbrook
