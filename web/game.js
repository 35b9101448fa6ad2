// The game in the canvas: the frames, the game's time on the browser's
// clock, pointer and key input, and the game put away while the page is
// hidden.
import { engine, runtime } from './engine.js';
import { announceGame } from './game_events.js';
import { resumeSound, silenceAll, suspendSound, wakeSound } from './sound.js';
import { testHook } from './test_hook.js';
import { element, showLauncher, showView } from './views.js';

const GAME_WIDTH = 800;
const GAME_HEIGHT = 600;
// Tests drive the game's time themselves (?manual-clock): the same steps
// give the same frames as the headless player.
export const manualClock = new URLSearchParams(location.search).has('manual-clock');

const canvas = element('game');
const context = canvas.getContext('2d');
let playing = false;
let starting = false;
let putAway = false;
let lastFrameTime = null;

export const isPlaying = () => playing;

function showFrame() {
  const pointer = engine.frame();
  if (!pointer) return;
  const pixels = new Uint8ClampedArray(runtime.HEAPU8.buffer, pointer, GAME_WIDTH * GAME_HEIGHT * 4);
  context.putImageData(new ImageData(pixels, GAME_WIDTH, GAME_HEIGHT), 0, 0);
  if (testHook.firstFrameAt === undefined) testHook.firstFrameAt = performance.now();
}

function step(time) {
  if (!playing) return;
  if (!putAway && !manualClock) {
    const elapsed = lastFrameTime === null ? 0 : time - lastFrameTime;
    lastFrameTime = time;
    if (elapsed > 0 && engine.advance(Math.round(elapsed))) showFrame();
  }
  requestAnimationFrame(step);
}

// Called inside the tap that asks for the game (Play Game, or the age
// group's OK): the game starts as the launcher's Play starts it.
export async function startGame() {
  if (starting || playing) return;
  starting = true;
  announceGame('starting');
  wakeSound();
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  context.clearRect(0, 0, GAME_WIDTH, GAME_HEIGHT);
  showView('game-view');
  starting = false;
  if (!engine.start()) {
    showLauncher();
    return;
  }
  playing = true;
  putAway = false;
  document.body.classList.add('playing');
  lastFrameTime = null;
  requestAnimationFrame(step);
  announceGame('started');
}

// The engine's end of a game (the exit question's yes). Called from inside
// the engine's own call: only note it here, act after it returned.
export function gameEnded() {
  playing = false;
  document.body.classList.remove('playing');
  setTimeout(() => {
    silenceAll();
    context.clearRect(0, 0, GAME_WIDTH, GAME_HEIGHT);
    showLauncher();
    announceGame('ended');
  }, 0);
}

// Tests step the game's time themselves.
export function advanceByHand(ms) {
  let drawn = false;
  for (let left = ms; left > 0; left -= 200) drawn = engine.advance(Math.min(left, 200)) || drawn;
  if (drawn) showFrame();
  return drawn;
}

// ------------------------------------------------------------ input

// Canvas pixels to game pixels, as the desktop window maps: floor, clamp.
function gamePoint(event) {
  const box = canvas.getBoundingClientRect();
  const x = Math.floor(((event.clientX - box.left) * GAME_WIDTH) / box.width);
  const y = Math.floor(((event.clientY - box.top) * GAME_HEIGHT) / box.height);
  return {
    x: Math.min(Math.max(x, 0), GAME_WIDTH - 1),
    y: Math.min(Math.max(y, 0), GAME_HEIGHT - 1),
  };
}

canvas.addEventListener('pointermove', (event) => {
  event.preventDefault();
  if (!playing) return;
  const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
  const point = gamePoint(events.length ? events[events.length - 1] : event);
  engine.pointerMove(point.x, point.y);
});
canvas.addEventListener('pointerdown', (event) => {
  event.preventDefault();
  if (!playing) return;
  // A tap is a move to the point and then a press.
  const point = gamePoint(event);
  engine.pointerMove(point.x, point.y);
  engine.pointerDown(point.x, point.y);
});
for (const type of ['contextmenu', 'selectstart', 'dragstart']) {
  document.addEventListener(type, (event) => {
    if (!(event.target instanceof Element) || !event.target.closest('.scrolls')) event.preventDefault();
  });
}
// No scrolling or zooming by touch, but inside what scrolls (a tall panel
// on a phone, the wizard's picture).
document.addEventListener('touchmove', (event) => {
  if (!(event.target instanceof Element) || !event.target.closest('.scrolls')) event.preventDefault();
}, { passive: false });
document.addEventListener('gesturestart', (event) => event.preventDefault());
document.addEventListener('keydown', (event) => {
  if (event.key === 'Escape' && playing) {
    event.preventDefault();
    engine.keyEscape();
  }
});

// ------------------------------------------------------------ hidden page

function hidePage() {
  if (!engine || putAway) return;
  putAway = true;
  if (playing) engine.pageHidden();
  suspendSound();
}

function showPage() {
  if (!engine || !putAway || document.hidden) return;
  putAway = false;
  if (playing) {
    engine.pageShown();
    resumeSound();
  }
  lastFrameTime = null;
}

document.addEventListener('visibilitychange', () => (document.hidden ? hidePage() : showPage()));
window.addEventListener('pagehide', hidePage);
window.addEventListener('pageshow', showPage);
