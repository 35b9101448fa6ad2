/*
 * Reads a sound's length from its header without decoding it. ProbeSoundDuration checks the first
 * 16 bytes for a RIFF WAVE or ASF signature and hands the open stream and the file size to the
 * matching parser. ProbeWave walks the RIFF chunks for the byte rate and the data length. ProbeAsf
 * loads a bounded copy of the header and reads play duration and preroll from the file properties
 * object. Any failed read or impossible size gives no duration.
 */
#include "platform/headless/sound_file_probe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace pimbrook {

namespace {

// An ASF header larger than this is not a sound the game ships.
constexpr std::uint64_t kMaxAsfHeader = 1u << 20;

using Guid = std::array<unsigned char, 16>;

// GUIDs as stored in the file (first three fields little-endian).
constexpr Guid kAsfHeaderObject = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                   0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr Guid kAsfFilePropertiesObject = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                           0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};

// Builds the integer from the last byte down, so the first byte ends up least significant; e.g.
// bytes 0x10 0x27 with count 2 give 0x2710 = 10000.
std::uint64_t ReadLittle(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count; i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

bool Matches(const unsigned char* bytes, const Guid& guid) {
  return std::memcmp(bytes, guid.data(), guid.size()) == 0;
}

std::optional<double> ProbeWave(std::ifstream& in, std::uint64_t fileSize) {
  std::uint64_t offset = 12;  // after "RIFF", size, "WAVE"
  std::uint64_t byteRate = 0;
  // Each chunk is an 8-byte head (a four-letter id and a 32-bit little-endian size) followed by
  // its body; the loop ends once no full head fits before the end of the file.
  while (offset + 8 <= fileSize) {
    unsigned char chunk[8];
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return std::nullopt;
    const std::uint64_t size = ReadLittle(chunk + 4, 4);
    const std::uint64_t body = offset + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char format[12];
      // The byte rate is at offset 8 of the fmt body, so a fmt body shorter than 12 bytes is
      // rejected.
      if (size < 12 || !in.read(reinterpret_cast<char*>(format), 12)) return std::nullopt;
      byteRate = ReadLittle(format + 8, 4);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A data chunk seen before any fmt chunk gives no duration, which also rules out dividing by
      // zero.
      if (byteRate == 0) return std::nullopt;
      // A length past the end (a cut file, or one written while streaming)
      // counts what is really there.
      const std::uint64_t bytes = std::min(size, fileSize - body);
      // e.g. 88200 data bytes at 44100 bytes per second give 2.0 seconds.
      return static_cast<double>(bytes) / static_cast<double>(byteRate);
    }
    // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
    offset = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<double> ProbeAsf(std::ifstream& in, std::uint64_t fileSize) {
  unsigned char top[30];
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(top), 30)) return std::nullopt;
  // The stored header size (offset 16) is clamped to the file size and to kMaxAsfHeader, so a huge
  // value cannot make the buffer larger than 1 MiB.
  const std::uint64_t headerSize = std::min({ReadLittle(top + 16, 8), fileSize, kMaxAsfHeader});
  std::string header(static_cast<std::size_t>(headerSize), '\0');
  in.seekg(0);
  if (headerSize < 30 || !in.read(header.data(), static_cast<std::streamsize>(headerSize)))
    return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(header.data());
  // Child objects start at offset 30; each begins with a 16-byte GUID and a 64-bit size that
  // counts the whole object.
  std::uint64_t offset = 30;
  while (offset + 24 <= headerSize) {
    const std::uint64_t size = ReadLittle(bytes + offset + 16, 8);
    // A size under 24 would stop the offset from advancing, and one past the header would read out
    // of bounds, so either one ends the probe.
    if (size < 24 || size > headerSize - offset) return std::nullopt;
    if (Matches(bytes + offset, kAsfFilePropertiesObject)) {
      if (size < 92) return std::nullopt;
      const unsigned char* properties = bytes + offset;
      const std::uint64_t playDuration = ReadLittle(properties + 64, 8);  // 100 ns units
      const std::uint64_t prerollMs = ReadLittle(properties + 80, 8);
      // e.g. a play duration of 35000000 (3.5 s) with 500 ms of preroll gives 3.0 seconds; a
      // preroll longer than the duration is clamped to 0.
      const double seconds = static_cast<double>(playDuration) / 1e7 - static_cast<double>(prerollMs) / 1e3;
      return std::max(seconds, 0.0);
    }
    offset += size;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ProbeSoundDuration(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff end = in.tellg();
  // A file under 16 bytes cannot hold either signature.
  if (end < 16) return std::nullopt;
  const auto fileSize = static_cast<std::uint64_t>(end);
  unsigned char start[16];
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(start), 16)) return std::nullopt;
  if (std::memcmp(start, "RIFF", 4) == 0 && std::memcmp(start + 8, "WAVE", 4) == 0)
    return ProbeWave(in, fileSize);
  if (Matches(start, kAsfHeaderObject)) return ProbeAsf(in, fileSize);
  return std::nullopt;
}

}  // namespace pimbrook
