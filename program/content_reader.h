#pragma once
// Reading one content file record by record. A missing file gives the
// not-found box; lines missing at the end of the file read as "nothing" and
// are reported once, with the file and line, so the content checker lists
// them.

#include <memory>
#include <string>
#include <string_view>

#include "program/text_stream.h"

namespace pimbrook {

// What keeps a start-up list from loading whole. Start-up stops on it after
// one box: the not-found box of a missing file has said it already;
// otherwise text is shown.
struct ListProblem {
  bool boxShown = false;
  std::string text;
  bool Found() const { return boxShown || !text.empty(); }
  // Keeps the first problem only.
  void Note(const std::string& file, int line, std::string_view message);
  void NoteBoxShown() {
    if (!Found()) boxShown = true;
  }
};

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
  // Whether a line was asked for past the end of the file.
  bool CutShort() const { return reportedEnd_; }
  // Notes a missing file (its box shown) or a file cut short in problem.
  void NoteIn(ListProblem& problem) const;
  const std::string& File() const { return file_; }
  TextStream* Stream() { return stream_.get(); }

 private:
  std::string file_;
  std::unique_ptr<TextStream> stream_;
  bool reportedEnd_ = false;
  int endLine_ = 0;
  std::string endMessage_;
};

}  // namespace pimbrook
