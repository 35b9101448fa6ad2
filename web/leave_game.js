// The ways out of a game a parent has without a keyboard, both asking the
// game's own exit question as the Esc key does: a small control in the
// page's margin (or, with no margin, the top corner, where it needs a long
// press), and the browser's back button, which during a game asks instead of
// leaving. Once the game has ended, back is the browser's again.
import { engine } from './engine.js';
import { onGame } from './game_events.js';
import { isPlaying } from './game.js';
import { element } from './views.js';

const HOLD_MS = 800;
const SIDE = 48;
const GAME_STATE = 'pimbrook-game';

const askToLeave = () => {
  if (isPlaying()) engine.keyEscape();
};

// ------------------------------------------------------------ back button

// The game gets a history entry of its own; back during play lands on the
// launcher's entry, which puts the game's back and asks.
const inGameEntry = () => history.state && history.state[GAME_STATE] === true;

onGame('started', () => {
  if (!inGameEntry()) history.pushState({ [GAME_STATE]: true }, '');
});
onGame('ended', () => {
  if (inGameEntry()) history.back();
});
window.addEventListener('popstate', () => {
  if (!isPlaying() || inGameEntry()) return;
  history.pushState({ [GAME_STATE]: true }, '');
  askToLeave();
});
// A page reloaded during a game comes back on the game's entry with no
// game: that entry is the launcher's now.
if (inGameEntry()) history.replaceState(null, '');

// The tap that answers the question's yes must not also press the
// launcher's button that is under the finger once the game has gone. No
// click follows a touch on the canvas; and as a browser may still make one
// where the finger lifts, a game that ends under a finger drops the click
// that comes with its lift.
const CLICK_AFTER_LIFT_MS = 400;
let fingerOnGame = null; // the pointerId of a finger pressed on the game, until it lifts
let dropping = false;

function dropClick(event) {
  event.preventDefault();
  event.stopPropagation();
  stopDropping();
}
function stopDropping() {
  dropping = false;
  document.removeEventListener('click', dropClick, true);
}
element('game').addEventListener('touchend', (event) => event.preventDefault(), { passive: false });
element('game').addEventListener('pointerdown', (event) => {
  if (event.pointerType === 'touch') fingerOnGame = event.pointerId;
});
for (const type of ['pointerup', 'pointercancel']) {
  window.addEventListener(type, (event) => {
    if (event.pointerId !== fingerOnGame) return;
    fingerOnGame = null;
    if (dropping) setTimeout(stopDropping, CLICK_AFTER_LIFT_MS);
  }, true);
}
onGame('ended', () => {
  if (fingerOnGame === null || dropping) return;
  dropping = true;
  document.addEventListener('click', dropClick, true);
});

// ------------------------------------------------------------ the control

const canvas = element('game');
const control = document.createElement('button');
control.id = 'leave-game';
control.type = 'button';
control.setAttribute('aria-label', 'Leave the game (press and hold)');
control.innerHTML = `<svg viewBox="0 0 48 48" aria-hidden="true" focusable="false">
  <circle class="ring" cx="24" cy="24" r="20"/>
  <path d="M19 14h-4v20h4M22 24h13M30 19l5 5-5 5" fill="none" stroke="currentColor" stroke-width="3"
        stroke-linecap="round" stroke-linejoin="round"/></svg>`;
element('game-view').appendChild(control);

// In the widest margin beside or below the picture; on the picture's top
// corner when there is none (then a short tap there is the game's).
function place() {
  const box = canvas.getBoundingClientRect();
  const right = innerWidth - box.right;
  const below = innerHeight - box.bottom;
  let onPicture = false;
  if (right >= SIDE + 8) {
    control.style.left = (box.right + (right - SIDE) / 2) + 'px';
    control.style.top = (box.top + 8) + 'px';
  } else if (below >= SIDE + 8) {
    control.style.left = (box.right - SIDE - 8) + 'px';
    control.style.top = (box.bottom + (below - SIDE) / 2) + 'px';
  } else {
    control.style.left = (box.right - SIDE - 4) + 'px';
    control.style.top = (box.top + 4) + 'px';
    onPicture = true;
  }
  control.classList.toggle('on-picture', onPicture);
}
window.addEventListener('resize', place);
onGame('started', place);

let hold = null; // { timer, event }

function release(forward) {
  if (!hold) return;
  clearTimeout(hold.timer);
  control.classList.remove('holding');
  const pressed = hold.event;
  hold = null;
  // On the picture a short tap is the child's, as if the control were not there.
  if (forward && control.classList.contains('on-picture')) {
    for (const type of ['pointerdown', 'pointerup']) {
      canvas.dispatchEvent(new PointerEvent(type, {
        bubbles: true, cancelable: true, clientX: pressed.clientX, clientY: pressed.clientY,
        pointerId: pressed.pointerId, pointerType: pressed.pointerType, isPrimary: true,
      }));
    }
  }
}

control.addEventListener('pointerdown', (event) => {
  event.preventDefault();
  if (hold) return;
  control.setPointerCapture(event.pointerId);
  control.classList.add('holding');
  hold = {
    event,
    timer: setTimeout(() => {
      hold = null;
      control.classList.remove('holding');
      askToLeave();
    }, HOLD_MS),
  };
});
control.addEventListener('pointerup', () => release(true));
control.addEventListener('pointercancel', () => release(false));
control.addEventListener('contextmenu', (event) => event.preventDefault());
// From the keyboard (Enter or Space) it asks at once. (Its click, which a
// finger's press also makes, does nothing.)
control.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter' && event.key !== ' ') return;
  event.preventDefault();
  askToLeave();
});
