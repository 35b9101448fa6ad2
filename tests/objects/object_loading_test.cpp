/*
 * Loads objects from text files through ObjectWorld and checks what comes out: the object's
 * fields, children, frames and states, pictures and scripts shared from the global lists,
 * path-token expansion, and the content problems reported for broken files. Each test builds its
 * own ObjectWorld. Some tests use the checked-in fixture folder; the others write their files into
 * a TempFolder first. Problems collect in the list that ContentProblems() returns. Tests read that
 * list to require that it is empty, or that it matches an exact set of messages.
 */
#include <gtest/gtest.h>

#include "objects/game_object.h"
#include "objects/object_types.h"
#include "program/program_state.h"
#include "render/picture_reference.h"
#include "scripting/script_state.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"
#include "util/content_errors.h"
#include "util/keyed_list.h"

namespace pimbrook {
namespace {

using testing::Lines;
using testing::ObjectSpec;
using testing::ObjectWorld;
using testing::TempFolder;
using testing::WriteObject;

// Fixture folder under the compile-time PIMBROOK_FIXTURES path. The hall and doctor tests read
// their files from here instead of writing them.
const std::string kFixture = std::string(PIMBROOK_FIXTURES) + "/objects";

TEST(ObjectLoading, AScreenWithChildrenLoadsAsItsFilesSay) {
  ObjectWorld world(kFixture);
  // The global doctor is loaded before the hall so that the hall's GlobalObject line can find it.
  // The test later expects children.At(0) to be this same pointer, not a copy.
  auto doctor = world.LoadGlobal("\\Info\\GlobalReferences\\doctor\\doctor.txt");
  ASSERT_NE(doctor, nullptr);
  auto hall = world.Load("\\screens\\hall\\hall.txt");
  ASSERT_NE(hall, nullptr);

  EXPECT_NE(dynamic_cast<ScreenObject*>(hall.get()), nullptr);
  EXPECT_EQ(hall->ObjectType, "hall");
  EXPECT_EQ(hall->ObjectName, "floor1hall1");
  EXPECT_EQ(hall->Depth(), 3);
  EXPECT_EQ(hall->Width, 800) << "the first frame decides the size, not the header";
  EXPECT_EQ(hall->Height, 600);
  EXPECT_EQ(hall->PictureName, "\\screens\\hall\\hall.bmp");
  EXPECT_EQ(hall->CurrentState(), "default");
  // A freshly loaded object is not yet turned on. Only the Pointer tests call TurnOn.
  EXPECT_FALSE(hall->ObjectOn);

  const ChildList& children = hall->Children();
  ASSERT_EQ(children.Count(), 3u) << "the blank line names no child";
  EXPECT_EQ(children.KeyAt(0), "doctor");
  EXPECT_EQ(children.At(0), doctor) << "a GlobalObject line attaches the global object itself";
  EXPECT_FALSE(doctor->Visible);

  const auto& button = children.At(1);
  EXPECT_NE(dynamic_cast<ButtonObject*>(button.get()), nullptr) << "type words ignore case";
  EXPECT_EQ(button->ObjectType, "Button");
  EXPECT_EQ(button->CurrentState(), "default") << "the children-file line has no state word";
  EXPECT_TRUE(button->Visible) << "the children-file line has no visible word";
  EXPECT_EQ(button->xpos, 100);
  EXPECT_EQ(button->ypos, 50);
  EXPECT_EQ(button->Width, 80) << "stable/80: the frame-set width";
  EXPECT_EQ(button->Height, 40) << "stable\\40: the frame-set height";
  EXPECT_EQ(button->PictureName, "\\screens\\hall\\button\\startbutton\\pic.bmp");
  // The upper-case lookup of "BTNUP" below is dereferenced directly, so it must also find a frame.
  ASSERT_NE(button->QueryFrameState("btndown"), nullptr) << "frames file found through <PreviousDirectory>";
  EXPECT_EQ(button->QueryFrameState("btndown")->textureY, 30);
  EXPECT_EQ(button->QueryFrameState("BTNUP")->ScreenX, -1);

  const auto& lamp = children.At(2);
  EXPECT_NE(dynamic_cast<ScreenObject*>(lamp.get()), nullptr);
  EXPECT_EQ(lamp->CurrentState(), "lit");
  EXPECT_EQ(lamp->Width, 800) << "no frames: the whole screen";
  EXPECT_EQ(lamp->Height, 600);

  // Any recorded problem fails the test with its file and line, so the fixture must load without a
  // single report.
  for (const auto& problem : ContentProblems()) ADD_FAILURE() << FormatContentProblem(problem);
  hall->Release(false);
}

// A data file whose lines are all "nothing" gives no states, no frames and an empty current state.
// The size falls back to the full 800 x 600 screen.
TEST(ObjectLoading, DataFileOfNothingGivesAnEmptyFullScreenObject) {
  ObjectWorld world(kFixture);
  auto empty = world.Load("\\screens\\empty\\empty.txt");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->ObjStates().Empty());
  EXPECT_TRUE(empty->Frames().Empty());
  EXPECT_EQ(empty->CurrentState(), "");
  EXPECT_EQ(empty->Width, 800);
  EXPECT_EQ(empty->Height, 600);
}

// The frames and the animation after a "nothing" picture line are there to
// be read by mistake.
TEST(ObjectLoading, AnAnimationFileOfNothingIsNotReadFurther) {
  TempFolder root;
  // The three words of a state are its name, its script and its animation. Here the script word is
  // "nothing" and the animation is "idle".
  ObjectSpec spec{"button", "lamp", {{"default", "nothing", "idle"}}};
  spec.frames = {{"f", 0, 0, 20, 10}};
  spec.animations = {{"idle", 100, true, {"f"}}};
  spec.picture = "Nothing";
  // The file is written as "o/lamp.txt" after the spec's name, which is why the load path below is
  // "\\o\\lamp.txt".
  WriteObject(root, "o", spec);
  ObjectWorld world(root.Path().string());
  auto lamp = world.Load("\\o\\lamp.txt");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->PictureName, "Nothing");
  EXPECT_TRUE(lamp->Frames().Empty());
  EXPECT_EQ(lamp->QueryAnimationState("idle"), nullptr);
  EXPECT_EQ(lamp->DirectDrawingSurface(), nullptr);
  // world.textures records every texture the loader asked for, so an empty record means no file
  // was opened.
  EXPECT_TRUE(world.textures.loaded.empty()) << "no picture is loaded for \"nothing\"";
  EXPECT_EQ(lamp->Width, 800) << "no frames: the whole screen";
  EXPECT_EQ(lamp->Height, 600);
  EXPECT_EQ(lamp->CurrentState(), "default");
  EXPECT_TRUE(ContentProblems().empty());
}

// "globalpicture_" and "globalscript_" lines share what start-up loaded
// instead of loading their own.
TEST(ObjectLoading, GlobalPicturesAndScriptsAreSharedNotLoaded) {
  TempFolder root;
  ObjectSpec spec{"button", "star", {{"default", "cheer", "shine"}}};
  spec.frames = {{"f", 0, 0, 20, 10}};
  spec.animations = {{"shine", 100, true, {"f"}}};
  spec.picture = "globalpicture_Sparkle";
  // If the loader read this script body, it would build a new state; the identity check below
  // would then fail.
  spec.scripts = {{"globalscript_cheer", {"begin", "mtp not_the_global_one", "end"}}};
  WriteObject(root, "o", spec);
  ObjectWorld world(root.Path().string());
  auto picture = std::make_shared<PictureReference>();
  picture->m_strName = "sparkle";
  picture->m_ptrPicture = std::make_shared<Texture>();
  picture->m_nWidth = 30;
  picture->m_nHeight = 20;
  g_colGlobalPictures->Add("sparkle", picture);
  auto cheer = std::make_shared<ScriptState>("cheer");
  g_colGlobalScripts->Add("cheer", cheer);

  auto star = world.Load("\\o\\star.txt");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->DirectDrawingSurface(), picture->m_ptrPicture);
  EXPECT_EQ(star->TextureWidth(), 30) << "the global picture's own size";
  EXPECT_EQ(star->TextureHeight(), 20);
  EXPECT_TRUE(world.textures.loaded.empty());
  // Width 20 comes from frame "f" (20 x 10), not from the 30-wide global picture.
  EXPECT_EQ(star->Width, 20) << "the frames are still the object's own";
  ASSERT_EQ(star->ScriptStates().Count(), 1u);
  EXPECT_EQ(star->ScriptStates().KeyAt(0), "cheer");
  EXPECT_EQ(star->ScriptStates().At(0), cheer)
      << "the global script state itself, not one read from its file";
  for (const auto& problem : ContentProblems()) ADD_FAILURE() << FormatContentProblem(problem);
}

TEST(ObjectLoading, PathTokensResolveAgainstTheObjectsFolder) {
  TempFolder root;
  // <CurrentDirectory> in the data-file line resolves to "\\tools", so this object reads
  // tools/data.txt.
  root.Write("tools/scalpel.txt", Lines({"tool", "scalpeltool", "0", "0", "0", "0",
                                         "<CurrentDirectory>\\data.txt", "nothing", "nothing"}));
  root.Write("tools/data.txt", Lines({"nothing", "nothing", "nothing", "nothing", "unused"}));
  root.Write("screens/hall/hall.txt", Lines({"hall", "hall", "0", "0", "0", "0",
                                             "<CurrentDirectory>\\hall.dat", "nothing", "nothing"}));
  root.Write("screens/hall/hall.dat", Lines({"nothing", "nothing", "nothing", "nothing", "unused"}));
  ObjectWorld world(root.Path().string());
  auto scalpel = world.Load("\\tools\\scalpel.txt");
  auto hall = world.Load("\\screens\\hall\\hall.txt");
  ASSERT_NE(scalpel, nullptr);
  ASSERT_NE(hall, nullptr);
  // Worked expansions. <CurrentDirectory> is the folder of the object's file and
  // <PreviousDirectory> is the folder above it. <GlobalDirectory> becomes
  // "\\Info\\GlobalReferences" and <ObjectName> becomes the object's name in any letter case.
  // <RootObjectName> gives "scalpel" for an object named "scalpeltool". A line with no tokens
  // comes back unchanged.
  const struct {
    GameObject* object;
    const char* line;
    const char* expected;
  } cases[] = {
      {hall.get(), "<CurrentDirectory>\\sub\\x.txt", "\\screens\\hall\\sub\\x.txt"},
      {hall.get(), "<PreviousDirectory>\\x.txt", "\\screens\\x.txt"},
      {hall.get(), "<GlobalDirectory>\\images\\a.bmp", "\\Info\\GlobalReferences\\images\\a.bmp"},
      {hall.get(), "<CurrentDirectory>\\<ObjectName>.txt", "\\screens\\hall\\hall.txt"},
      {scalpel.get(), "<CurrentDirectory>\\<RootObjectName>\\pic.bmp", "\\tools\\scalpel\\pic.bmp"},
      {scalpel.get(), "\\plain\\<objectname>", "\\plain\\scalpeltool"},
      {scalpel.get(), "\\plain\\path.txt", "\\plain\\path.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.object->LoadCurrentDirectory(c.line), c.expected) << c.line;
}

TEST(ObjectLoading, BrokenFilesAreReportedWithFileAndLineAndNeverCrash) {
  TempFolder root;
  root.Write("a/unknown.txt",
             Lines({"spaceship", "ufo", "0", "0", "0", "0", "nothing", "nothing", "nothing"}));
  // Only three lines: the third is not a number, and the file ends at the fourth. The object is
  // still made with the name from line two.
  root.Write("a/short.txt", Lines({"button", "short", "zero"}));
  root.Write("a/states.txt", Lines({"default", "nothing"}));
  // The data file points at a states file and then ends after two lines. Both files are too short,
  // so each adds one problem.
  root.Write("a/data.txt", Lines({"<CurrentDirectory>\\states.txt", "nothing"}));
  root.Write("a/cut.txt", Lines({"button", "cut", "0", "0", "0", "0", "<CurrentDirectory>\\data.txt",
                                 "nothing", "nothing"}));
  ObjectWorld world(root.Path().string());
  EXPECT_EQ(world.Load("\\a\\unknown.txt"), nullptr) << "an unknown type word makes no object";
  auto shortHeader = world.Load("\\a\\short.txt");
  ASSERT_NE(shortHeader, nullptr) << "missing lines read as nothing";
  EXPECT_EQ(shortHeader->ObjectName, "short");
  auto cut = world.Load("\\a\\cut.txt");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->CurrentState(), "default") << "a record cut short still gives its state";

  std::vector<std::string> reported;
  for (const auto& problem : ContentProblems()) reported.push_back(FormatContentProblem(problem));
  // Problems carry the path relative to the objects folder and a 1-based line number. The list
  // must match exactly and in this order. The unknown type yields only the line-1 report and a
  // null object.
  const std::vector<std::string> expected = {
      "a/unknown.txt:1: unknown object type \"spaceship\"",
      "a/short.txt:3: the depth is not a number: \"zero\"",
      "a/short.txt:4: file ends where the fourth line was expected",
      "a/data.txt:3: file ends where the sound file was expected",
      "a/states.txt:3: file ends where the state's animation was expected",
  };
  EXPECT_EQ(reported, expected);
}

TEST(ObjectLoading, AChildNamedTwiceKeepsTheFirstAndIsReported) {
  TempFolder root;
  // WriteObject returns the path line that names the written object, so it can be reused as a
  // children-file line.
  const std::string lamp = WriteObject(root, "a", {"button", "lamp"});
  // The second child line repeats the key "lamp" but moves it to x 40, so xpos shows which copy
  // survived.
  WriteObject(root, "a", {"hall", "room", {{"default"}}, {}, {}, {}, {lamp, lamp + " xpos_40"}});
  ObjectWorld world(root.Path().string());
  ClearContentProblems();
  auto room = world.Load("\\a\\room.txt");
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->Children().Count(), 1u);
  EXPECT_EQ(room->Children().At(0)->xpos, 0) << "the first lamp stays";
  ASSERT_EQ(ContentProblems().size(), 1u);
  EXPECT_EQ(ContentProblems()[0].line, 2);
  EXPECT_EQ(ContentProblems()[0].message, DuplicateKeyMessage("lamp"));
}

TEST(ObjectLoading, ReleasingAScreenKeepsItsGlobalChildrenAlive) {
  ObjectWorld world(kFixture);
  auto doctor = world.LoadGlobal("\\Info\\GlobalReferences\\doctor\\doctor.txt");
  auto hall = world.Load("\\screens\\hall\\hall.txt");
  ASSERT_NE(hall, nullptr);
  // A weak_ptr, so the test itself does not keep the button alive after the hall lets go.
  std::weak_ptr<GameObject> button = hall->Children().At(1);
  hall->Release(false);
  hall.reset();
  // After Release and dropping the last strong pointer, nothing else holds the button.
  EXPECT_TRUE(button.expired()) << "an ordinary child goes with its screen";
  EXPECT_FALSE(doctor->IsReleased());
  EXPECT_EQ(doctor->CurrentState(), "default");
  std::weak_ptr<GameObject> weakDoctor = doctor;
  doctor.reset();
  // Even after the test drops its own pointer, the global list keeps the doctor, and the hall's
  // release did not mark it released.
  EXPECT_FALSE(weakDoctor.expired()) << "the global list still holds the doctor";
}

}  // namespace
}  // namespace pimbrook
