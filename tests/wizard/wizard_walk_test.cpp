/*
 * Drives the photo wizard from the launcher through its four stages with simulated button presses
 * and clicks, and checks what each stage shows and writes. That covers the chosen picture and its
 * preview, the outline of clicked points, the 32 x 32 face and the 64 x 128 doctor pictures, the
 * head offset set in stage three, and the switch that turns the photo on. Photo makes a picture
 * whose warm block holds the outlined triangle, ReadBack reloads written files, FaceAt checks
 * where a face sits in a composite, and OutlinedPhoto brings a test to stage two. Other tests
 * cover refused input, closing, going back, a missing suit and files that cannot be written.
 */
#include <QImage>

#include "tests/wizard/wizard_fixture.h"

namespace pimbrook::testing {
namespace {

// A 400 x 300 photo: a warm face colour in the middle on a dark blue ground.
QImage Photo() {
  // The warm block spans x 80 to 219 and y 80 to 199, so the triangle (100, 100), (200, 100),
  // (150, 180) lies wholly inside it.
  QImage photo(400, 300, QImage::Format_RGB32);
  photo.fill(qRgb(20, 30, 110));
  for (int y = 80; y < 200; ++y)
    for (int x = 80; x < 220; ++x) photo.setPixel(x, y, qRgb(236, 170, 120));
  return photo;
}

// Conversion to RGB32 lets pixel() be compared directly with qRgb values whatever format the file
// holds.
QImage ReadBack(const std::filesystem::path& path) {
  QImage image(QString::fromStdString(path.string()));
  return image.convertToFormat(QImage::Format_RGB32);
}

// Every face pixel that is not the key lies at (left + x, top + y) of the
// composite; the key lets what is under it through.
::testing::AssertionResult FaceAt(const Bitmap& composite, const QImage& face, int left, int top) {
  // Counting the non-key pixels makes an all-key face fail instead of passing with nothing
  // checked.
  int shown = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (face.pixel(x, y) == kKeyColor) continue;
      ++shown;
      const QRgb actual = ToQRgb(composite.GetPixel(left + x, top + y));
      if (actual != face.pixel(x, y))
        return ::testing::AssertionFailure() << "face pixel " << x << ", " << y << " not at its place";
    }
  if (shown == 0) return ::testing::AssertionFailure() << "the face has no pixels";
  return ::testing::AssertionSuccess();
}

// Stage 2 on the photo, reached from the launcher, outlined with three
// points or not.
class OutlinedPhoto : public WizardTest {
 protected:
  void OpenStageTwo() {
    LaunchWithWizard();
    Press(*launcher, 3);
    Choose(SaveInFolder(Photo(), "photo.png"));
    Press(Stage1(), 3);
  }
  void OutlineTheTriangle() {
    ClickPicturePixel(100, 100);
    ClickPicturePixel(200, 100);
    ClickPicturePixel(150, 180);
  }
};

// The photo is saved as .jpg here, which is why the face colour below is only checked within 8 of
// the block's colour.
TEST_F(WizardTest, AWalkThroughAllFourStagesMakesTheDoctorAndSwitchesThePhotoOn) {
  WubbetPrompt& prompt = LaunchWithWizard();
  const std::string photo = SaveInFolder(Photo(), "photos/child.jpg");

  Press(prompt, 3);
  EXPECT_FALSE(prompt.isVisible());
  ASSERT_TRUE(Stage1().isVisible());
  Choose(photo);
  ASSERT_EQ(Stage1().PictureFile(), photo);
  EXPECT_EQ(Stage1().Image1->Picture().size(), QSize(400, 300));

  Press(Stage1(), 3);
  EXPECT_FALSE(Stage1().isVisible());
  ASSERT_TRUE(Stage2().isVisible());
  EXPECT_EQ(Stage2().Image1->Picture().size(), QSize(400, 300));
  ClickPicturePixel(100, 100);
  ClickPicturePixel(200, 100);
  ClickPicturePixel(150, 180);
  // Three clicks leave NextLine at 4, and an empty outline reads 1 in later tests.
  ASSERT_EQ(Stage2().Outline().NextLine(), 4);

  Press(Stage2(), 3);
  EXPECT_FALSE(Stage2().isVisible());
  ASSERT_TRUE(Stage3().isVisible());
  const QImage face = ReadBack(folder.Path() / "Info/GlobalReferences/images/person/face.bmp");
  ASSERT_EQ(face.size(), QSize(32, 32));
  // The bottom corners fall outside the triangle and become the key colour.
  EXPECT_EQ(face.pixel(0, 31), kKeyColor);
  EXPECT_EQ(face.pixel(31, 31), kKeyColor);
  const QRgb middle = face.pixel(16, 12);  // the photo went through JPEG
  EXPECT_NEAR(qRed(middle), 236, 8);
  EXPECT_NEAR(qGreen(middle), 170, 8);
  EXPECT_NEAR(qBlue(middle), 120, 8);

  // The composite is 64 wide and 128 high: the 32-row face area on top, then the 96-row suit from
  // row 32, whose first row is the collar.
  const Bitmap& start = Stage3().Composite();
  ASSERT_EQ(start.width, 64);
  ASSERT_EQ(start.height, 128);
  EXPECT_TRUE(FaceAt(start, face, 16, 0));
  EXPECT_EQ(ToQRgb(start.GetPixel(0, 0)), kKeyColor);
  // Composite (16, 31) is face pixel (0, 31), a key pixel, and it lies above the suit.
  EXPECT_EQ(ToQRgb(start.GetPixel(16, 31)), kKeyColor) << "the face's key corner shows the background";
  EXPECT_EQ(ToQRgb(start.GetPixel(40, 32)), kCollarColor);
  EXPECT_EQ(ToQRgb(start.GetPixel(63, 127)), kSuitColor);

  for (int i = 0; i < 3; ++i) Press(Stage3(), 17);
  for (int i = 0; i < 2; ++i) Press(Stage3(), 13);
  // Three presses of 17 and two of 13 give head (-2, 3), and the face moves from (16, 0) to (16 -
  // 2, 0 + 3) = (14, 3).
  EXPECT_EQ(Stage3().m_nHeadX, -2);
  EXPECT_EQ(Stage3().m_nHeadY, 3);
  const Bitmap moved = Stage3().Composite();
  EXPECT_TRUE(FaceAt(moved, face, 14, 3));
  // (30, 0) was face pixel (14, 0) before the move; row 0 is now above the face, which starts at
  // row 3.
  EXPECT_EQ(ToQRgb(moved.GetPixel(30, 0)), kKeyColor) << "no trace of the earlier place";
  // (14, 34) is face pixel (0, 31), a key pixel, now over suit row 2.
  EXPECT_EQ(ToQRgb(moved.GetPixel(14, 34)), kSuitColor) << "the face's key corner shows the suit";
  // The collar row now lies under the face at face pixel (26, 29) and must still show through
  // there.
  EXPECT_EQ(ToQRgb(moved.GetPixel(40, 32)), kCollarColor);

  Press(Stage3(), 3);
  EXPECT_FALSE(Stage3().isVisible());
  ASSERT_TRUE(Stage4().isVisible());
  // The written doctor.bmp must match the moved composite pixel for pixel.
  const QImage doctor = ReadBack(folder.Path() / "Info/GlobalReferences/images/person/doctor.bmp");
  ASSERT_EQ(doctor.size(), QSize(64, 128));
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(doctor.pixel(x, y), ToQRgb(moved.GetPixel(x, y))) << x << ", " << y;

  // The flag stays off through stages one to three and is set only by stage four's button 1.
  EXPECT_FALSE(g_bPersonalize);
  Press(Stage4(), 1);
  EXPECT_TRUE(g_bPersonalize);
  EXPECT_FALSE(Stage4().isVisible());
  EXPECT_TRUE(prompt.isVisible());
  EXPECT_TRUE(prompt.isEnabled());

  prompt.close();
  EXPECT_EQ(programEnds, 1);
  // The fixture wrote "Off"; closing the launcher rewrites the file from the flag.
  EXPECT_EQ(folder.Read("Personalize.txt"), "On\r\n");
  EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(WizardTest, TheFileDialogOffersFourPictureFiltersInOrder) {
  LaunchWithWizard();
  Press(*launcher, 3);
  // No file is queued, so the dialog returns no choice and stage one keeps an empty picture.
  Press(Stage1(), 5);
  const auto& calls = platform.dialogs.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().kind, RecordingDialogs::Kind::OpenFile);
  EXPECT_EQ(calls.back().title, "Personalize Wubbet");
  const auto& filters = platform.dialogs.LastFilters();
  ASSERT_EQ(filters.size(), 4u);
  EXPECT_EQ(filters[0].description, "All Image Files (*.jpg, *.jpeg, *.bmp, *.gif)");
  EXPECT_EQ(filters[0].patterns, "*.jpg;*.jpeg;*.bmp;*.gif");
  EXPECT_EQ(filters[1].description, "JPEG Files (*.jpg, *.jpeg)");
  EXPECT_EQ(filters[1].patterns, "*.jp*g");
  EXPECT_EQ(filters[2].description, "Bitmap Files (*.bmp)");
  EXPECT_EQ(filters[2].patterns, "*.bmp");
  EXPECT_EQ(filters[3].description, "GIF Files (*.gif)");
  EXPECT_EQ(filters[3].patterns, "*.gif");
  EXPECT_TRUE(Stage1().PictureFile().empty()) << "cancelled";
}

TEST_F(WizardTest, TheChosenPictureStaysChosenUntilAnotherOneIsRead) {
  WubbetPrompt& prompt = LaunchWithWizard();
  QImage wide(300, 60, QImage::Format_RGB32);
  wide.fill(qRgb(250, 0, 0));
  QImage tall(50, 200, QImage::Format_RGB32);
  tall.fill(qRgb(0, 0, 250));
  const std::string first = SaveInFolder(wide, "wide.bmp");
  const std::string second = SaveInFolder(tall, "tall.png");
  // Text with a .jpg name fails to load as a picture, which the refusal below relies on.
  folder.Write("broken.jpg", "not a picture");

  Press(prompt, 3);
  Choose(first);
  EXPECT_EQ(Stage1().PictureFile(), first);
  const QImage shown = Stage1().grab().toImage();
  EXPECT_EQ(shown.pixel(112, 160), qRgb(250, 0, 0)) << "stretched to the box's corners";
  EXPECT_EQ(shown.pixel(271, 279), qRgb(250, 0, 0));

  // Back to the launcher and in again: the choice and its preview stay.
  Press(Stage1(), 1);
  EXPECT_TRUE(prompt.isVisible());
  Press(prompt, 3);
  EXPECT_EQ(Stage1().PictureFile(), first);
  EXPECT_EQ(Stage1().Image1->Picture().size(), QSize(300, 60));

  // Button 5 with nothing queued is a cancelled browse.
  Press(Stage1(), 5);  // cancelled
  EXPECT_EQ(Stage1().PictureFile(), first);

  Choose((folder.Path() / "broken.jpg").string());
  EXPECT_EQ(Stage1().PictureFile(), first) << "a file that is no picture is refused";
  EXPECT_EQ(Stage1().Image1->Picture().size(), QSize(300, 60));
  ASSERT_EQ(MessagesShown(), 1);
  // The one message names the refused file.
  EXPECT_NE(platform.dialogs.Calls().back().text.find("broken.jpg"), std::string::npos);

  Choose(second);
  EXPECT_EQ(Stage1().PictureFile(), second);
  EXPECT_EQ(Stage1().Image1->Picture().size(), QSize(50, 200));

  // Stage 2 shows it undistorted.
  Press(Stage1(), 3);
  // Stage two sizes its image control to the picture, 50 x 200, instead of stretching it.
  EXPECT_EQ(Stage2().Image1->size(), QSize(50, 200));
}

TEST_F(WizardTest, CloseReturnsToTheLauncherFromEveryStageButOnlyTheLastSwitchesThePhotoOn) {
  WubbetPrompt& prompt = LaunchWithWizard();
  const struct {
    int stage;
    int closeButton;
  } cases[] = {{1, 11}, {2, 11}, {3, 11}, {4, 7}};
  for (const auto& c : cases) {
    DialogWindow* window = c.stage == 1   ? static_cast<DialogWindow*>(&Stage1())
                           : c.stage == 2 ? static_cast<DialogWindow*>(&Stage2())
                           : c.stage == 3 ? static_cast<DialogWindow*>(&Stage3())
                                          : static_cast<DialogWindow*>(&Stage4());
    // Each stage is shown directly instead of walked to; the launcher is hidden first so that its
    // return is what is checked.
    prompt.HideAndDisable();
    window->ShowAndEnable();
    Settle();
    Press(*window, c.closeButton);
    EXPECT_FALSE(window->isVisible()) << "stage " << c.stage;
    EXPECT_FALSE(window->isEnabled()) << "stage " << c.stage;
    EXPECT_TRUE(prompt.isVisible()) << "stage " << c.stage;
    EXPECT_TRUE(prompt.isEnabled()) << "stage " << c.stage;
    EXPECT_EQ(g_bPersonalize, c.stage == 4) << "stage " << c.stage;
  }
  EXPECT_EQ(programEnds, 0);
}

TEST_F(WizardTest, NextIsRefusedWithoutAPictureOrWithoutThreePoints) {
  LaunchWithWizard();
  Press(*launcher, 3);
  // Next is allowed from stage one with no picture; stage two then refuses its own Next with one
  // message.
  Press(Stage1(), 3);  // no picture chosen: an empty view
  ASSERT_TRUE(Stage2().isVisible());
  EXPECT_TRUE(Stage2().Image1->Picture().isNull());
  Press(Stage2(), 3);
  EXPECT_TRUE(Stage2().isVisible());
  EXPECT_EQ(MessagesShown(), 1);

  Press(Stage2(), 1);
  Choose(SaveInFolder(Photo(), "photo.png"));
  Press(Stage1(), 3);
  ClickPicturePixel(100, 100);
  ClickPicturePixel(200, 100);
  Press(Stage2(), 3);
  EXPECT_TRUE(Stage2().isVisible()) << "two points";
  // (100, 100), (200, 100) and (300, 100) all lie on row 100, which gives the third message.
  ClickPicturePixel(300, 100);
  Press(Stage2(), 3);
  EXPECT_TRUE(Stage2().isVisible()) << "three points on one line enclose nothing";
  EXPECT_EQ(MessagesShown(), 3);
  EXPECT_FALSE(folder.Exists("Info/GlobalReferences/images/person/face.bmp"));
  EXPECT_FALSE(Stage3().isVisible());
}

TEST_F(OutlinedPhoto, UndoAndClearWorkOnTheOutline) {
  OpenStageTwo();
  // Four clicks at (100, 100), (120, 110), (140, 100) and (160, 110) make NextLine 5.
  for (int i = 0; i < 4; ++i) ClickPicturePixel(100 + 20 * i, 100 + 10 * (i % 2));
  Press(Stage2(), 5);
  EXPECT_EQ(Stage2().Outline().NextLine(), 4);
  Press(Stage2(), 5);
  EXPECT_EQ(Stage2().Outline().NextLine(), 3);
  Press(Stage2(), 5);
  // From NextLine 3, one undo falls to 1 instead of 2.
  EXPECT_EQ(Stage2().Outline().NextLine(), 1) << "two segments go together";
  ClickPicturePixel(10, 10);
  ClickPicturePixel(20, 10);
  ClickPicturePixel(20, 20);
  // Clearing a three-click outline also leaves NextLine at 1.
  Press(Stage2(), 13);
  EXPECT_EQ(Stage2().Outline().NextLine(), 1);

  // Previous keeps the outline; Next from stage 1 clears it.
  ClickPicturePixel(10, 10);
  Press(Stage2(), 1);
  EXPECT_TRUE(Stage1().isVisible());
  EXPECT_EQ(Stage2().Outline().NextLine(), 2);
  Press(Stage1(), 3);
  EXPECT_EQ(Stage2().Outline().NextLine(), 1);
}

TEST_F(OutlinedPhoto, GoingBackFromStageThreeClearsTheOutlineAndComingAgainStartsTheHeadAfresh) {
  OpenStageTwo();
  OutlineTheTriangle();
  Press(Stage2(), 3);
  // One press of 15 and one of 5 leave the head at (1, -1).
  Press(Stage3(), 15);
  Press(Stage3(), 5);
  EXPECT_EQ(Stage3().m_nHeadX, 1);
  EXPECT_EQ(Stage3().m_nHeadY, -1);

  Press(Stage3(), 1);
  EXPECT_FALSE(Stage3().isVisible());
  EXPECT_TRUE(Stage2().isVisible());
  EXPECT_EQ(Stage2().Outline().NextLine(), 1);

  ClickPicturePixel(120, 90);
  ClickPicturePixel(190, 90);
  ClickPicturePixel(150, 190);
  Press(Stage2(), 3);
  // The new outline starts stage three with the head back at (0, 0), not at the earlier (1, -1).
  EXPECT_EQ(Stage3().m_nHeadX, 0);
  EXPECT_EQ(Stage3().m_nHeadY, 0);
}

TEST_F(OutlinedPhoto, AMissingSuitLeavesTheBackgroundAndIsReported) {
  // The suit is removed before the wizard starts, so stage three finds no suit file.
  std::filesystem::remove(folder.Path() / "Info/GlobalReferences/images/person/doctorsuit.bmp");
  OpenStageTwo();
  OutlineTheTriangle();
  Press(Stage2(), 3);
  ASSERT_TRUE(Stage3().isVisible());
  const Bitmap& composite = Stage3().Composite();
  for (int y = 32; y < 128; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(ToQRgb(composite.GetPixel(x, y)), kKeyColor) << x << ", " << y;
  ASSERT_EQ(ContentProblems().size(), 1u);
  EXPECT_NE(ContentProblems()[0].file.find("doctorsuit.bmp"), std::string::npos);
}

TEST_F(OutlinedPhoto, APictureThatCannotBeWrittenIsReportedAndTheStageStays) {
  OpenStageTwo();
  OutlineTheTriangle();
  // Folders in the pictures' places.
  const std::filesystem::path person = folder.Path() / "Info/GlobalReferences/images/person";
  // A non-empty folder at face.bmp's path makes writing the face fail; stage two reports it and
  // stays open.
  std::filesystem::create_directories(person / "face.bmp/x");
  Press(Stage2(), 3);
  EXPECT_TRUE(Stage2().isVisible());
  EXPECT_FALSE(Stage3().isVisible());
  ASSERT_EQ(MessagesShown(), 1);

  std::filesystem::remove_all(person / "face.bmp");
  // With the face writable, stage two now succeeds; the blocked doctor.bmp path then fails only at
  // stage three's Next, which gives the second message.
  std::filesystem::create_directories(person / "doctor.bmp/x");
  Press(Stage2(), 3);
  ASSERT_TRUE(Stage3().isVisible());
  Press(Stage3(), 3);
  EXPECT_TRUE(Stage3().isVisible());
  EXPECT_FALSE(Stage4().isVisible());
  EXPECT_EQ(MessagesShown(), 2);
}

}  // namespace
}  // namespace pimbrook::testing
