// The engine's boxes only inform: a modal of the page, closed with a tap,
// while the game goes on behind it. Boxes asked for while one is shown wait
// their turn.
import { element } from './views.js';

const waiting = [];

function showNext() {
  const box = element('message');
  if (!box.classList.contains('hidden') || waiting.length === 0) return;
  const { text, title } = waiting.shift();
  element('message-title').textContent = title;
  element('message-text').textContent = text;
  box.classList.remove('hidden');
  element('message-ok').focus();
}

export function showMessage(text, title) {
  waiting.push({ text, title: title || 'Pimbrook' });
  showNext();
}

element('message-ok').addEventListener('click', () => {
  element('message').classList.add('hidden');
  showNext();
});
