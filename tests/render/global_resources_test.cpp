/*
 * Tests for the global lists under Info: sounds, scripts, pictures and objects are read from their
 * list files into global collections and then looked up by name. The GlobalLists fixture builds a
 * temporary root holding an object world, captures content errors and installs a Qt texture
 * loader, so each test only has to write its list files and call the matching Load function. The
 * tests cover name lookup without regard to case, a name used twice keeping the first, records cut
 * short, missing list files stopping start-up with a dialog, subscript inclusion, picture sizes
 * and key colour, and objects built under a given parent.
 */
#include "render/global_resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/game_object.h"
#include "objects/global_objects.h"
#include "platform/qtimage/qt_texture_loader.h"
#include "program/content_reader.h"
#include "program/program_state.h"
#include "render/picture_reference.h"
#include "scripting/script_state.h"
#include "scripting/variable.h"
#include "sound/sound_state.h"
#include "tests/render/reference_image.h"
#include "tests/scripting/script_test_util.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using testing::ContentErrorCapture;
using testing::Lines;
using testing::ObjectWorld;
using testing::TempFolder;

class GlobalLists : public ::testing::Test {
 protected:
  // The world is built from root's path, which works because root is declared before world and so
  // is made first.
  GlobalLists() : world(root.Path().string()) { Platform().textures = &loader; }

  std::string App(const std::string& relative) const { return g_strAppPath + relative; }
  // Matches the file name as a substring, so a test can give only the base name.
  bool Reported(const std::string& file, int line) const {
    for (const ContentProblem& problem : ContentProblems())
      if (problem.file.find(file) != std::string::npos && problem.line == line) return true;
    return false;
  }

  TempFolder root;
  ContentErrorCapture errors;
  ObjectWorld world;
  QtImageTextureLoader loader;
};

TEST_F(GlobalLists, SoundsAreNamedInitialisedAndLooped) {
  root.Write("Info/globalsoundstates.txt", Lines({"Ding", "\\Sounds\\ding.wav", "loop", "-",  //
                                                  "pop", "<GlobalDirectory>\\snd\\pop.wav", "once", "-"}));
  ASSERT_TRUE(LoadGlobalSounds());
  ASSERT_EQ(g_colGlobalSounds->Count(), 2u);
  // The lookup uses lower case while the name keeps "Ding" as written, so lookup ignores case.
  const auto ding = FindGlobalSound("ding");
  ASSERT_NE(ding, nullptr);
  EXPECT_EQ(ding->Name, "Ding");
  EXPECT_EQ(ding->Sound, App("\\Sounds\\ding.wma"));
  EXPECT_TRUE(ding->DoWeLoop);
  const auto pop = FindGlobalSound("pop");
  EXPECT_EQ(pop->Sound, App("\\Info\\GlobalReferences\\snd\\pop.wma"));
  // "once" is not "loop", so this sound does not loop.
  EXPECT_FALSE(pop->DoWeLoop);
  // Neither file is there: each stays silent and is reported where it is named.
  EXPECT_EQ(errors.Lines(),
            (std::vector<std::string>{
                "Info/globalsoundstates.txt:2: sound file \"Sounds/ding.wma\" not found",
                "Info/globalsoundstates.txt:6: sound file \"Info/GlobalReferences/snd/pop.wma\" not "
                "found"}));
}

// The list is read to its end with the missing line as "nothing"; start-up
// is told where it was cut.
TEST_F(GlobalLists, ASoundRecordCutShortIsReadAndNotedForStartUp) {
  root.Write("Info/globalsoundstates.txt", Lines({
                                               "ding", "\\Sounds\\ding.wav", "loop", "-",  //
                                               "pop", "\\Sounds\\pop.wav", "loop",         //
                                           }));
  ListProblem problem;
  ASSERT_TRUE(LoadGlobalSounds(&problem));
  EXPECT_FALSE(problem.boxShown);
  EXPECT_EQ(problem.text,
            "Info/globalsoundstates.txt:8: file ends where the record's fourth line was expected");
  EXPECT_TRUE(Reported("globalsoundstates.txt", 8)) << ::testing::PrintToString(errors.Lines());
  EXPECT_EQ(g_colGlobalSounds->Count(), 2u);
  // The cut record still counts its third line, "loop".
  EXPECT_TRUE(FindGlobalSound("pop")->DoWeLoop);
}

TEST_F(GlobalLists, ANameUsedTwiceKeepsTheFirst) {
  root.Write("Info/globalsoundstates.txt",
             Lines({"ding", "\\a.wav", "loop", "-", "DING", "\\b.wav", "loop", "-"}));
  ASSERT_TRUE(LoadGlobalSounds());
  EXPECT_EQ(g_colGlobalSounds->Count(), 1u);
  EXPECT_EQ(FindGlobalSound("ding")->Sound, App("\\a.wma"));
  EXPECT_TRUE(Reported("globalsoundstates.txt", 8));
}

TEST_F(GlobalLists, MissingListsStopStartUpWithTheNotFoundBox) {
  // No list files are written, so each loader fails and opens a dialog: four calls, the first
  // naming the sound list.
  EXPECT_FALSE(LoadGlobalSounds());
  EXPECT_FALSE(LoadGlobalScripts());
  EXPECT_FALSE(LoadGlobalPictures());
  EXPECT_FALSE(LoadGlobalObjects(nullptr, 0));
  ASSERT_EQ(world.platform.dialogs.Calls().size(), 4u);
  EXPECT_NE(world.platform.dialogs.Calls()[0].text.find("globalsoundstates.txt not found"),
            std::string::npos);
}

// A "subscript" line naming "<GlobalDirectory>\..." takes in the lines of the
// file below "\Info\GlobalReferences\".
TEST_F(GlobalLists, ScriptsIncludeTheFilesTheirSubscriptLinesName) {
  // A script record is name, path and a "----" line.
  root.Write("Info/globalscriptstates.txt",
             Lines({"cheer", "<GlobalDirectory>\\scripts\\cheer.txt", "----"}));
  root.Write("Info/GlobalReferences/scripts/cheer.txt",
             Lines({"begin", "change happy", "subscript <GlobalDirectory>\\scripts\\common.txt", "end"}));
  root.Write("Info/GlobalReferences/scripts/common.txt", Lines({"runsound clap", "mtp cheered"}));
  // A file with the same relative name outside GlobalReferences; "change wrong" in the output
  // would show the directory was resolved wrongly.
  root.Write("Info/scripts/common.txt", Lines({"change wrong"}));
  ASSERT_TRUE(LoadGlobalScripts());
  const auto script = FindGlobalScript("CHEER");
  ASSERT_NE(script, nullptr);
  testing::RecordingTarget target;
  script->Execute(ActionVariables("nothing"), target);
  // The subscript's lines appear in place of the subscript line, and begin and end are not
  // statements.
  EXPECT_EQ(target.statements, (std::vector<std::string>{"change happy", "runsound clap", "mtp cheered"}));
  EXPECT_TRUE(errors.Lines().empty()) << ::testing::PrintToString(errors.Lines());
}

TEST_F(GlobalLists, PicturesKeepTheirOwnSize) {
  // 30 x 20 = 600 pixels, all in the key colour; the list names it as "pics\STAR.bmp", in a
  // different case from the file on disk.
  testing::SavePicture(root.Path().string() + "/Info/GlobalReferences/Pics/star.bmp", 30, 20,
                       std::vector<std::uint32_t>(600, 0xFFC8C8C8));
  root.Write("Info/globalpictures.txt", Lines({"star", "<GlobalDirectory>\\pics\\STAR.bmp", "-",  //
                                               "moon", "\\nowhere\\moon.bmp", "-"}));
  ASSERT_TRUE(LoadGlobalPictures());
  const auto star = FindGlobalPicture("Star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->m_strName, "star");
  EXPECT_EQ(star->m_nWidth, 30);
  EXPECT_EQ(star->m_nHeight, 20);
  ASSERT_NE(star->m_ptrPicture, nullptr);
  // The key colour reads back as 0, fully transparent.
  EXPECT_EQ(star->m_ptrPicture->pixels[0], 0u) << "the key colour is transparent";
  // A picture that is not there is reported and kept without texture.
  const auto moon = FindGlobalPicture("moon");
  ASSERT_NE(moon, nullptr);
  EXPECT_EQ(moon->m_ptrPicture, nullptr);
  EXPECT_TRUE(Reported("globalpictures.txt", 5));
}

TEST_F(GlobalLists, ObjectsAreBuiltUnderTheGivenParent) {
  testing::ObjectSpec spec;
  spec.name = "handcursor";
  const std::string cursor = testing::WriteObject(root, "Info/GlobalReferences/cursor", spec);
  spec.name = "doctor";
  const std::string doctor = testing::WriteObject(root, "Info/GlobalReferences/doctor", spec);
  // The list holds the cursor, a blank line, the doctor, the cursor again and a missing file; only
  // two objects result, keyed by the names in their specs and in list order.
  root.Write("Info/globalgameobjects.txt", Lines({cursor, "", doctor, cursor, "\\Info\\missing.txt"}));
  auto layer = std::make_shared<GameObject>();
  ASSERT_TRUE(LoadGlobalObjects(layer, 0));
  ASSERT_EQ(g_colGlobalObjects->Count(), 2u);
  EXPECT_EQ(g_colGlobalObjects->KeyAt(0), "handcursor");
  EXPECT_EQ(g_colGlobalObjects->KeyAt(1), "doctor");
  EXPECT_EQ(FindGlobalObject("doctor")->Parent(), layer);
  EXPECT_TRUE(Reported("globalgameobjects.txt", 2));  // blank line
  EXPECT_TRUE(Reported("globalgameobjects.txt", 4));  // the cursor again
}

}  // namespace
}  // namespace pimbrook
