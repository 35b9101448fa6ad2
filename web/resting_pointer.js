// The game's drawn pointer on a touch screen: when a finger lifts, the hand
// is no longer drawn where no finger is, until the next touch puts it where
// that lands; a carried tool and the photo hero stay (the engine decides).
// A game started by a finger starts with it hidden too. With a mouse
// nothing here happens and the frames are the desktop's.
import { engine } from './engine.js';
import { onGame } from './game_events.js';
import { isPlaying } from './game.js';
import { lastPointerType } from './last_pointer.js';
import { element } from './views.js';

const canvas = element('game');

function lifted(event) {
  if (event.pointerType === 'touch' && event.isPrimary && isPlaying()) engine.pointerLifted();
}
canvas.addEventListener('pointerup', lifted);
canvas.addEventListener('pointercancel', lifted);

onGame('started', () => {
  if (lastPointerType() === 'touch') engine.pointerLifted();
});
