#include "tests/support/sound_files.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <system_error>

namespace pimbrook::testing {

namespace {

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

void PutLittleEndian(std::string& bytes, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string ToneWav(int milliseconds, int sampleRate) {
  const std::uint32_t samples =
      static_cast<std::uint32_t>(static_cast<std::int64_t>(sampleRate) * milliseconds / 1000);
  const std::uint32_t dataBytes = samples * 2;
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, 1, 2);  // mono
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * 2, 4);
  PutLittleEndian(bytes, 2, 2);
  PutLittleEndian(bytes, 16, 2);
  bytes += "data";
  PutLittleEndian(bytes, dataBytes, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double value = 2000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / sampleRate);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
  }
  return bytes;
}

bool WriteToneWma(const std::filesystem::path& path, int milliseconds) {
  const std::filesystem::path wav = path.string() + ".source.wav";
  {
    std::ofstream out(wav, std::ios::binary);
    out << ToneWav(milliseconds);
  }
  const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -i " +
                              ShellQuote(wav.string()) + " -c:a wmav2 -f asf " + ShellQuote(path.string()) +
                              " >/dev/null 2>&1";
  const bool encoded = std::system(command.c_str()) == 0;
  std::error_code ignored;
  std::filesystem::remove(wav, ignored);
  return encoded && std::filesystem::file_size(path, ignored) > 0;
}

}  // namespace pimbrook::testing
