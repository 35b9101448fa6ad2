#pragma once
// Small sounds made in code: notes joined one after another, written as a
// RIFF WAVE file (16-bit mono, 22050 Hz). The game plays a ".wav" name from
// the ".wma" file beside it, so callers give the ".wma" path; the player
// recognises the file by its contents.

#include <filesystem>
#include <string>
#include <vector>

namespace pimbrook::dev {

struct Note {
  double hertz;  // 0: a rest
  int milliseconds;
};

bool WriteWave(const std::filesystem::path& file, const std::vector<Note>& notes, std::string& error);

}  // namespace pimbrook::dev
