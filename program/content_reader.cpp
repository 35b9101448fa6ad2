/*
 * Reads a content file line by line and as numbers, reporting a line asked for past the end only
 * once, and records a list's problem in a ListProblem that keeps only the first. Int16 and Int32
 * read through Line, so a missing line is reported there and not again as a bad number.
 */
#include "program/content_reader.h"

#include "program/file_helpers.h"
#include "util/content_errors.h"
#include "util/numbers.h"

namespace pimbrook {

void ListProblem::Note(const std::string& file, int line, std::string_view message) {
  // The first problem wins, whether it was a note or a box already shown.
  if (Found()) return;
  constexpr std::size_t kShown = 400;  // a hostile path must not fill the box
  text = FormatContentProblem({file, line, std::string(message.substr(0, kShown))});
  // A 450-character message keeps its first 400 characters and gains "...".
  if (message.size() > kShown) text += "...";
}

void ContentReader::NoteIn(ListProblem& problem) const {
  if (!IsOpen()) problem.NoteBoxShown();
  if (reportedEnd_) problem.Note(file_, endLine_, endMessage_);
}

ContentReader::ContentReader(std::string relativePath) : file_(std::move(relativePath)) {
  // With create false, a missing file shows the not-found box and leaves stream_ null.
  stream_ = OpenGameFile(AppFilePath(file_), TextStream::ForReading, false);
}

std::string ContentReader::Line(std::string_view what) {
  if (!AtEnd()) return stream_->ReadLine();
  if (stream_ && !reportedEnd_) {
    reportedEnd_ = true;
    endLine_ = stream_->LineNumber() + 1;
    endMessage_ = "file ends where " + std::string(what) + " was expected";
    ReportContentError(file_, endLine_, endMessage_);
  }
  return "nothing";
}

std::int16_t ContentReader::Int16(std::string_view what, std::int16_t fallback) {
  // Taken before Line reads, so a line missing at the end is not reported a second time as a bad
  // number.
  const bool present = !AtEnd();
  const std::string text = Line(what);
  const auto value = ReadInt16(text);
  if (!value && present) Report(std::string(what) + " is not a number: \"" + text + "\"");
  return value.value_or(fallback);
}

std::int32_t ContentReader::Int32(std::string_view what, std::int32_t fallback) {
  const bool present = !AtEnd();
  const std::string text = Line(what);
  const auto value = ReadInt32(text);
  if (!value && present) Report(std::string(what) + " is not a number: \"" + text + "\"");
  return value.value_or(fallback);
}

void ContentReader::Report(std::string_view message) const {
  ReportContentError(file_, LineNumber(), message);
}

}  // namespace pimbrook
