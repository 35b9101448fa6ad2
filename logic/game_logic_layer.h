#pragma once
// The top of the object tree and the game's referee: owns the screen
// keeper, knows the current, previous, tools and cursors screens and the
// cursor objects, plays the music, keeps the one-shot help flags and
// handles every message that bubbles up out of the object tree.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logic/help_flags.h"
#include "logic/screen_keeper.h"
#include "objects/message_target.h"
#include "platform/timer_service.h"
#include "program/settings.h"

namespace pimbrook {

class GameObject;
class ScreenKeeper;
class SoundState;
class SwitchScanner;

class GameLogicLayer : public MessageTarget, public std::enable_shared_from_this<GameLogicLayer> {
 public:
  GameLogicLayer();
  ~GameLogicLayer() override;
  GameLogicLayer(const GameLogicLayer&) = delete;
  GameLogicLayer& operator=(const GameLogicLayer&) = delete;

  const std::string ObjectType = "GameLogic";

  // Screens, help flags, saved game. The layer must be held by a
  // shared_ptr: it is the parent of the screens it loads.
  void Initialize(std::int32_t surface);
  // The intro screen, the music, the tools and cursors screens, the cursor
  // objects and the draw timer.
  void TurnOn();
  // Stops the draw timer, saves the game unless it was reset, writes the
  // help flags.
  void TurnOff();
  // What TurnOff writes, without stopping anything: the game (unless it was
  // reset) and the help flags.
  void SaveProgress();
  // Drops the screens, the cursor, the animation timers and the keeper.
  void Release();

  void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender, bool verifyMode,
                     bool isValid) override;

  // Builds the current screen anew from its files (an author changed them)
  // and shows it in place of the old one, which is unloaded; every other
  // part of the game stays. Each object keeps its state by name where the
  // new files still have that state, else starts as on a first entry.
  // Refused for a new content problem (reported, with file and line): the
  // old screen stays on show.
  ScreenRebuild ReloadCurrentScreen();

  // Mouse input: pointer position in game-window pixels.
  void MapMouseCoords(std::int16_t x, std::int16_t y, std::int32_t gscreen = 0);
  void MapMouseClick(std::int16_t x, std::int16_t y, std::int32_t gscreen = 0);

  // Switch access for the rest of the run (TurnOn starts it as the options
  // say); Off ends it. None while off.
  void SetSwitchAccess(SwitchAccess mode, int seconds);
  SwitchScanner* Scanner() const { return m_objScanner.get(); }

  // One tick of the draw timer.
  void draw();

  // A finger has lifted: the plain hand cursor is left out of the frames
  // until the next move or press puts it where that lands. A carried tool
  // and the photo hero are drawn as always. Nothing calls this with a mouse.
  void RestCursor() { m_bCursorResting = true; }
  bool CursorResting() const { return m_bCursorResting; }

  // Resume or pause the music, if there is any.
  void PlaySound();
  void PauseSound();

  // ---- state, for the game window, the renderer and tests
  const std::shared_ptr<GameObject>& CurrentScreen() const { return m_objCurrentScreen; }
  const std::shared_ptr<GameObject>& PreviousScreen() const { return m_objPreviousScreen; }
  const std::shared_ptr<GameObject>& ToolsScreen() const { return m_objToolsScreen; }
  const std::shared_ptr<GameObject>& CursorsScreen() const { return m_objCursorsScreen; }
  const std::shared_ptr<GameObject>& Cursor() const { return m_objCursor; }
  const std::shared_ptr<GameObject>& PersonCursor() const { return m_objPersonCursor; }
  const std::string& CurrentCursor() const { return m_strCurrentCursor; }
  const std::string& PreviousCursor() const { return m_strPreviousCursor; }
  const std::string& ToolsShown() const { return m_strToolsShown; }
  const std::shared_ptr<SoundState>& Music() const { return m_objMusic; }
  TimerId DrawTimerID() const { return m_nDrawTimerID; }
  std::int16_t TickCount() const { return m_nTickCount; }
  bool GameReset() const { return m_bGameReset; }
  bool ExitDialog() const { return m_bExitDialog; }
  bool CursorChanged() const { return m_bCursorChanged; }
  const HelpFlags& Help() const { return m_help; }
  ScreenKeeper* Keeper() const { return m_objScreenKeeper.get(); }

  // The music restarts after this many frames.
  static constexpr std::int16_t kMusicRestartTicks = 3500;
  static constexpr const char* kSavedGameFile = "userdata.txt";
  static constexpr const char* kMusicFile = "\\info\\doodle.wma";

 private:
  // A message the layer sends itself: through the virtual entry, no sender.
  void Send(const std::string& message);
  // Delivers a message to a screen, with no sender.
  static void SendTo(const std::shared_ptr<GameObject>& screen, const std::string& message,
                     bool verifyMode = false, bool isValid = false);
  void ChangeCursor(const std::string& name);
  void HandleTool(const std::vector<std::string>& parts);
  void ToScreen(const std::vector<std::string>& parts);
  void SubgameMessage(const std::string& which);
  void ScreenPrevious();
  void ChangeScreen(const std::string& name);
  void OneShotHelp(const std::string& name);
  void ValueScreen();
  void ExitGame();
  void KillDrawTimer();

  std::shared_ptr<ScreenKeeper> m_objScreenKeeper;
  std::shared_ptr<GameObject> m_objCurrentScreen;
  std::shared_ptr<GameObject> m_objPreviousScreen;
  std::shared_ptr<GameObject> m_objToolsScreen;
  std::shared_ptr<GameObject> m_objCursorsScreen;
  std::string m_strCurrentCursor;
  std::string m_strPreviousCursor;
  std::shared_ptr<GameObject> m_objCursor;
  std::shared_ptr<GameObject> m_objPersonCursor;
  std::string m_strToolsShown = "off";
  std::shared_ptr<SoundState> m_objMusic;
  TimerId m_nDrawTimerID = 0;
  std::int32_t m_hSurface = 0;
  std::int16_t m_nTickCount = 0;
  bool m_bGameReset = false;
  bool m_bExitDialog = false;
  bool m_bCursorChanged = false;
  bool m_bCursorResting = false;
  HelpFlags m_help;
  std::unique_ptr<SwitchScanner> m_objScanner;
  bool m_bInitialized = false;
  bool m_bIsReleased = false;
};

}  // namespace pimbrook
