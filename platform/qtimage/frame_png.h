#pragma once
// Frames of the drawing device as PNG pictures (headless runs, reference
// images).

#include <cstdint>
#include <string>
#include <vector>

namespace pimbrook {

// Writes width x height 0xAARRGGBB pixels as an opaque PNG; false (with
// error) when it cannot. The file is replaced only once complete.
bool WriteFramePng(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height,
                   std::string* error = nullptr);

// Reads a picture into 0xAARRGGBB pixels; false when it cannot.
bool ReadPicturePixels(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height);

}  // namespace pimbrook
