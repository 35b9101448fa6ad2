#pragma once
// The web site's app icons: a square picture scaled to each size, from the
// picture the author names or else from the game's intro screen as it is
// first drawn.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pimbrook::dev {

struct Picture {
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB
  int width = 0;
  int height = 0;
};

// The intro screen of the game in folder (played in a scratch copy), as
// the first frames draw it; false with error when the game cannot start.
bool IntroFrame(const std::filesystem::path& folder, Picture& frame, std::string& error);

// The middle square of picture, scaled to size x size (each pixel the mean
// of the ones it covers).
Picture SquareIcon(const Picture& picture, int size);

}  // namespace pimbrook::dev
