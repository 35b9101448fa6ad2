/*
 * Builds test sounds. ToneWav fills a buffer of 16-bit samples of a 440 Hz sine at amplitude 2000
 * and passes them to WaveFileBytes. WriteToneWma writes that WAV next to the target and runs the
 * ffmpeg command-line encoder on it. The intermediate WAV is removed whatever the encoder reports.
 */
#include "tests/support/sound_files.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <system_error>
#include <vector>

#include "platform/headless/wave_bytes.h"

namespace pimbrook::testing {

namespace {

// Wraps text in single quotes for the shell and turns each embedded quote into close-quote,
// escaped quote, reopen; it's becomes 'it'\''s', so a path with spaces or quotes reaches ffmpeg as
// one argument.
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
  // The multiplication is done in 64 bits before dividing, so large rates and lengths cannot
  // overflow int; 250 ms at 22050 Hz gives 5512 samples, with the fraction dropped.
  const auto count = static_cast<std::size_t>(static_cast<std::int64_t>(sampleRate) * milliseconds / 1000);
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i)
    samples[i] =
        static_cast<std::int16_t>(2000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / sampleRate));
  return WaveFileBytes(samples, sampleRate);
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
  // std::system returns the shell's status, so zero means the command ran and ffmpeg succeeded;
  // its output and messages are sent to /dev/null.
  const bool encoded = std::system(command.c_str()) == 0;
  std::error_code ignored;
  std::filesystem::remove(wav, ignored);
  return encoded && std::filesystem::file_size(path, ignored) > 0;
}

}  // namespace pimbrook::testing
