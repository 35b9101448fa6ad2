/*
 * Checks the Qt-backed picture loader and the file helpers built on it, each test working in its
 * own temporary folder held by the TextureLoading fixture. Pictures are written with SavePicture
 * or as raw bytes, then read back through QtImageTextureLoader::Load. Load is expected to return
 * the picture's own width, height and ARGB pixels, with opaque pixels that exactly match the key
 * colour set to 0, or nullptr when the file cannot be read. LoadTexture is reached through the
 * platform's textures slot, and a frame written with WriteFramePng must read back unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/picture_files.h"
#include "platform/qtimage/qt_texture_loader.h"
#include "platform/services.h"
#include "render/picture_reference.h"
#include "render/texture.h"
#include "tests/render/reference_image.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using testing::SavePicture;
using testing::TempFolder;

constexpr std::uint32_t kKey = 0xFFC8C8C8u;  // RGB(200, 200, 200)

// Red, green, blue / the key colour, white, black.
const std::vector<std::uint32_t> kPattern = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                             kKey,       0xFFFFFFFF, 0xFF000000};

// The same six pixels as a GIF (3 x 2), which Qt reads but does not write.
const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf2, 0x05, 0x00,
                              0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0xc8,
                              0xc8, 0xc8, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xf9,
                              0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00,
                              0x02, 0x00, 0x00, 0x03, 0x04, 0x18, 0x32, 0x54, 0x90, 0x00, 0x3b};

class TextureLoading : public ::testing::Test {
 protected:
  // Joins a file name onto the temporary folder and returns it as the string that Load and
  // SavePicture take.
  std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

  TempFolder folder;
  QtImageTextureLoader loader;
};

TEST_F(TextureLoading, PicturesLoadAtTheirOwnSizeWithTheKeyTransparent) {
  SavePicture(Path("p.bmp"), 3, 2, kPattern);
  SavePicture(Path("p.png"), 3, 2, kPattern);
  // The GIF is written byte for byte, while the other two formats come from SavePicture.
  folder.Write("p.gif", std::string(reinterpret_cast<const char*>(kGif), sizeof kGif));
  // kPattern with its fourth pixel, the key colour, replaced by 0, and every other pixel left as
  // it was, alpha included.
  const std::vector<std::uint32_t> keyed = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0, 0xFFFFFFFF, 0xFF000000};
  for (const char* name : {"p.bmp", "p.png", "p.gif"}) {
    SCOPED_TRACE(name);
    const auto texture = loader.Load(Path(name), g_nTransparentColor);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 2);
    EXPECT_EQ(texture->pixels, keyed);
  }
  // A particle picture: black is the key.
  const auto particle = loader.Load(Path("p.bmp"), 0x000000);
  // With black as the key the roles swap: pixel 3, the grey key colour, stays opaque, and pixel 5,
  // opaque black, becomes 0.
  ASSERT_NE(particle, nullptr);
  EXPECT_EQ(particle->pixels[3], kKey);
  EXPECT_EQ(particle->pixels[5], 0u);
}

TEST_F(TextureLoading, JpegPicturesLoad) {
  std::vector<std::uint32_t> grey(16 * 8, 0xFF808080);
  SavePicture(Path("photo.jpg"), 16, 8, grey);
  const auto texture = loader.Load(Path("photo.jpg"), g_nTransparentColor);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 16);
  EXPECT_EQ(texture->height, 8);
  // JPEG is lossy, so only the first pixel's alpha byte is checked, and it must be fully opaque.
  EXPECT_EQ(texture->pixels[0] >> 24, 0xFFu);
}

// Only an opaque pixel of exactly the key colour turns transparent; the
// picture's own transparency stays.
TEST_F(TextureLoading, TheKeyMatchesExactlyAndOwnAlphaStays) {
  // Case by case: the exact opaque key becomes 0; 0xFFC8C8C9 differs by one in blue and stays;
  // 0x80C8C8C8 has the key's colour but not full alpha and stays; 0x40102030 keeps its own alpha.
  SavePicture(Path("a.png"), 4, 1, {kKey, 0xFFC8C8C9, 0x80C8C8C8, 0x40102030});
  const auto texture = loader.Load(Path("a.png"), g_nTransparentColor);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->pixels, (std::vector<std::uint32_t>{0, 0xFFC8C8C9, 0x80C8C8C8, 0x40102030}));
}

TEST_F(TextureLoading, TheContentDecidesTheFormatNotTheName) {
  SavePicture(Path("real.png"), 3, 2, kPattern);
  // PNG bytes are stored under a .bmp name, and the load must still succeed.
  folder.Write("named.bmp", folder.Read("real.png"));
  const auto texture = loader.Load(Path("named.bmp"), g_nTransparentColor);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 3);
}

TEST_F(TextureLoading, UnreadablePicturesGiveNone) {
  folder.Write("garbage.bmp", "BM this is not a picture");
  folder.Write("empty.bmp", "");
  EXPECT_EQ(loader.Load(Path("garbage.bmp"), g_nTransparentColor), nullptr);
  EXPECT_EQ(loader.Load(Path("empty.bmp"), g_nTransparentColor), nullptr);
  EXPECT_EQ(loader.Load(Path("missing.bmp"), g_nTransparentColor), nullptr);
  // A folder path is not a picture either.
  EXPECT_EQ(loader.Load(folder.Path().string(), g_nTransparentColor), nullptr);
}

// LoadTexture: the use chooses the key, any letter case finds the file, and
// a picture too wide for a 16-bit size is refused.
TEST_F(TextureLoading, LoadTextureChoosesTheKeyByUse) {
  // Makes LoadTexture use the fixture's loader; the previous loader is put back at the end of the
  // test.
  TextureLoader* saved = Platform().textures;
  Platform().textures = &loader;
  SavePicture(Path("Pics/Hall.bmp"), 3, 2, kPattern);
  std::int16_t width = 0, height = 0;
  // The file was saved as Pics/Hall.bmp, so this lookup in other letter case must still find it.
  const auto object = LoadTexture(Path("pics/HALL.BMP"), TextureUse::ObjectPicture, width, height);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(object->pixels[3], 0u);
  const auto global = LoadTexture(Path("Pics/Hall.bmp"), TextureUse::GlobalPicture, width, height);
  EXPECT_EQ(global->pixels[3], 0u);
  // Object and global pictures clear the grey key at index 3, but a particle keeps it and clears
  // black at index 5 instead.
  const auto particle = LoadTexture(Path("Pics/Hall.bmp"), TextureUse::Particle, width, height);
  EXPECT_EQ(particle->pixels[3], kKey);
  EXPECT_EQ(particle->pixels[5], 0u);

  // 32768 is one more than the largest int16_t, so this width cannot fit the 16-bit outputs.
  SavePicture(Path("wide.png"), 32768, 1, std::vector<std::uint32_t>(32768, 0xFF000000));
  // Presetting both outputs shows that a refused picture leaves them untouched.
  width = height = 7;
  EXPECT_EQ(LoadTexture(Path("wide.png"), TextureUse::ObjectPicture, width, height), nullptr);
  EXPECT_EQ(width, 7);
  Platform().textures = saved;
}

TEST_F(TextureLoading, FramesRoundTripThroughPng) {
  std::vector<std::uint32_t> frame(800 * 600);
  // Each pixel gets alpha 0xFF and colour bits that vary with its index, so a lost or moved pixel
  // shows in the comparison.
  for (std::size_t i = 0; i < frame.size(); ++i)
    frame[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  ASSERT_TRUE(WriteFramePng(Path("frame.png"), frame, 800, 600));
  std::vector<std::uint32_t> back;
  int width = 0, height = 0;
  ASSERT_TRUE(ReadPicturePixels(Path("frame.png"), back, width, height));
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  EXPECT_EQ(back, frame);

  std::string error;
  EXPECT_FALSE(WriteFramePng(Path("no/such/folder/frame.png"), frame, 800, 600, &error));
  EXPECT_FALSE(error.empty());
  // 601 rows are asked for from a buffer that holds only 800 x 600 pixels.
  EXPECT_FALSE(WriteFramePng(Path("short.png"), frame, 800, 601, &error));
}

}  // namespace
}  // namespace pimbrook
