/*
 * Reads a whole regular file into memory as split lines when opened for reading. For writing and
 * appending it opens an atomic writer instead, copying the old content in first when appending, so
 * Close replaces the file in one step. ReadLine walks the stored lines by index; Write and
 * WriteLine go to the writer until Close.
 */
#include "program/text_stream.h"

#include <system_error>

#include "util/regular_files.h"
#include "util/text.h"

namespace pimbrook {

namespace fs = std::filesystem;

std::vector<std::string> SplitTextLines(std::string_view content) {
  std::vector<std::string> lines;
  content = WithoutByteOrderMark(content);  // no part of the first line
  std::size_t start = 0;
  // Example: "a\r\nb" gives "a" and "b". "a\n" gives only "a", because the loop stops once start
  // reaches the size. "a\n\nb" keeps the empty middle line.
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::unique_ptr<TextStream> TextStream::Open(const fs::path& path, Mode mode, WriteProblem* problem) {
  std::unique_ptr<TextStream> stream(new TextStream(path, mode));
  if (mode == ForReading) {
    std::string content;
    if (!ReadRegularFile(path, content)) return nullptr;
    stream->lines_ = SplitTextLines(content);
    return stream;
  }
  std::string existing;
  if (mode == ForAppending) {
    std::error_code error;
    std::string why;
    // An append target that does not exist yet starts empty. One that exists but cannot be read
    // fails the open rather than having its content dropped.
    if (fs::is_regular_file(path, error) && !ReadRegularFile(path, existing, &why)) {
      if (problem) *problem = {path, why};
      return nullptr;
    }
  }
  if (!stream->writer_.Open(path)) {
    if (problem) *problem = stream->writer_.Problem();
    return nullptr;
  }
  stream->writer_.Stream() << existing;
  return stream;
}

TextStream::~TextStream() { Close(); }

std::string TextStream::ReadLine() {
  if (AtEndOfStream()) return {};
  return lines_[nextLine_++];
}

void TextStream::Write(std::string_view text) {
  if (mode_ != ForReading && !closed_) writer_.Stream() << text;
}

void TextStream::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

bool TextStream::Close() {
  if (closed_) return true;
  closed_ = true;
  if (mode_ == ForReading) return true;
  return writer_.Commit();
}

}  // namespace pimbrook
