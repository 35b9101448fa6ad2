// Picture files without Qt: stb's decoder (BMP, JPEG, GIF, PNG; the format
// is taken from the content, not the name) and its PNG encoder.

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>

#include "platform/picture_files.h"
#include "util/atomic_file.h"

namespace pimbrook {

namespace {

// Returns an empty vector both when the file cannot be opened and when it holds no bytes;
// DecodeArgb treats either as failure.
std::vector<unsigned char> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 0xAARRGGBB pixels of a picture file; empty when it cannot be decoded.
bool DecodeArgb(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height) {
  const std::vector<unsigned char> bytes = ReadWholeFile(path);
  if (bytes.empty()) return false;
  int channels = 0;
  // Asking for four components makes stb return RGBA bytes whatever the file holds. channels
  // receives the file's own count and is not used further.
  unsigned char* rgba =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!rgba) return false;
  // The product is taken in size_t, so the pixel count does not overflow int.
  pixels.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const unsigned char* p = rgba + i * 4;
    // RGBA bytes are packed into 0xAARRGGBB: bytes 10, 20, 30, 255 give 0xFF0A141E.
    pixels[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
  stbi_image_free(rgba);
  return true;
}

class StbTextureLoader : public TextureLoader {
 public:
  std::shared_ptr<Texture> Load(const std::string& path, std::uint32_t colorKey) override {
    auto texture = std::make_shared<Texture>();
    if (!DecodeArgb(path, texture->pixels, texture->width, texture->height)) return nullptr;
    // Only fully opaque pixels of the key's colour turn into 0, transparent black. With colorKey
    // 0x00FF00FF the key is 0xFFFF00FF, and a pixel 0x80FF00FF stays as it is.
    const std::uint32_t key = 0xFF000000u | (colorKey & 0x00FFFFFFu);
    for (std::uint32_t& pixel : texture->pixels)
      if (pixel == key) pixel = 0u;
    return texture;
  }
};

// Called by stb's PNG writer with each piece of encoded output; context is the vector the pieces
// are appended to.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::unique_ptr<TextureLoader> NewPictureLoader() { return std::make_unique<StbTextureLoader>(); }

bool WriteFramePng(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height,
                   std::string* error) {
  // Width and height must be positive and give exactly the pixel count.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
    if (error) *error = "the frame's pixels do not match its size";
    return false;
  }
  // Alpha is dropped: each 0xAARRGGBB pixel becomes three bytes, red, green, blue.
  std::vector<unsigned char> rgb(pixels.size() * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgb[i * 3] = static_cast<unsigned char>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(pixels[i]);
  }
  std::vector<unsigned char> png;
  // Rows are width * 3 bytes apart; stb returns zero when encoding fails.
  if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 3, rgb.data(), width * 3)) {
    if (error) *error = "PNG encoding failed";
    return false;
  }
  return WriteFileAtomically(
      path,
      [&](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // The lambda reports whether the stream is still good after the whole PNG is written.
        return static_cast<bool>(out);
      },
      error);
}

bool ReadPicturePixels(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height) {
  // Uses the same decoding as textures but without a colour key, so every pixel keeps its alpha.
  return DecodeArgb(path, pixels, width, height);
}

}  // namespace pimbrook
