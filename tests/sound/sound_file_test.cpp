/*
 * Checks ReadSoundFile, which reads a sound list as records of four lines each: name, path, loop
 * word and options. Each record goes into a SharedList of SoundState whose states share one
 * PlayerOwner. The fixture sets g_strAppPath, creates the program lists, including
 * g_colGlobalSounds, and clears earlier content problems; the destructor drops the lists. Read
 * writes the given lines to sounds/object.snd with "\r\n" endings and passes a resolver that
 * records each path it gets.
 */
#include "sound/sound_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "program/program_state.h"
#include "scripting/string_functions.h"
#include "sound/sound_state.h"
#include "tests/support/player_owner.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"
#include "util/content_errors.h"

namespace pimbrook::testing {
namespace {

class SoundFileTest : public ::testing::Test {
 protected:
  SoundFileTest() {
    g_strAppPath = folder.Path().string();
    CreateProgramLists();
    ClearContentProblems();
  }
  ~SoundFileTest() override {
    DropProgramLists();
    g_strAppPath.clear();
  }

  // Reads a sound file written with these lines, as the object in
  // \sounds\ would, its <CurrentDirectory>\ token resolved.
  bool Read(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    folder.Write("sounds/object.snd", text);
    const auto resolve = [this](std::string_view line) {
      resolved.emplace_back(line);
      // Only the first "<CurrentDirectory>\" is replaced; other paths pass through unchanged.
      return SF_replace(line, "<CurrentDirectory>\\", "\\sounds\\");
    };
    return ReadSoundFile(g_strAppPath + "\\sounds\\object.snd", owner, resolve, states);
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : states) keys.push_back(entry.key);
    return keys;
  }

  std::shared_ptr<SoundState> State(const std::string& name) {
    // Find is given lowercase names while the keys keep the case they were written in, as "Hello"
    // does in the next test.
    const auto* found = states.Find(name);
    return found ? *found : nullptr;
  }

  HeadlessPlatform platform;
  TempFolder folder;
  std::shared_ptr<PlayerOwner> owner = std::make_shared<PlayerOwner>();
  SharedList<SoundState> states;
  std::vector<std::string> resolved;
};

TEST_F(SoundFileTest, ReadsBlocksOfFourLines) {
  folder.Write("sounds/hello.wma", ToneWav(200));
  folder.Write("sounds/bye.wma", ToneWav(100));
  ASSERT_TRUE(Read({"Hello", "<CurrentDirectory>\\hello.wav", "LOOP", "nothing",  //
                    "bye", "\\sounds\\bye.wav", "noloop", "volume_3 Load_now"}));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Hello", "bye"}));
  // The resolver sees the written path line of each record, unchanged.
  EXPECT_EQ(resolved, (std::vector<std::string>{"<CurrentDirectory>\\hello.wav", "\\sounds\\bye.wav"}));

  const auto hello = State("hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->Name, "Hello");
  // The record names hello.wav, but Sound holds the .wma path.
  EXPECT_EQ(hello->Sound, g_strAppPath + "\\sounds\\hello.wma");
  EXPECT_TRUE(hello->DoWeLoop);
  EXPECT_TRUE(hello->HasParent());
  EXPECT_TRUE(hello->FileFound());
  EXPECT_FALSE(hello->Loaded());

  const auto bye = State("bye");
  ASSERT_TRUE(bye);
  EXPECT_FALSE(bye->DoWeLoop);
  // "load" prepared the owner's player with this sound at once.
  EXPECT_TRUE(bye->Loaded());
  EXPECT_EQ(owner->player->FileName(), g_strAppPath + "\\sounds\\bye.wma");
  // The duration is read from the 100 ms tone loaded into the owner's player.
  EXPECT_NEAR(owner->player->GetDuration(), 0.1, 1e-9);
  EXPECT_TRUE(ContentProblems().empty());
  EXPECT_TRUE(platform.dialogs.Calls().empty());
}

TEST_F(SoundFileTest, AWavNamePlaysTheWmaFile) {
  folder.Write("sounds/voice.wav", ToneWav(500));
  folder.Write("sounds/voice.wma", ToneWav(300));
  ASSERT_TRUE(Read({"talk", "<CurrentDirectory>\\voice.wav", "noloop", "nothing"}));
  const auto talk = State("talk");
  ASSERT_TRUE(talk);
  // The 500 ms .wav is ignored: playback ends after the 300 ms of the .wma.
  talk->PlaySound();
  EXPECT_EQ(owner->player->FileName(), g_strAppPath + "\\sounds\\voice.wma");
  platform.clock.Advance(299);
  EXPECT_TRUE(talk->IsPlaying());
  platform.clock.Advance(1);
  EXPECT_FALSE(talk->IsPlaying());
}

TEST_F(SoundFileTest, GlobalSoundsAreSharedAndTheirOtherLinesIgnored) {
  folder.Write("info/chime.wma", ToneWav(100));
  folder.Write("sounds/after.wma", ToneWav(100));
  auto chime = std::make_shared<SoundState>();
  chime->Name = "Chime";
  chime->Initialize(g_strAppPath + "\\info\\chime.wav", true);
  // The global sound is registered before the read so its record can find it.
  g_colGlobalSounds->Add(chime->Name, chime);

  ASSERT_TRUE(Read({"GlobalSound_chime", "\\not\\read.wav", "loop", "load",  //
                    "globalsound_nosuch", "x", "x", "x",                     //
                    "after", "\\sounds\\after.wav", "noloop", "nothing"}));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Chime", "after"}));
  EXPECT_EQ(State("chime"), chime);
  // The "loop" in the record does not change the shared state.
  EXPECT_FALSE(chime->DoWeLoop);
  EXPECT_FALSE(chime->HasParent());
  EXPECT_FALSE(owner->player->HasGraph()) << "a global sound's options are not applied";
  EXPECT_EQ(resolved, (std::vector<std::string>{"\\sounds\\after.wav"}));
  ASSERT_EQ(ContentProblems().size(), 1u);
  EXPECT_EQ(ContentProblems()[0].file, "\\sounds\\object.snd");
  EXPECT_EQ(ContentProblems()[0].line, 5);
}

TEST_F(SoundFileTest, ASecondStateOfTheSameNameIsRefused) {
  folder.Write("a.wma", ToneWav(100));
  folder.Write("b.wma", ToneWav(100));
  // "BEEP" collides with "beep" regardless of case. The first state is kept, and the second is
  // reported at its first line, 5.
  ASSERT_TRUE(Read({"beep", "\\a.wav", "loop", "nothing", "BEEP", "\\b.wav", "noloop", "nothing"}));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"beep"}));
  EXPECT_EQ(State("beep")->Sound, g_strAppPath + "\\a.wma");
  ASSERT_EQ(ContentProblems().size(), 1u);
  EXPECT_EQ(ContentProblems()[0].line, 5);
}

TEST_F(SoundFileTest, ARecordCutShortReadsItsMissingLinesAsNothing) {
  folder.Write("sounds/last.wma", ToneWav(100));
  ASSERT_TRUE(Read({"first", "\\sounds\\last.wav", "loop", "nothing", "last", "\\sounds\\last.wav"}));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"first", "last"}));
  EXPECT_TRUE(State("last")->FileFound());
  EXPECT_FALSE(State("last")->DoWeLoop);
  ASSERT_EQ(ContentProblems().size(), 1u);
  EXPECT_EQ(ContentProblems()[0].line, 5);
}

TEST_F(SoundFileTest, AMissingSoundIsSilentAndOnlyLoadingItReportsIt) {
  ASSERT_TRUE(Read({"quiet", "\\sounds\\gone.wav", "noloop", "nothing",  //
                    "loud", "\\sounds\\gone2.wav", "noloop", "load"}));
  const auto quiet = State("quiet");
  // Playing a missing file opens the one box, while reading did not.
  quiet->PlaySound();
  EXPECT_FALSE(quiet->IsPlaying());
  ASSERT_EQ(platform.dialogs.Calls().size(), 1u);
  EXPECT_EQ(platform.dialogs.Calls()[0].title, "Wubbet");
  EXPECT_FALSE(State("loud")->IsPlaying());
  // Each missing file is reported at the line naming it (loading one also reports the player's failure).
  ASSERT_GE(ContentProblems().size(), 2u);
  EXPECT_EQ(ContentProblems()[0].line, 2);
  EXPECT_EQ(ContentProblems()[1].line, 6);
}

TEST_F(SoundFileTest, AMissingSoundFileIsReportedInABox) {
  // A missing sound list returns false before the resolver would be used, so nullptr is passed;
  // nothing is added.
  EXPECT_FALSE(ReadSoundFile(g_strAppPath + "\\sounds\\none.snd", owner, nullptr, states));
  ASSERT_EQ(platform.dialogs.Calls().size(), 1u);
  EXPECT_EQ(platform.dialogs.Calls()[0].text, "File " + g_strAppPath + "\\sounds\\none.snd not found");
  EXPECT_TRUE(states.Empty());
}

}  // namespace
}  // namespace pimbrook::testing
