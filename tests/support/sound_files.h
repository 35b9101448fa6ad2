#pragma once
// Sounds made by the tests themselves: a tone as a WAV file, and the same
// as WMA where an encoder is installed.

#include <cstdint>
#include <filesystem>
#include <string>

namespace pimbrook::testing {

// Appends the count low bytes of value, least significant first.
void PutLittleEndian(std::string& bytes, std::uint64_t value, int count);

// The bytes of a 16-bit mono PCM WAV file holding a quiet tone.
std::string ToneWav(int milliseconds, int sampleRate = 22050);

// Writes a tone of that length as WMA (Windows Media Audio 2 in ASF).
// False when no encoder is available.
bool WriteToneWma(const std::filesystem::path& path, int milliseconds);

}  // namespace pimbrook::testing
