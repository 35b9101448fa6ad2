#pragma once
// Picture files: the game's texture loader, frames written as PNG (headless
// runs, reference images) and pictures read back as pixels. Two back ends
// give the same pixels for lossless files: QImage (platform/qtimage) in the
// desktop builds, a small compiled-in decoder (platform/stbimage) where Qt
// is not available.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"

namespace pimbrook {

// The texture loader of this build.
std::unique_ptr<TextureLoader> NewPictureLoader();

// Writes width x height 0xAARRGGBB pixels as an opaque PNG; false (with
// error) when it cannot. The file is replaced only once complete.
bool WriteFramePng(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height,
                   std::string* error = nullptr);

// Reads a picture into 0xAARRGGBB pixels; false when it cannot.
bool ReadPicturePixels(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height);

}  // namespace pimbrook
