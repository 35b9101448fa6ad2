// The open-file dialog the photo wizard's Browse button shows.

#include "platform/qt/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <string>

#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

const std::vector<FileFilter> kPictureFilters = {
    {"All Image Files (*.jpg, *.jpeg, *.bmp, *.gif)", "*.jpg;*.jpeg;*.bmp;*.gif"},
    {"JPEG Files (*.jpg, *.jpeg)", "*.jp*g"},
    {"Bitmap Files (*.bmp)", "*.bmp"},
    {"GIF Files (*.gif)", "*.gif"},
};

// Runs act on the modal file dialog once it is up; a dialog act leaves open
// fails the test instead of hanging it.
void WhenFileDialogIsUp(std::function<void(QFileDialog&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    act(*dialog);
    QTimer::singleShot(5000, dialog, [dialog] {
      ADD_FAILURE() << "the file dialog stayed open";
      dialog->reject();
    });
  });
  timer->start();
}

std::set<std::string> ListedFiles(QFileDialog& dialog) {
  std::set<std::string> names;
  auto* view = dialog.findChild<QListView*>("listView");
  if (!view || !view->model()) return names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row)
    names.insert(view->model()->index(row, 0, root).data().toString().toStdString());
  return names;
}

// The captions are shown exactly as given, and a camera's "IMG_1.JPG" is
// offered under the first filter beside the lower-case names.
TEST(QtDialogs, TheOpenFileDialogShowsTheCaptionsAndPicturesInEitherCase) {
  testing::TempFolder folder;
  for (const char* name : {"IMG_1.JPG", "face.jpeg", "cat.bmp", "notes.txt"}) folder.Write(name, "x");
  QtDialogs dialogs;
  std::vector<std::string> captions;
  std::set<std::string> listed;
  WhenFileDialogIsUp([&](QFileDialog& up) {
    QFileDialog* dialog = &up;
    EXPECT_EQ(dialog->windowTitle(), "Personalize Wubbet");
    if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
      for (int i = 0; i < types->count(); ++i) captions.push_back(types->itemText(i).toStdString());
    dialog->setDirectory(QString::fromStdString(folder.Path().string()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ListedFiles(*dialog).size() >= 3; }, 5000));
    QTest::qWait(100);  // let the folder finish loading
    listed = ListedFiles(*dialog);
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText("IMG_1.JPG");
    static_cast<QDialog*>(dialog)->accept();  // accept() is protected in QFileDialog
  });
  const auto chosen = dialogs.ChooseFile("Personalize Wubbet", kPictureFilters);
  std::vector<std::string> expected;
  for (const FileFilter& filter : kPictureFilters) expected.push_back(filter.description);
  EXPECT_EQ(captions, expected);
  EXPECT_EQ(listed, (std::set<std::string>{"IMG_1.JPG", "face.jpeg", "cat.bmp"}));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, (folder.Path() / "IMG_1.JPG").string());
}

TEST(QtDialogs, CancellingTheOpenFileDialogChoosesNothing) {
  QtDialogs dialogs;
  WhenFileDialogIsUp([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(dialogs.ChooseFile("Personalize Wubbet", kPictureFilters).has_value());
}

}  // namespace
}  // namespace pimbrook
