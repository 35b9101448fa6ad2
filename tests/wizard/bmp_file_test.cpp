/*
 * Checks the BMP encoder byte by byte, then decodes a written file with Qt to compare pixels. Also
 * checks where the wizard's pictures land under the program folder. That test points the global
 * g_strAppPath at a temporary folder and restores it at the end, because WizardFilePath and
 * WriteWizardBitmap build their paths from it.
 */
#include "wizard/common/bmp_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstring>

#include "program/program_state.h"
#include "tests/support/temp_folder.h"
#include "wizard/common/wizard_files.h"

namespace pimbrook {
namespace {

// Copies four raw bytes into a uint32_t, so the value reads correctly as the file's little-endian
// field on a little-endian host.
std::uint32_t Read32(const std::vector<char>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

std::uint16_t Read16(const std::vector<char>& bytes, std::size_t at) {
  std::uint16_t value = 0;
  std::memcpy(&value, bytes.data() + at, 2);
  return value;
}

TEST(BmpFile, IsUncompressed24BitBottomUpWithPaddedRows) {
  Bitmap bitmap(3, 2, 0);
  bitmap.SetPixel(0, 0, MakeColor(1, 2, 3));        // top left
  bitmap.SetPixel(2, 1, MakeColor(250, 251, 252));  // bottom right
  const std::vector<char> bytes = EncodeBmp(bitmap);
  // 54 header bytes (a 14-byte file header plus a 40-byte info header), then 2 rows; each 3-pixel
  // row is 9 bytes, padded to the next multiple of 4, which is 12.
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(Read32(bytes, 2), bytes.size());
  // Offset 10 holds where pixel data starts, 14 the info header size, 18 and 22 width and height,
  // 28 bits per pixel and 30 the compression.
  EXPECT_EQ(Read32(bytes, 10), 54u);
  EXPECT_EQ(Read32(bytes, 14), 40u);
  EXPECT_EQ(Read32(bytes, 18), 3u);
  EXPECT_EQ(Read32(bytes, 22), 2u) << "positive height: rows from the bottom";
  EXPECT_EQ(Read16(bytes, 28), 24);
  EXPECT_EQ(Read32(bytes, 30), 0u) << "uncompressed";
  // The bottom row comes first, blue green red, padded from 9 to 12 bytes.
  EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 6]), 252);
  EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 7]), 251);
  EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 8]), 250);
  EXPECT_EQ(bytes[54 + 9], 0);
  EXPECT_EQ(bytes[54 + 11], 0);
  // The second stored row, at 54 + 12 = 66, is the picture's top row, so its first pixel (1, 2, 3)
  // appears as blue 3, green 2, red 1.
  EXPECT_EQ(bytes[66], 3);
  EXPECT_EQ(bytes[67], 2);
  EXPECT_EQ(bytes[68], 1);
}

TEST(BmpFile, ReadsBackAsTheSamePicture) {
  testing::TempFolder folder;
  Bitmap bitmap(5, 7, 0);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 5; ++x) bitmap.SetPixel(x, y, MakeColor(40 * x, 30 * y, 200 - 20 * x));
  const auto path = folder.Path() / "picture.bmp";
  ASSERT_TRUE(WriteBmpFile(path, bitmap));
  // Decoding with Qt's BMP reader checks the file independently of the encoder.
  const QImage read(QString::fromStdString(path.string()), "BMP");
  ASSERT_EQ(read.size(), QSize(5, 7));
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(read.pixel(x, y), qRgb(40 * x, 30 * y, 200 - 20 * x)) << x << ", " << y;
}

TEST(WizardFiles, GoBelowTheGlobalReferencesInWhateverCaseTheFoldersHave) {
  testing::TempFolder folder;
  // Saved so that the original program folder is put back at the end of the test.
  const std::string saved = g_strAppPath;
  g_strAppPath = folder.Path().string();
  // The folders are created with this spelling and without person; the expected path below keeps
  // that spelling and adds the missing folder.
  std::filesystem::create_directories(folder.Path() / "info" / "GlobalReferences" / "Images");
  const Bitmap face(32, 32, MakeColor(9, 8, 7));
  std::string error;
  EXPECT_TRUE(WriteWizardBitmap(kFaceBitmap, face, &error)) << error;
  EXPECT_TRUE(folder.Exists("info/GlobalReferences/Images/person/face.bmp")) << "the missing folder is made";
  EXPECT_EQ(WizardFilePath(kFaceBitmap), folder.Path() / "info/GlobalReferences/Images/person/face.bmp");

  // A folder in the file's place cannot be replaced: refused, with the reason.
  std::filesystem::create_directories(folder.Path() / "info/GlobalReferences/Images/person/doctor.bmp/x");
  // A non-empty folder named doctor.bmp cannot be replaced by a file, so the write fails and fills
  // error.
  EXPECT_FALSE(WriteWizardBitmap(kDoctorBitmap, face, &error));
  EXPECT_FALSE(error.empty());
  g_strAppPath = saved;
}

}  // namespace
}  // namespace pimbrook
