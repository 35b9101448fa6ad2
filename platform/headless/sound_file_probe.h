#pragma once
// How long a sound file plays, read from its header: the headless player
// lets sounds last their real length without decoding them.

#include <filesystem>
#include <optional>

namespace pimbrook {

// Seconds of sound in a RIFF WAVE file (data bytes over bytes per second)
// or an ASF file such as WMA (play duration less preroll). None when the
// file cannot be read or is neither.
std::optional<double> ProbeSoundDuration(const std::filesystem::path& path);

}  // namespace pimbrook
