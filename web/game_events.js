// When a game is asked for, is up and has ended: the parts of the page that
// act around a game (full screen, the back button, the parent's control,
// the resting pointer) listen here, so game.js need not know them.
//   starting  inside the tap that asks for the game, before anything waits
//   started   the engine has started the game
//   ended     the game has ended and the launcher is back
const listeners = { starting: [], started: [], ended: [] };

export function onGame(stage, listener) {
  listeners[stage].push(listener);
}

export function announceGame(stage) {
  for (const listener of listeners[stage]) {
    try {
      listener();
    } catch (error) {
      console.error(error);
    }
  }
}
