// Switch access while the game plays: keys and game pads are the engine's
// switches. Tab or the right arrow moves the highlight on, Shift+Tab or the
// left arrow moves it back, Space or Enter chooses; a pad's A chooses, its
// D-pad and shoulder buttons move. While switch access is off nothing is
// taken, so the keys do what they did before.
import { engine } from './engine.js';
import { isPlaying } from './game.js';

// The engine's switch keys (pimbrook_switch_key).
const MOVE = 0;
const MOVE_BACK = 1;
const CHOOSE = 2;

const switchesOn = () => isPlaying() && engine.optionSwitchAccess() !== 0;

function keySwitch(event) {
  if (event.key === 'Tab') return event.shiftKey ? MOVE_BACK : MOVE;
  if (event.key === 'ArrowRight') return MOVE;
  if (event.key === 'ArrowLeft') return MOVE_BACK;
  if (event.key === ' ' || event.key === 'Enter') return CHOOSE;
  return null;
}

document.addEventListener('keydown', (event) => {
  // A key a control of the page took (the parent's way out) is not a switch.
  const key = event.defaultPrevented ? null : keySwitch(event);
  if (key === null || !switchesOn()) return;
  event.preventDefault();
  // A switch held down repeats; one press is one switch.
  if (!event.repeat) engine.switchKey(key);
});

// The standard pad layout: 0 is A, 4 and 5 the shoulders, 12 to 15 the
// D-pad (up, down, left, right).
const PAD_SWITCHES = [[0, CHOOSE], [4, MOVE_BACK], [5, MOVE], [12, MOVE_BACK], [13, MOVE], [14, MOVE_BACK], [15, MOVE]];
// The buttons each pad held at the last look, so a press counts once.
const held = new Map();
let watching = false;

function watchPads() {
  const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()).filter(Boolean) : [];
  if (pads.length === 0) {
    watching = false;
    held.clear();
    return;
  }
  const on = switchesOn();
  for (const pad of pads) {
    const before = held.get(pad.index) || new Set();
    const now = new Set();
    for (const [button, key] of PAD_SWITCHES) {
      if (!pad.buttons[button] || !pad.buttons[button].pressed) continue;
      now.add(button);
      if (on && !before.has(button)) engine.switchKey(key);
    }
    held.set(pad.index, now);
  }
  requestAnimationFrame(watchPads);
}

// The browser tells of a pad once it is first used; it is read every frame
// from then on, while any pad is there.
window.addEventListener('gamepadconnected', () => {
  if (watching) return;
  watching = true;
  requestAnimationFrame(watchPads);
});
