// Full screen for a game in a browser tab, asked for in the tap that
// starts it (the only moment a browser allows it), with the prefixed call
// where that is the only one. Only for a finger's tap: with a mouse and a
// keyboard the page stays a page, so that Esc, which every browser keeps
// for leaving full screen, still asks the game's exit question. Leaving
// full screen by the browser's own gesture leaves the game playing; the end
// of the game leaves it too. An installed app is full screen already and
// is left as it is.
import { onGame } from './game_events.js';
import { lastPointerType } from './last_pointer.js';

let ours = false;

const installed = () => ['fullscreen', 'standalone'].some((mode) => matchMedia(`(display-mode: ${mode})`).matches) ||
  navigator.standalone === true;
const fullScreenElement = () => document.fullscreenElement || document.webkitFullscreenElement || null;

function requestFullScreen() {
  if (lastPointerType() === 'mouse' || installed() || fullScreenElement()) return;
  const root = document.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  if (!request) return;
  ours = true;
  try {
    const asked = request.call(root, { navigationUI: 'hide' });
    if (asked && asked.catch) asked.catch(() => { ours = false; });
  } catch {
    ours = false;
  }
}

function leaveFullScreen() {
  if (!ours) return;
  ours = false;
  if (!fullScreenElement()) return;
  const leave = document.exitFullscreen || document.webkitExitFullscreen;
  if (!leave) return;
  const left = leave.call(document);
  if (left && left.catch) left.catch(() => {});
}

onGame('starting', requestFullScreen);
onGame('ended', leaveFullScreen);
