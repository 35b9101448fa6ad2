#pragma once
// A global picture: a texture shared by name, with the picture's own size.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device.h"

namespace pimbrook {

// RGB(200, 200, 200): pixels of this colour in object pictures are transparent.
inline constexpr std::uint32_t g_nTransparentColor = 0x00C8C8C8;

class PictureReference {
 public:
  std::string m_strName;
  std::shared_ptr<Texture> m_ptrPicture;
  std::int16_t m_nWidth = 0;
  std::int16_t m_nHeight = 0;
};

}  // namespace pimbrook
