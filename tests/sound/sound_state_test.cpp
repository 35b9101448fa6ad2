/*
 * Tests SoundState. They check how Initialize rewrites a ".wav" name to ".wma", how SetLoopState
 * reads the loop word, and how a state reaches a player, either its own or the one shared through
 * a SoundOwner. The fixture points g_strAppPath at a fresh temporary folder, and Owned parents
 * every state it builds to the same PlayerOwner, so several states in one test drive owner->player
 * together. The HeadlessPlatform member gives the clock that tests advance to let tones end, and
 * the dialogs whose calls are checked.
 */
#include "sound/sound_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "program/program_state.h"
#include "tests/support/player_owner.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace pimbrook::testing {
namespace {

class SoundStateTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so folder already has a path here. Clearing the
  // program-wide path in the destructor keeps it from reaching the next test.
  SoundStateTest() { g_strAppPath = folder.Path().string(); }
  ~SoundStateTest() override { g_strAppPath.clear(); }

  std::string App(const std::string& relative) const { return g_strAppPath + relative; }

  // The parent is set before Initialize, so the state already knows its owner when it is set up.
  std::shared_ptr<SoundState> Owned(const std::string& file) {
    auto state = std::make_shared<SoundState>();
    state->SetParent(owner);
    state->Initialize(App(file), false);
    return state;
  }

  HeadlessPlatform platform;
  TempFolder folder;
  std::shared_ptr<PlayerOwner> owner = std::make_shared<PlayerOwner>();
};

TEST_F(SoundStateTest, TheFirstWavInTheNameBecomesWma) {
  struct Case {
    const char* given;
    const char* sound;
  };
  // Only the first ".wav" changes, and it is matched without regard to case. "\\B.WAV" becomes
  // "\\B.wma", and "\\x.wav\\b.wav" becomes "\\x.wma\\b.wav" even though the match is a folder
  // name. A ".mp3" name is left alone.
  for (const Case c : {Case{"\\a.wav", "\\a.wma"}, Case{"\\B.WAV", "\\B.wma"},
                       Case{"\\x.wav\\b.wav", "\\x.wma\\b.wav"}, Case{"\\c.mp3", "\\c.mp3"}}) {
    SoundState state;
    state.Initialize(App(c.given), false);
    EXPECT_EQ(state.Sound, App(c.sound)) << c.given;
  }
}

TEST_F(SoundStateTest, LoopStateIsTheWordLoop) {
  struct Case {
    const char* line;
    bool loops;
  };
  // The word must match exactly apart from case: "loop " with a trailing space and the empty line
  // both give false.
  for (const Case c : {Case{"loop", true}, Case{"LOOP", true}, Case{"noloop", false}, Case{"loop ", false},
                       Case{"", false}}) {
    SoundState state;
    // Starting from the opposite value proves that SetLoopState wrote the flag rather than leaving
    // a default.
    state.DoWeLoop = !c.loops;
    state.SetLoopState(c.line);
    EXPECT_EQ(state.DoWeLoop, c.loops) << '"' << c.line << '"';
  }
}

// A global state, where the second argument is true, is expected to load at Initialize. A plain
// state without an owner loads only on PlaySound, then plays the 100 ms tone on its own player
// until the clock has moved 100 ms.
TEST_F(SoundStateTest, AStateWithoutOwnerRendersAtOnceOnlyWhenGlobal) {
  folder.Write("music.wma", ToneWav(100));
  SoundState global;
  global.Initialize(App("\\music.wav"), true);
  EXPECT_TRUE(global.FileFound());
  EXPECT_TRUE(global.Loaded());

  SoundState music;
  music.Initialize(App("\\music.wav"), false);
  EXPECT_TRUE(music.FileFound());
  EXPECT_FALSE(music.Loaded());
  music.PlaySound();
  EXPECT_TRUE(music.Loaded());
  EXPECT_TRUE(music.IsPlaying());
  platform.clock.Advance(100);
  EXPECT_FALSE(music.IsPlaying());
}

// The owned state's SetPosition is expected to leave the owner's player at 0. The global state
// does seek: 0.3 s into a 0.4 s tone leaves 0.1 s, so it ends after Advance(100). The owned tone,
// started at 0, is still running at that point.
TEST_F(SoundStateTest, OnlyAStateWithItsOwnPlayerSeeks) {
  folder.Write("long.wma", ToneWav(400));
  auto owned = Owned("\\long.wav");
  owned->PlaySound();
  owned->SetPosition(0.3);
  EXPECT_EQ(owner->player->GetPosition(), 0.0);

  SoundState own;
  own.Initialize(App("\\long.wav"), true);
  own.PlaySound();
  own.SetPosition(0.3);
  platform.clock.Advance(100);
  EXPECT_FALSE(own.IsPlaying());
  EXPECT_TRUE(owned->IsPlaying());
}

// A state whose file is missing still passes volume, rate and Pause to the owner's player. At rate
// 2.0 the 200 ms tone would end within 100 ms, so IsPlaying still being true after 500 ms shows
// that the pause reached the player.
TEST_F(SoundStateTest, VolumeAndRateGoToTheOwnersPlayerEvenFromASilentState) {
  folder.Write("a.wma", ToneWav(200));
  auto playing = Owned("\\a.wav");
  auto silent = Owned("\\missing.wav");
  playing->PlaySound();
  silent->SetVolume(-500);
  silent->SetRate(2.0);
  EXPECT_EQ(owner->player->GetVolume(), -500);
  EXPECT_EQ(owner->player->GetRate(), 2.0);
  silent->Pause();
  EXPECT_TRUE(playing->IsPlaying());
  platform.clock.Advance(500);
  EXPECT_TRUE(playing->IsPlaying()) << "paused by the silent state";
}

// a never played, yet its StopSound is expected to stop the player b started. Had it not, b's 200
// ms tone would be over after 300 ms and IsPlaying would be false.
TEST_F(SoundStateTest, StoppingAStateStopsTheSharedPlayer) {
  folder.Write("a.wma", ToneWav(200));
  folder.Write("b.wma", ToneWav(200));
  auto a = Owned("\\a.wav");
  auto b = Owned("\\b.wav");
  b->PlaySound();
  a->StopSound();
  platform.clock.Advance(300);
  EXPECT_TRUE(b->IsPlaying());
}

// Once the fixture drops its owner, play, load and volume calls are expected to play nothing and
// open no dialog.
TEST_F(SoundStateTest, AStateOutlivingItsOwnerIsSilent) {
  folder.Write("a.wma", ToneWav(200));
  auto state = Owned("\\a.wav");
  owner.reset();
  state->PlaySound();
  state->LoadSound();
  state->SetVolume(-100);
  EXPECT_FALSE(state->IsPlaying());
  EXPECT_TRUE(platform.dialogs.Calls().empty());
}

// The back end hears of each sound that is there as its state is set up
// (its screen or the global sounds built), so a page can decode it ahead.
TEST_F(SoundStateTest, EachSoundThatIsThereIsAnnouncedToTheBackEndWhenItsStateIsSetUp) {
  // Records each path passed to Prepare instead of acting on it.
  struct Announcing : HeadlessMediaGraphFactory {
    using HeadlessMediaGraphFactory::HeadlessMediaGraphFactory;
    void Prepare(const std::string& path) override { paths.push_back(path); }
    std::vector<std::string> paths;
  } media(platform.clock);
  PlatformServices services = Platform();
  services.media = &media;
  // Installs the altered services for this scope only.
  const ScopedPlatform announcing(services);
  const auto owned = folder.Write("Owned.wma", ToneWav(100));
  const auto global = folder.Write("music.wma", ToneWav(100));
  Owned("\\owned.wav");
  Owned("\\missing.wav");
  SoundState music;
  music.Initialize(App("\\MUSIC.wav"), true);
  // The missing file is not announced. The announced names are the files as they are on disk:
  // "\\owned.wav" yields "Owned.wma", and "\\MUSIC.wav" yields "music.wma". The owned state is
  // announced first because it was set up first.
  EXPECT_EQ(media.paths, (std::vector<std::string>{owned.string(), global.string()}));
}

}  // namespace
}  // namespace pimbrook::testing
