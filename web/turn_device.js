// In portrait, while a game is on screen, a drawn tablet turning on its
// side invites turning the device. It is only a picture: the game goes on
// underneath and every tap passes through it (layout.css shows it).
import { element } from './views.js';

const picture = document.createElement('div');
picture.id = 'turn-device';
picture.setAttribute('role', 'img');
picture.setAttribute('aria-label', 'Turn the device on its side');
picture.innerHTML = `<svg viewBox="0 0 120 120" aria-hidden="true" focusable="false">
  <path class="turn-arrow" d="M26 30 A44 44 0 0 1 94 30" fill="none" stroke-width="5" stroke-linecap="round"/>
  <path class="turn-arrow-head" d="M86 18 L97 32 L80 36 Z"/>
  <g class="turn-tablet">
    <rect x="38" y="34" width="44" height="64" rx="7" stroke-width="4"/>
    <rect x="44" y="41" width="32" height="48" rx="2" class="turn-screen"/>
    <circle cx="60" cy="93" r="2.5" class="turn-button"/>
  </g>
</svg>`;
element('game-view').appendChild(picture);
