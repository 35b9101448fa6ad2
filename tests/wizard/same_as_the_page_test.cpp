// The desktop wizard's face and doctor for the committed photo as BMP, PNG
// and JPEG, with the clicks and arrow presses the browser test makes: three
// points (100, 100), (200, 100), (150, 180), three downs and two lefts, on
// the game's own suit. The page must write the same files (the browser test
// compares them with the same references). PIMBROOK_UPDATE_REFERENCES=1
// writes the references anew.

#include <cstdlib>

#include "tests/support/temp_folder.h"
#include "tests/wizard/wizard_fixture.h"

namespace pimbrook::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kPhotos = fs::path(PIMBROOK_FIXTURES) / "wizard";
const fs::path kSuit =
    fs::path(PIMBROOK_ARTWORK_DIR) / ".." / "Info/GlobalReferences/Images/person/doctorsuit.bmp";

class SameAsThePage : public WizardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SameAsThePage, TheFaceAndTheDoctorAreTheReferenceFiles) {
  fs::copy_file(kSuit, folder.Path() / "Info/GlobalReferences/images/person/doctorsuit.bmp",
                fs::copy_options::overwrite_existing);
  const std::string format = GetParam();
  const fs::path photo = folder.Path() / ("photo." + format);
  fs::copy_file(kPhotos / ("photo." + format), photo);

  Press(LaunchWithWizard(), 3);
  Choose(photo.string());
  Press(Stage1(), 3);
  ClickPicturePixel(100, 100);
  ClickPicturePixel(200, 100);
  ClickPicturePixel(150, 180);
  Press(Stage2(), 3);
  for (int i = 0; i < 3; ++i) Press(Stage3(), 17);
  for (int i = 0; i < 2; ++i) Press(Stage3(), 13);
  Press(Stage3(), 3);
  ASSERT_TRUE(Stage4().isVisible());
  EXPECT_EQ(MessagesShown(), 0);

  for (const char* name : {"face", "doctor"}) {
    const fs::path written =
        folder.Path() / "Info/GlobalReferences/images/person" / (std::string(name) + ".bmp");
    const fs::path reference = kPhotos / "reference" / (format + "-" + name + ".bmp");
    if (std::getenv("PIMBROOK_UPDATE_REFERENCES")) {
      fs::create_directories(reference.parent_path());
      fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(ReadFileBytes(written), ReadFileBytes(reference)) << name << " from the " << format << " photo";
  }
}

INSTANTIATE_TEST_SUITE_P(Photos, SameAsThePage, ::testing::Values("bmp", "png", "jpg"));

}  // namespace
}  // namespace pimbrook::testing
