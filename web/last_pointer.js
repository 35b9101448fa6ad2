// What the player last pressed with anywhere on the page: 'mouse', 'touch'
// or 'pen' (a key press leaves it as it was).
let last = 'mouse';

window.addEventListener('pointerdown', (event) => {
  last = event.pointerType || 'mouse';
}, true);

export const lastPointerType = () => last;
