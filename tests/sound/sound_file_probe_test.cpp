/*
 * Checks ProbeSoundDuration, which reads a sound's length in seconds from the file header and
 * gives an empty optional for anything it refuses. AsfHeader and WavWithListChunk build test
 * inputs from scratch or from the tone bytes. The refused cases include an empty file, text, a
 * cut-off header, a WAV without its format chunk, a cut ASF object and a missing file. The real
 * WMA cases are skipped when no encoder is available.
 */
#include "platform/headless/sound_file_probe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace pimbrook::testing {
namespace {

// An ASF header object holding only a File Properties object.
std::string AsfHeader(std::uint64_t playDuration100ns, std::uint64_t prerollMs) {
  // The object starts with a 16-byte identifier, then its 8-byte size. The size is 104, which is
  // the identifier plus all the fields appended below: 16 + 8 + 16 + 6×8 + 16.
  std::string properties("\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65", 16);
  PutLittleEndian(properties, 104, 8);
  properties.append(16, '\0');        // file id
  PutLittleEndian(properties, 0, 8);  // file size
  PutLittleEndian(properties, 0, 8);  // creation date
  PutLittleEndian(properties, 0, 8);  // packets
  // The play duration is counted in 100 ns units.
  PutLittleEndian(properties, playDuration100ns, 8);
  PutLittleEndian(properties, playDuration100ns, 8);  // send duration
  PutLittleEndian(properties, prerollMs, 8);
  properties.append(16, '\0');  // flags, packet sizes, bit rate
  std::string header("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
  // The header's own fields take 30 bytes: the identifier, the 8-byte size, a 4-byte object count
  // of one, and two more bytes. The size given covers the properties too.
  PutLittleEndian(header, 30 + properties.size(), 8);
  PutLittleEndian(header, 1, 4);
  header += "\x01\x02";
  return header + properties;
}

// The tone's WAV bytes with a chunk of odd length before the data.
std::string WavWithListChunk(int milliseconds) {
  const std::string wav = ToneWav(milliseconds);
  std::string list = "LIST";
  PutLittleEndian(list, 3, 4);
  list += "abc";
  list += '\0';  // padding to even length
  // Splicing at byte 36 puts the LIST chunk ahead of the data, as the case name says.
  return wav.substr(0, 36) + list + wav.substr(36);
}

TEST(SoundFileProbe, ReadsTheLengthFromTheHeader) {
  TempFolder folder;
  const std::string cut = ToneWav(1000);
  struct Case {
    const char* what;
    std::string bytes;
    double seconds;
  };
  const Case cases[] = {
      {"wav 300 ms", ToneWav(300), 0.3},
      {"wav at 8 kHz", ToneWav(250, 8000), 0.25},
      {"wav with a chunk before its data", WavWithListChunk(120), 0.12},
      {"wav cut short counts what is there", cut.substr(0, 44 + 22050), 0.5},
      {"asf less preroll", AsfHeader(35'000'000, 3000), 0.5},
      {"asf shorter than its preroll", AsfHeader(10'000'000, 3000), 0.0},
  };
  for (const Case& c : cases) {
    const auto path = folder.Write("sound.bin", c.bytes);
    const std::optional<double> seconds = ProbeSoundDuration(path);
    ASSERT_TRUE(seconds.has_value()) << c.what;
    EXPECT_NEAR(*seconds, c.seconds, 1e-9) << c.what;
  }
}

TEST(SoundFileProbe, RefusesWhatIsNoSound) {
  TempFolder folder;
  const std::string wav = ToneWav(100);
  std::string asfCut = AsfHeader(35'000'000, 3000);
  // Dropping 40 bytes leaves the properties object shorter than its stated size.
  asfCut.resize(asfCut.size() - 40);
  // Keeps bytes 4 to 11 of the tone and everything from byte 36 on, so the bytes between are gone.
  const std::string noFormat = "RIFF" + wav.substr(4, 8) + wav.substr(36);
  const std::string cases[] = {"", "hello, this is text and not a sound file", wav.substr(0, 40), noFormat,
                               asfCut};
  for (const std::string& bytes : cases) {
    const auto path = folder.Write("sound.bin", bytes);
    EXPECT_FALSE(ProbeSoundDuration(path).has_value()) << bytes.size() << " bytes";
  }
  EXPECT_FALSE(ProbeSoundDuration(folder.Path() / "missing.wav").has_value());
}

TEST(SoundFileProbe, ReadsAnEncodedWma) {
  TempFolder folder;
  const auto path = folder.Path() / "voice.wma";
  // This needs a real encoder, so the test is skipped where none exists instead of failing.
  if (!WriteToneWma(path, 300)) GTEST_SKIP() << "no WMA encoder";
  const std::optional<double> seconds = ProbeSoundDuration(path);
  ASSERT_TRUE(seconds.has_value());
  EXPECT_NEAR(*seconds, 0.3, 0.05);
}

// The page's package keeps only a sound's ASF header under its name (the
// sound itself goes beside it transcoded): the header alone gives the
// same length.
TEST(SoundFileProbe, AnEncodedWmaCutToItsHeaderKeepsItsLength) {
  TempFolder folder;
  const auto path = folder.Path() / "voice.wma";
  if (!WriteToneWma(path, 300)) GTEST_SKIP() << "no WMA encoder";
  const std::optional<double> whole = ProbeSoundDuration(path);
  ASSERT_TRUE(whole.has_value());
  std::string bytes = ReadFileBytes(path);
  ASSERT_GE(bytes.size(), 30u);
  std::uint64_t headerSize = 0;
  // Bytes 16 to 23, right after the identifier, are read as a little-endian 64-bit header size.
  for (int i = 23; i >= 16; --i) headerSize = (headerSize << 8) | static_cast<unsigned char>(bytes[i]);
  ASSERT_LT(headerSize, bytes.size());
  bytes.resize(headerSize);
  const auto cut = folder.Write("header.wma", bytes);
  // Comparing the two optionals checks both that a value is present and that the length is the
  // same.
  EXPECT_EQ(ProbeSoundDuration(cut), whole);
}

}  // namespace
}  // namespace pimbrook::testing
