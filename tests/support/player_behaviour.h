/*
 * Holds a gtest typed suite that every player back end runs, along with the fixture
 * PlayerBehaviour. The fixture points g_strAppPath at a temporary folder, writes WAV tones there,
 * and measures when a DShowObj stops playing by stepping the back end's time. Most tests drive a
 * DShowObj directly. The shared-player tests build SoundStates parented to one PlayerOwner, so
 * both states act on the same player. The expectations pin down clamping ranges, what counts as
 * still playing, restarts, seeks past the end, and when a missing or unreadable file raises a
 * dialog.
 */
#pragma once
// How the sound player behaves, the same on every back end. A test program
// includes this once and instantiates it for its back end:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, PlayerBehaviour, Backend);
//
// A Backend installs its media graph factory (and headless dialogs through
// a HeadlessPlatform member named platform), and provides Pass(ms), which
// lets that much time go by, NowMs(), kSlackMs, the time a real back end may
// take beyond a sound's length, and kPositionTolerance in seconds.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "program/program_state.h"
#include "sound/dshow_obj.h"
#include "sound/sound_state.h"
#include "tests/support/player_owner.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace pimbrook::testing {

template <typename Backend>
class PlayerBehaviour : public ::testing::Test {
 protected:
  PlayerBehaviour() { g_strAppPath = folder.Path().string(); }
  ~PlayerBehaviour() override { g_strAppPath.clear(); }

  // A tone as a WAV file below the program folder; its content path.
  std::string Tone(const std::string& relative, int milliseconds) {
    // The file is written under its relative name, but a backslash-prefixed program path is
    // returned, since that is how content paths look.
    folder.Write(relative, ToneWav(milliseconds));
    return g_strAppPath + "\\" + relative;
  }

  // Time from now until the player has played to its end; -1 when it is
  // still playing after limitMs.
  std::int64_t TimeToEnd(DShowObj& player, int limitMs = 3000) {
    const std::int64_t start = backend.NowMs();
    // StillPlaying stays true while the player is prepared, paused or stopped, so this loop ends
    // only when the sound has run to its end. Time moves in 5 ms steps.
    while (player.StillPlaying(0)) {
      if (backend.NowMs() - start > limitMs) return -1;
      backend.Pass(5);
    }
    return backend.NowMs() - start;
  }

  void ExpectEndsAfter(DShowObj& player, int milliseconds) {
    const std::int64_t elapsed = TimeToEnd(player);
    // A 300 ms tone passes when it ends between 280 ms and 300 + kSlackMs. A TimeToEnd result of
    // -1 always fails this lower bound.
    EXPECT_GE(elapsed, milliseconds - 20);
    EXPECT_LE(elapsed, milliseconds + Backend::kSlackMs);
  }

  std::shared_ptr<SoundState> OwnedState(const std::shared_ptr<PlayerOwner>& owner, const std::string& name,
                                         const std::string& file) {
    auto state = std::make_shared<SoundState>();
    state->Name = name;
    state->SetParent(owner);
    // Sound is set before Initialize, which is given the same file.
    state->Sound = file;
    state->Initialize(file, false);
    return state;
  }

  TempFolder folder;
  Backend backend;
};

TYPED_TEST_SUITE_P(PlayerBehaviour);

TYPED_TEST_P(PlayerBehaviour, PlaysForTheSoundsLengthThenStaysFinished) {
  DShowObj player;
  player.Initialize(this->Tone("tone.wav", 300));
  EXPECT_NEAR(player.GetDuration(), 0.3, 0.01);
  // A prepared player that has not yet run counts as playing.
  EXPECT_TRUE(player.StillPlaying(0)) << "prepared, not yet run";
  player.Play();
  this->ExpectEndsAfter(player, 300);
  // 50 ms more shows the player stays finished, held at its end position.
  this->backend.Pass(50);
  EXPECT_FALSE(player.StillPlaying(0));
  EXPECT_NEAR(player.GetPosition(), 0.3, TypeParam::kPositionTolerance + 0.02);
  EXPECT_TRUE(this->backend.platform.dialogs.Calls().empty());
}

TYPED_TEST_P(PlayerBehaviour, StoppedOrPausedStillCountsAsPlaying) {
  DShowObj player;
  player.Initialize(this->Tone("tone.wav", 150));
  player.Play();
  this->backend.Pass(50);
  player.Pause();
  const double pausedAt = player.GetPosition();
  EXPECT_GT(pausedAt, 0.0);
  this->backend.Pass(200);
  EXPECT_TRUE(player.StillPlaying(0));
  // While paused, the position does not move.
  EXPECT_NEAR(player.GetPosition(), pausedAt, TypeParam::kPositionTolerance);

  player.StopSound();
  // Stopping rewinds to the start, and the player still counts as playing.
  EXPECT_NEAR(player.GetPosition(), 0.0, TypeParam::kPositionTolerance);
  this->backend.Pass(200);
  EXPECT_TRUE(player.StillPlaying(0));
}

TYPED_TEST_P(PlayerBehaviour, PlayingAgainRestartsFromTheStart) {
  DShowObj player;
  player.Initialize(this->Tone("tone.wav", 200));
  player.Play();
  this->backend.Pass(120);
  // A second Play at 120 ms restarts, so the end comes 200 ms later, not 80 ms later.
  player.Play();
  this->ExpectEndsAfter(player, 200);
  // After the end, too: the earlier end must not count for the new run.
  player.Play();
  EXPECT_TRUE(player.StillPlaying(0));
  this->ExpectEndsAfter(player, 200);
}

TYPED_TEST_P(PlayerBehaviour, SeekingPastTheEndWhilePlayingEndsThePlayback) {
  DShowObj player;
  player.Initialize(this->Tone("tone.wav", 300));
  player.Play();
  this->backend.Pass(50);
  // SeekSound moves relative to the current position, here by 100 s. It clamps to the duration,
  // and the playback ends at once.
  player.SeekSound(100);
  EXPECT_NEAR(player.GetPosition(), player.GetDuration(), TypeParam::kPositionTolerance);
  this->ExpectEndsAfter(player, 0);
}

TYPED_TEST_P(PlayerBehaviour, DoubleRateHalvesThePlayingTime) {
  DShowObj player;
  player.Initialize(this->Tone("tone.wav", 300));
  // At rate 2.0, a 300 ms tone ends after 150 ms.
  player.SetRate(2.0);
  EXPECT_EQ(player.GetRate(), 2.0);
  player.Play();
  this->ExpectEndsAfter(player, 150);
}

TYPED_TEST_P(PlayerBehaviour, SettingsAreClampedToTheirRanges) {
  DShowObj player;
  player.Initialize(this->Tone("tone.wav", 300));
  struct VolumeCase {
    long given, expected;
  };
  // Volume is clamped to -10000..0, balance to -10000..10000, and rate to no less than 0.1.
  for (const VolumeCase c : {VolumeCase{100, 0}, VolumeCase{-20000, -10000}, VolumeCase{-400, -400}}) {
    player.SetVolume(c.given);
    EXPECT_EQ(player.GetVolume(), c.expected) << c.given;
  }
  for (const VolumeCase c : {VolumeCase{20000, 10000}, VolumeCase{-20000, -10000}, VolumeCase{2500, 2500}}) {
    player.SetBalance(c.given);
    EXPECT_EQ(player.GetBalance(), c.expected) << c.given;
  }
  struct RateCase {
    double given, expected;
  };
  for (const RateCase c : {RateCase{0.0, 0.1}, RateCase{-3.0, 0.1}, RateCase{1.5, 1.5}}) {
    player.SetRate(c.given);
    EXPECT_DOUBLE_EQ(player.GetRate(), c.expected) << c.given;
  }
  const double duration = player.GetDuration();
  struct SeekCase {
    double position, amount, expected;
  };
  // Seeks clamp to 0..duration; an in-range seek adds, so 0.1 + 0.05 gives 0.15.
  for (const SeekCase c :
       {SeekCase{0.1, 100.0, duration}, SeekCase{0.1, -100.0, 0.0}, SeekCase{0.1, 0.05, 0.15}}) {
    player.SetPosition(c.position);
    player.SeekSound(c.amount);
    EXPECT_NEAR(player.GetPosition(), c.expected, TypeParam::kPositionTolerance) << c.amount;
  }
  // SetPosition clamps the same way: 5 s goes to the duration, and -1 s goes to 0.
  for (const SeekCase c : {SeekCase{5.0, 0, duration}, SeekCase{-1.0, 0, 0.0}, SeekCase{0.2, 0, 0.2}}) {
    player.SetPosition(c.position);
    EXPECT_NEAR(player.GetPosition(), c.expected, TypeParam::kPositionTolerance) << c.position;
  }
}

TYPED_TEST_P(PlayerBehaviour, SecondSoundReplacesTheFirstInASharedPlayer) {
  auto owner = std::make_shared<PlayerOwner>();
  // WAV data under ".wma" names: the back ends go by content, the names by
  // the ".wav" to ".wma" rule.
  this->Tone("a.wma", 200);
  this->Tone("b.wma", 100);
  auto first = this->OwnedState(owner, "first", g_strAppPath + "\\a.wav");
  auto second = this->OwnedState(owner, "second", g_strAppPath + "\\b.wav");
  first->PlaySound();
  EXPECT_TRUE(first->IsPlaying());
  // The second state loads its own file into the shared player, replacing the first.
  second->PlaySound();
  EXPECT_EQ(owner->player->FileName(), g_strAppPath + "\\b.wma");
  EXPECT_NEAR(owner->player->GetDuration(), 0.1, 0.01);
  // Both states ask the one player.
  this->ExpectEndsAfter(*owner->player, 100);
  // The first state's IsPlaying reads the shared player, which has just run to its end.
  EXPECT_FALSE(first->IsPlaying());
  first->PlaySound();
  EXPECT_EQ(owner->player->FileName(), g_strAppPath + "\\a.wma");
  // When first plays again, second reports playing too, because both ask the one player.
  EXPECT_TRUE(second->IsPlaying());
  this->ExpectEndsAfter(*owner->player, 200);
}

TYPED_TEST_P(PlayerBehaviour, AStoppedStateStillCountsAsPlaying) {
  auto owner = std::make_shared<PlayerOwner>();
  this->Tone("voice.wma", 150);
  auto state = this->OwnedState(owner, "voice", g_strAppPath + "\\voice.wav");
  state->PlaySound();
  this->backend.Pass(50);
  state->StopSound();
  this->backend.Pass(200);
  // After a stop, the state still counts as playing 200 ms later, well past the 150 ms tone. A
  // fresh PlaySound then runs the full length.
  EXPECT_TRUE(state->IsPlaying());
  state->PlaySound();
  this->ExpectEndsAfter(*owner->player, 150);
  EXPECT_FALSE(state->IsPlaying());
}

TYPED_TEST_P(PlayerBehaviour, AMissingFileMakesASilentState) {
  auto owner = std::make_shared<PlayerOwner>();
  auto missing = this->OwnedState(owner, "gone", g_strAppPath + "\\gone.wav");
  EXPECT_FALSE(missing->FileFound());
  missing->PlaySound();
  missing->StopSound();
  EXPECT_FALSE(missing->IsPlaying());
  // A missing file builds no graph, and playing or stopping it opens no dialog.
  EXPECT_FALSE(owner->player->HasGraph());
  EXPECT_TRUE(this->backend.platform.dialogs.Calls().empty());

  // Asked to load it all the same, the player reports the failure.
  missing->LoadSound();
  // Calls is held by reference, so the check after the global state sees any later dialogs.
  const auto& calls = this->backend.platform.dialogs.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].title, "Wubbet");
  EXPECT_FALSE(calls[0].text.empty());
  EXPECT_FALSE(missing->IsPlaying());

  auto global = std::make_shared<SoundState>();
  global->Initialize(g_strAppPath + "\\gone.wav", true);
  global->PlaySound();
  EXPECT_FALSE(global->FileFound());
  EXPECT_FALSE(global->IsPlaying());
  // A global state with a missing file stays silent and adds no dialog.
  EXPECT_EQ(calls.size(), 1u);
}

TYPED_TEST_P(PlayerBehaviour, AFileThatIsNoSoundCompletesAtOnce) {
  this->folder.Write("noise.wma", "this is not a sound file, only some text");
  DShowObj player;
  player.Initialize(g_strAppPath + "\\noise.wma");
  const auto& calls = this->backend.platform.dialogs.Calls();
  // A file that is no sound raises one dialog at Initialize, yet a graph exists, and Play must end
  // at once.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].title, "Wubbet");
  EXPECT_TRUE(player.HasGraph());
  player.Play();
  EXPECT_FALSE(player.StillPlaying(0)) << "nothing to play must not keep a state running";
}

TYPED_TEST_P(PlayerBehaviour, PlaysWma) {
  // The test is skipped where no WMA encoder could write the file.
  if (!WriteToneWma(this->folder.Path() / "voice.wma", 300)) GTEST_SKIP() << "no WMA encoder";
  DShowObj player;
  player.Initialize(g_strAppPath + "\\voice.wma");
  EXPECT_TRUE(this->backend.platform.dialogs.Calls().empty());
  EXPECT_NEAR(player.GetDuration(), 0.3, 0.05);
  player.Play();
  const std::int64_t elapsed = this->TimeToEnd(player);
  // The bounds are 50 ms either side of 300, wider than ExpectEndsAfter allows, for the encoded
  // file.
  EXPECT_GE(elapsed, 250);
  EXPECT_LE(elapsed, 350 + TypeParam::kSlackMs);
}

// gtest requires every TYPED_TEST_P in the suite to be named here.
REGISTER_TYPED_TEST_SUITE_P(PlayerBehaviour, PlaysForTheSoundsLengthThenStaysFinished,
                            StoppedOrPausedStillCountsAsPlaying, PlayingAgainRestartsFromTheStart,
                            SeekingPastTheEndWhilePlayingEndsThePlayback, DoubleRateHalvesThePlayingTime,
                            SettingsAreClampedToTheirRanges, SecondSoundReplacesTheFirstInASharedPlayer,
                            AStoppedStateStillCountsAsPlaying, AMissingFileMakesASilentState,
                            AFileThatIsNoSoundCompletesAtOnce, PlaysWma);

}  // namespace pimbrook::testing
