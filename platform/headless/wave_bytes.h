#pragma once
// Sounds made in code are written in the one format every player here
// reads, the headless probe included: a RIFF WAVE file of 16-bit mono PCM.

#include <cstdint>
#include <string>
#include <vector>

namespace pimbrook {

// The whole file's bytes for these samples at sampleRate per second.
std::string WaveFileBytes(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace pimbrook
