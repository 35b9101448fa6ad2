#pragma once
// The launcher and the photo wizard on a fresh program folder that holds the
// button pictures and a suit of known colours, with headless dialogs.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/launcher/launcher_fixture.h"
#include "wizard/common/bitmap.h"
#include "wizard/done.h"
#include "wizard/edit_doctor_cursor.h"
#include "wizard/partition_picture.h"
#include "wizard/photo_wizard.h"
#include "wizard/select_picture.h"

namespace pimbrook::testing {

// The test suit: one colour with a darker collar row, so a face pixel over
// it is told apart from the suit.
inline constexpr QRgb kSuitColor = qRgb(30, 160, 90);
inline constexpr QRgb kCollarColor = qRgb(20, 60, 140);
inline constexpr QRgb kKeyColor = qRgb(200, 200, 200);

class WizardTest : public LauncherTest {
 protected:
  WizardTest() {
    QImage suit(64, 96, QImage::Format_RGB32);
    suit.fill(kSuitColor);
    for (int x = 0; x < 64; ++x) suit.setPixel(x, 0, kCollarColor);
    SaveInFolder(suit, "Info/GlobalReferences/images/person/doctorsuit.bmp");
    folder.Write("Personalize.txt", "Off\r\n");
  }
  ~WizardTest() override { wizard.reset(); }

  // The launcher, loaded and shown, with the wizard behind its button.
  WubbetPrompt& LaunchWithWizard() {
    WubbetPrompt& prompt = Launch();
    wizard = std::make_unique<PhotoWizard>([this] { launcher->ShowLauncher(); });
    prompt.SetPersonalizeWizard([this] { wizard->Start(); });
    return prompt;
  }

  frmSelectPicture& Stage1() { return wizard->SelectPicture(); }
  frmPartitionPicture& Stage2() { return wizard->PartitionPicture(); }
  frmEditDoctorCursor& Stage3() { return wizard->EditDoctorCursor(); }
  frmDone& Stage4() { return wizard->Done(); }

  // Writes a picture into the program folder and gives its full path.
  std::string SaveInFolder(const QImage& picture, const std::string& relative) {
    const std::filesystem::path path = folder.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(picture.save(QString::fromStdString(path.string()))) << relative;
    return path.string();
  }

  // Browses for the picture in stage 1, answering the file dialog with path.
  void Choose(const std::string& path) {
    platform.dialogs.QueueFile(path);
    Press(Stage1(), 5);
  }

  // A click at a point of a window, delivered to whatever control is there.
  static void ClickAt(QWidget& window, QPoint point) {
    QWidget* target = window.childAt(point);
    ASSERT_NE(target, nullptr) << "nothing at " << point.x() << ", " << point.y();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
    Settle();
  }

  // A click on picture pixel (x, y) of stage 2, wherever the view has put it.
  void ClickPicturePixel(int x, int y) { ClickAt(Stage2(), Stage2().PicturePosition() + QPoint(x, y)); }

  int MessagesShown() const {
    int count = 0;
    for (const auto& call : platform.dialogs.Calls()) count += call.kind == RecordingDialogs::Kind::Message;
    return count;
  }

  std::unique_ptr<PhotoWizard> wizard;
};

inline QRgb ToQRgb(ColorRef color) { return qRgb(ExtractR(color), ExtractG(color), ExtractB(color)); }

}  // namespace pimbrook::testing
