#pragma once
// What the game window's input does. Everything waits for the logic layer:
// input that arrives before start-up has made it, or after shutdown has
// dropped it, does nothing.

namespace pimbrook {

// With one switch, the pointer is the scanner's: a press anywhere chooses
// and moves are ignored.
void GameMouseDown(int x, int y);
void GameMouseMove(int x, int y);
// The switch keys (Tab or Right: Move; Shift+Tab or Left: MoveBack; Space
// or Enter: Choose). Nothing while switch access is off.
enum class SwitchKey { Move, MoveBack, Choose };
void GameSwitchKey(SwitchKey key);
// The Esc key: the exit question.
void GameKeyEscape();
// A finger lifted from the screen: the plain hand cursor is not drawn until
// the next move or press (never called for a mouse).
void GamePointerLifted();
// Closing the window ends the game in order.
void GameWindowClosed();
// A minimised game stands still and silent: its timers and sounds pause,
// and go on where they were when the window is shown again.
void GameWindowMinimised(bool minimised);

}  // namespace pimbrook
