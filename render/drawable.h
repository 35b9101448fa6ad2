#pragma once
// Something the frame draws: a screen and, through it, its subtree.

#include <cstdint>

namespace pimbrook {

class Device;

class Drawable {
 public:
  // Draws onto device, offset by (offsetX, offsetY) pixels.
  virtual void RefreshDirectX(Device& device, std::int32_t offsetX, std::int32_t offsetY) = 0;

 protected:
  ~Drawable() = default;
};

}  // namespace pimbrook
