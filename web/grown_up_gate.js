// The grown-up's gate: before anything that leaves the page or spends
// money, a sum written in words, answered with digit buttons. A parent
// answers it in a second; a child who cannot read yet cannot. A wrong
// answer closes it. The way out runs inside the tap of the last right
// digit, so the browser still counts it as the player's own gesture.
import { openInNewTab } from './links.js';

const WORDS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];

let gate = null;
let pending = null; // { action, answer, typed, returnFocus }

function build() {
  const box = document.createElement('div');
  box.id = 'grown-up-gate';
  box.className = 'overlay hidden';
  box.setAttribute('role', 'dialog');
  box.setAttribute('aria-modal', 'true');
  box.setAttribute('aria-labelledby', 'gate-title');
  box.setAttribute('aria-describedby', 'gate-question');
  box.innerHTML = `
    <div class="dialog box gate">
      <button class="plain gate-close" type="button" aria-label="Close">✕</button>
      <h2 id="gate-title">For grown-ups</h2>
      <p id="gate-question" class="gate-question"></p>
      <p class="gate-typed" aria-live="polite"><span id="gate-typed"></span></p>
      <div class="gate-digits" role="group" aria-label="Digits"></div>
    </div>`;
  const digits = box.querySelector('.gate-digits');
  for (const digit of [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'plain gate-digit';
    button.textContent = String(digit);
    button.dataset.digit = String(digit);
    button.addEventListener('click', () => typed(String(digit)));
    digits.appendChild(button);
  }
  box.querySelector('.gate-close').addEventListener('click', close);
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      close();
    } else if (/^[0-9]$/.test(event.key)) {
      event.preventDefault();
      typed(event.key);
    } else if (event.key === 'Tab') {
      keepFocusInside(event);
    }
  });
  document.body.appendChild(box);
  return box;
}

function keepFocusInside(event) {
  const focusable = Array.from(gate.querySelectorAll('button'));
  const first = focusable[0];
  const last = focusable[focusable.length - 1];
  if (event.shiftKey && document.activeElement === first) {
    event.preventDefault();
    last.focus();
  } else if (!event.shiftKey && document.activeElement === last) {
    event.preventDefault();
    first.focus();
  }
}

function close() {
  if (!gate) return;
  gate.classList.add('hidden');
  const back = pending && pending.returnFocus;
  pending = null;
  if (back && document.contains(back)) back.focus();
}

// The digits typed so far, and a place for each still to come.
function showTyped() {
  document.getElementById('gate-typed').textContent = pending.typed.padEnd(pending.answer.length, '_');
}

function typed(digit) {
  if (!pending) return;
  pending.typed += digit;
  showTyped();
  if (pending.typed.length < pending.answer.length) return;
  const { action, answer } = pending;
  const right = pending.typed === answer;
  close();
  if (right) action();
}

// Two numbers from two to nine whose sum has two digits: a guess by tapping
// is right once in a hundred.
function newSum() {
  for (;;) {
    const a = 2 + Math.floor(Math.random() * 8);
    const b = 2 + Math.floor(Math.random() * 8);
    if (a + b >= 10) return { a, b };
  }
}

// Asks the gate's question; action runs only after the right answer.
export function askGrownUp(action) {
  if (!gate) gate = build();
  const { a, b } = newSum();
  pending = { action, answer: String(a + b), typed: '', returnFocus: document.activeElement };
  document.getElementById('gate-question').textContent = `What is ${WORDS[a]} plus ${WORDS[b]}?`;
  showTyped();
  gate.classList.remove('hidden');
  gate.querySelector('.gate-digit').focus();
}

// Every way out of the page goes through here.
export const openOutside = (address) => askGrownUp(() => openInNewTab(address));
