// The logic layer's life cycle: start, stop, release, and the draw tick.

#include "logic/game_logic_layer.h"

#include "diagnostics/trace.h"
#include "logic/draw_timer.h"
#include "logic/game_run_hooks.h"
#include "logic/screen_keeper.h"
#include "logic/switch_scanner.h"
#include "objects/game_object.h"
#include "platform/device.h"
#include "platform/services.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "program/settings.h"
#include "render/frame.h"
#include "sound/sound_state.h"
#include "util/text.h"

namespace pimbrook {

GameLogicLayer::GameLogicLayer() = default;

// Release guards itself, so a layer released earlier is not released twice.
GameLogicLayer::~GameLogicLayer() {
  if (m_bInitialized) Release();
}

void GameLogicLayer::Initialize(std::int32_t surface) {
  m_bInitialized = true;
  ShowSystemPointer(false);
  m_hSurface = surface;
  m_objScreenKeeper = std::make_shared<ScreenKeeper>();
  const std::shared_ptr<ScreenKeeper> keeper = m_objScreenKeeper;
  // weak_from_this().lock() is empty unless the layer is owned by a shared_ptr, so the keeper gets
  // a null owner for a layer made any other way.
  keeper->InitializeScreenKeeper("\\Info\\screens.txt", weak_from_this().lock(), surface);
  m_help = LoadHelpFlags();
  keeper->LoadGame(kSavedGameFile);
}

void GameLogicLayer::TurnOn() {
  // Holds the layer alive until the call returns.
  auto self = weak_from_this().lock();
  const std::shared_ptr<ScreenKeeper> keeper = m_objScreenKeeper;
  if (!keeper) return;
  m_objCurrentScreen = keeper->GetScreen("introscreen");
  if (m_objCurrentScreen) TraceScreen(m_objCurrentScreen->ObjectName);

  m_objMusic = std::make_shared<SoundState>();
  m_objMusic->Initialize(AppFilePath(kMusicFile), false);
  m_objMusic->SetLoopState("loop");
  m_objMusic->PlaySound();
  m_objMusic->SetVolume(-400);

  if (const auto current = m_objCurrentScreen) current->TurnOn();
  m_objToolsScreen = keeper->GetScreen("tools");
  if (const auto tools = m_objToolsScreen) tools->TurnOn();
  // The tools screen is on, but draw leaves it out until this reads "on".
  m_strToolsShown = "off";
  m_strCurrentCursor = "hand";
  m_objCursorsScreen = keeper->GetScreen("cursors");
  const auto cursors = m_objCursorsScreen;
  if (cursors) cursors->TurnOn();

  // The person cursor joins the cursors screen before the hand, and only when personalizing.
  m_objPersonCursor = g_bPersonalize ? FindGlobalObject("personcursor") : nullptr;
  if (cursors && m_objPersonCursor) cursors->AddChildObject(m_objPersonCursor);
  m_objCursor = FindGlobalObject("handcursor");
  if (cursors && m_objCursor) cursors->AddChildObject(m_objCursor);

  // With no timer service there is no draw timer, and the id stays 0, which KillDrawTimer reads as
  // none.
  if (TimerService* timers = Platform().timers)
    m_nDrawTimerID = timers->SetTimer(kDrawIntervalMs, DrawTimerProc);
  SetSwitchAccess(g_eSwitchAccess, g_nScanSeconds);
}

void GameLogicLayer::SetSwitchAccess(SwitchAccess mode, int seconds) {
  // The old scanner goes first: its timer must not outlive it.
  m_objScanner.reset();
  if (mode != SwitchAccess::Off) m_objScanner = std::make_unique<SwitchScanner>(*this, mode, seconds);
}

void GameLogicLayer::KillDrawTimer() {
  // Calling again after the kill does nothing.
  if (m_nDrawTimerID == 0) return;
  if (TimerService* timers = Platform().timers) timers->KillTimer(m_nDrawTimerID);
  m_nDrawTimerID = 0;
}

void GameLogicLayer::TurnOff() {
  auto self = weak_from_this().lock();
  KillDrawTimer();
  m_objScanner.reset();
  ShowSystemPointer(true);
  SaveProgress();
}

void GameLogicLayer::SaveProgress() {
  auto self = weak_from_this().lock();
  const std::shared_ptr<ScreenKeeper> keeper = m_objScreenKeeper;
  // A reset game is not written; the help flags are written either way.
  if (!m_bGameReset && keeper) keeper->SaveGame(kSavedGameFile);
  SaveHelpFlags(m_help);
}

void GameLogicLayer::Release() {
  // A second call returns at once.
  if (m_bIsReleased) return;
  m_bIsReleased = true;
  auto self = weak_from_this().lock();
  const std::shared_ptr<ScreenKeeper> keeper = m_objScreenKeeper;
  // Each member is moved out before its screen turns off, so the layer no longer points at it
  // during TurnOff; the current screen is saved while the keeper still exists.
  if (const auto current = std::move(m_objCurrentScreen)) {
    current->TurnOff();
    if (keeper) keeper->SaveScreen(current);
  }
  if (const auto previous = std::move(m_objPreviousScreen)) previous->TurnOff();
  if (const auto tools = std::move(m_objToolsScreen)) tools->TurnOff();
  if (const auto cursors = std::move(m_objCursorsScreen)) cursors->TurnOff();
  if (const auto cursor = std::move(m_objCursor)) cursor->Release(false);
  m_objPersonCursor.reset();
  g_colAnimationTimers.reset();
  // The keeper goes after every screen is off and the current one is saved.
  if (keeper) keeper->Release();
  m_objScreenKeeper.reset();
  KillDrawTimer();
  m_objScanner.reset();
  m_objMusic.reset();
}

void GameLogicLayer::draw() {
  auto self = weak_from_this().lock();
  // Music restarts every kMusicRestartTicks frames; the count runs even when no frame is drawn.
  if (++m_nTickCount >= kMusicRestartTicks) {
    PlaySound();
    m_nTickCount = 0;
  }
  if (!m_objCurrentScreen) return;
  Device* device = Platform().device;
  if (!device) return;
  // Held: drawing runs effects, and a screen must outlive its own frame.
  const auto current = m_objCurrentScreen;
  // Tools are drawn only while their shown state is "on", case ignored.
  const auto tools = EqualsNoCase(m_strToolsShown, "on") ? m_objToolsScreen : nullptr;
  const auto cursors = m_objCursorsScreen;
  // A resting hand is only left out of this frame: its state and place stay.
  const auto person = m_objPersonCursor;
  const bool heroShown = person && person->Visible;
  // The hand is hidden only when resting, with no visible person cursor and "hand" as the current
  // cursor.
  const auto hidden =
      m_bCursorResting && !heroShown && EqualsNoCase(m_strCurrentCursor, "hand") ? m_objCursor : nullptr;
  const bool wasVisible = hidden && hidden->Visible;
  if (hidden) hidden->Visible = false;
  DrawFrame(*device, current, tools, cursors, m_objScanner.get());
  if (hidden) hidden->Visible = wasVisible;
}

void GameLogicLayer::PlaySound() {
  if (const auto music = m_objMusic) music->PlaySound();
}

void GameLogicLayer::PauseSound() {
  if (const auto music = m_objMusic) music->Pause();
}

}  // namespace pimbrook
