/*
 * Makes app icons. IntroFrame starts a ScratchGame on the folder, hides the pointer and advances
 * the timers so the intro screen draws. It then copies the device frame into a Picture. SquareIcon
 * crops the middle square of any Picture and box-averages it down, or repeats pixels up, to the
 * asked size.
 */
#include "site_icon.h"

#include <algorithm>

#include "scratch_game.h"

namespace pimbrook::dev {

namespace {
constexpr long kFirstFramesMs = 300;
}  // namespace

bool IntroFrame(const std::filesystem::path& folder, Picture& frame, std::string& error) {
  ScratchGame game;
  if (!game.Start(folder, error)) return false;
  game.HidePointer();
  game.Services().headless.timers.Advance(kFirstFramesMs);
  frame.pixels = game.Services().device.Frame();
  frame.width = Device::kWidth;
  frame.height = Device::kHeight;
  return true;
}

Picture SquareIcon(const Picture& picture, int size) {
  Picture icon;
  icon.width = icon.height = size;
  // Filled with opaque black, which is also the result for an empty picture.
  icon.pixels.assign(static_cast<std::size_t>(size) * size, 0xFF000000u);
  const int side = std::min(picture.width, picture.height);
  if (side <= 0) return icon;
  // An 800 x 600 picture gives a side of 600, left 100 and top 0.
  const int left = (picture.width - side) / 2, top = (picture.height - side) / 2;
  for (int y = 0; y < size; ++y) {
    // Source rows [y0, y1), at least one row, so enlarging repeats rows. With side 600 and size
    // 192, row 0 takes source rows 0 to 2.
    const int y0 = top + y * side / size, y1 = std::max(y0 + 1, top + (y + 1) * side / size);
    for (int x = 0; x < size; ++x) {
      const int x0 = left + x * side / size, x1 = std::max(x0 + 1, left + (x + 1) * side / size);
      std::uint64_t sum[3] = {0, 0, 0};
      std::uint64_t count = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const std::uint32_t p = picture.pixels[static_cast<std::size_t>(sy) * picture.width + sx];
          sum[0] += (p >> 16) & 0xFF;
          sum[1] += (p >> 8) & 0xFF;
          sum[2] += p & 0xFF;
          ++count;
        }
      // Alpha is forced to opaque, and each channel mean is truncated.
      icon.pixels[static_cast<std::size_t>(y) * size + x] =
          0xFF000000u | static_cast<std::uint32_t>(sum[0] / count) << 16 |
          static_cast<std::uint32_t>(sum[1] / count) << 8 | static_cast<std::uint32_t>(sum[2] / count);
    }
  }
  return icon;
}

}  // namespace pimbrook::dev
