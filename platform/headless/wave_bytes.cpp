/*
 * Builds a complete WAVE file in memory: the RIFF head, a 16-byte PCM fmt chunk for one 16-bit
 * channel, then the data chunk with each sample written little-endian.
 */
#include "platform/headless/wave_bytes.h"

namespace pimbrook {

namespace {

// Appends the low count bytes of value, least significant first.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string WaveFileBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string bytes = "RIFF";
  // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data head make 36, plus the samples.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, 1, 2);  // mono
  PutLittleEndian(bytes, rate, 4);
  // Bytes per second is the rate times 2 bytes per mono sample, e.g. 22050 Hz gives 44100; block
  // align is 2.
  PutLittleEndian(bytes, rate * 2, 4);
  PutLittleEndian(bytes, 2, 2);
  PutLittleEndian(bytes, 16, 2);
  bytes += "data";
  PutLittleEndian(bytes, dataBytes, 4);
  for (const std::int16_t sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace pimbrook
