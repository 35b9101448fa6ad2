#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "program/program_state.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "wizard/common/composite.h"
#include "wizard/common/wizard_files.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(PIMBROOK_FIXTURES) / "game";
constexpr QRgb kFace = qRgb(230, 40, 200);
constexpr QRgb kSuit = qRgb(30, 160, 90);

// The little game with the global object "personcursor" showing the
// wizard's picture of the doctor, which the wizard's own code writes.
class PersonCursorInPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kGame, root.Path(), fs::copy_options::recursive);
    root.Write("globals/personcursor.txt",
               "button\r\npersoncursor\r\n0\r\n0\r\n0\r\n0\r\n<CurrentDirectory>\\personcursor-data.txt\r\n"
               "nothing\r\nnothing\r\n");
    root.Write("globals/personcursor-data.txt",
               "<CurrentDirectory>\\personcursor-states.txt\r\n<CurrentDirectory>\\personcursor-anim.txt\r\n"
               "nothing\r\nnothing\r\nunused\r\n");
    root.Write("globals/personcursor-states.txt", "default\r\nnothing\r\nstill\r\nnothing\r\n-\r\n-\r\n");
    root.Write("globals/personcursor-anim.txt",
               "\\Info\\GlobalReferences\\images\\person\\doctor.bmp\r\n<CurrentDirectory>\\personcursor-"
               "frames.txt\r\n"
               "still\r\n100\r\nloop\r\nnothing\r\nf\r\nstatedone\r\n");
    root.Write("globals/personcursor-frames.txt",
               "f\r\nnothing\r\nstable\r\nstable\r\n0\r\n0\r\n64\r\n128\r\n-\r\n");
    const std::string globals = root.Read("Info/globalgameobjects.txt");
    root.Write("Info/globalgameobjects.txt", globals + "\\globals\\personcursor.txt\r\n");

    // A face of one colour with a key-coloured corner, on a suit of another.
    Bitmap face(32, 32, MakeColor(qRed(kFace), qGreen(kFace), qBlue(kFace)));
    for (int y = 24; y < 32; ++y)
      for (int x = 0; x < 8; ++x) face.SetPixel(x, y, MakeColor(200, 200, 200));
    const Bitmap suit(64, 96, MakeColor(qRed(kSuit), qGreen(kSuit), qBlue(kSuit)));
    const std::string saved = g_strAppPath;
    g_strAppPath = root.Path().string();
    std::string error;
    EXPECT_TRUE(WriteWizardBitmap(kDoctorBitmap, ComposeDoctor(suit, face, 0, 0), &error)) << error;
    g_strAppPath = saved;
  }

  // Plays to the first screen, moves the pointer to (300, 300) and takes a
  // picture of the frame.
  QImage PlayAndShoot() {
    const fs::path shot = root.Path() / "frame.png";
    root.Write("session.play", "wait 250\nmove 300 300\nwait 200\nshot " + shot.string() + "\nquit\n");
    const auto result = testing::RunProgram(
        "pimbrook-dev",
        {"play", root.Path().string(), (root.Path() / "session.play").string(), "--trace=screen"});
    EXPECT_EQ(result.status, 0) << result.err;
    return QImage(QString::fromStdString(shot.string())).convertToFormat(QImage::Format_RGB32);
  }

  testing::TempFolder root;
};

TEST_F(PersonCursorInPlay, ThePhotoOptionShowsTheDoctorAtThePointer) {
  root.Write("Personalize.txt", "On\r\n");
  const QImage frame = PlayAndShoot();
  ASSERT_EQ(frame.size(), QSize(800, 600));
  // The picture's top left goes to the pointer less (82, 50): (218, 250).
  // The face covers its columns 16 to 47 and rows 0 to 31, the suit rows 32
  // to 127; the key colour shows what lies beneath.
  EXPECT_EQ(frame.pixel(218 + 16 + 8, 250), kFace);
  EXPECT_EQ(frame.pixel(218 + 47, 250 + 31), kFace);
  EXPECT_EQ(frame.pixel(218, 250 + 32), kSuit);
  EXPECT_EQ(frame.pixel(218 + 63, 250 + 127), kSuit);
  EXPECT_NE(frame.pixel(218 + 16, 250 + 31), kFace) << "the face's key corner";
  EXPECT_NE(frame.pixel(218 + 16, 250 + 31), qRgb(200, 200, 200));
  EXPECT_NE(frame.pixel(218, 250), qRgb(200, 200, 200)) << "the background around the face";
}

TEST_F(PersonCursorInPlay, WithoutThePhotoOptionNoDoctorIsShown) {
  root.Write("Personalize.txt", "Off\r\n");
  const QImage frame = PlayAndShoot();
  ASSERT_EQ(frame.size(), QSize(800, 600));
  EXPECT_NE(frame.pixel(218 + 16 + 8, 250), kFace);
  EXPECT_NE(frame.pixel(218, 250 + 32), kSuit);
}

}  // namespace
}  // namespace pimbrook
