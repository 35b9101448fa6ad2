#include "program/text_stream.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace pimbrook {

namespace fs = std::filesystem;

std::vector<std::string> SplitTextLines(std::string_view content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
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

namespace {
bool ReadWholeFile(const fs::path& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}
}  // namespace

std::unique_ptr<TextStream> TextStream::Open(const fs::path& path, Mode mode) {
  std::unique_ptr<TextStream> stream(new TextStream(path, mode));
  if (mode == ForReading) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return nullptr;
    std::string content;
    if (!ReadWholeFile(path, content)) return nullptr;
    stream->lines_ = SplitTextLines(content);
    return stream;
  }
  std::string existing;
  if (mode == ForAppending) {
    std::error_code error;
    if (fs::is_regular_file(path, error) && !ReadWholeFile(path, existing)) return nullptr;
  }
  if (!stream->writer_.Open(path)) return nullptr;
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
