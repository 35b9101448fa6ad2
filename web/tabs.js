// One game at a time in a browser profile, as on the desktop: the tab that
// holds the game's lock (Web Locks) plays and keeps the player's files; a
// tab opened beside it says so in the page's box and offers to play there
// instead. Then the first tab ends its game in order (saving first), stores
// its files and gives the lock up (told over a BroadcastChannel), and the
// second starts afresh with what was saved.
import { engine } from './engine.js';
import { ask } from './messages.js';
import { filesStored } from './storage.js';

const LOCK = 'pimbrook-game';
const ELSEWHERE = 'The game is open in another tab of this browser. It plays in one tab at a time, so that ' +
  'neither replaces the other\'s progress.';
const locks = navigator.locks;
const channel = 'BroadcastChannel' in window ? new BroadcastChannel(LOCK) : null;
let owner = true;
let giveUp = null;

export const ownsGame = () => owner;

// Holds the lock until giveUp() once it is free (or not at all when it is
// taken and onlyIfFree); resolves whether it was got.
function takeLock(onlyIfFree) {
  return new Promise((resolve) => {
    locks.request(LOCK, onlyIfFree ? { ifAvailable: true } : {}, (lock) => {
      if (!lock) {
        resolve(false);
        return undefined;
      }
      resolve(true);
      return new Promise((release) => {
        giveUp = release;
      });
    }).catch((error) => {
      console.warn('The game cannot tell whether another tab plays it:', error);
      resolve(true);
    });
  });
}

// Before the player's files are read: whether this tab is the game's.
export async function claimGame() {
  owner = locks ? await takeLock(true) : true;
  return owner;
}

async function playHere() {
  if (channel) channel.postMessage({ type: 'play-here' });
  // The other tab saves, then lets go; this one starts afresh with its files.
  await takeLock(false);
  location.reload();
}

function offer(text) {
  ask(text, 'Pimbrook', 'Play here instead', 'Keep playing in the other tab').then((here) => {
    if (here) playHere();
  });
}

// After start-up: a tab that is not the game's says so.
export function sayWhereTheGameIs() {
  if (!owner) offer(ELSEWHERE);
}

async function handOver() {
  if (!owner || !giveUp) return;
  try {
    // An orderly end saves the game; it is stored before the lock goes.
    if (engine && engine.running()) engine.end();
    await filesStored();
  } finally {
    owner = false;
    giveUp();
    giveUp = null;
  }
  offer('The game is now played in another tab of this browser.');
}

if (channel) {
  channel.onmessage = (event) => {
    if (event.data && event.data.type === 'play-here') handOver();
  };
}

// While another tab plays, nothing here starts a game or changes the
// player's files: every control but the boxes asks again.
document.addEventListener('click', (event) => {
  if (owner || !(event.target instanceof Element)) return;
  if (event.target.closest('#question, #message')) return;
  if (!event.target.closest('button, input, label, a, canvas')) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  offer(ELSEWHERE);
}, true);
