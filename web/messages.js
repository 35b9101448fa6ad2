// The engine's boxes only inform: a modal of the page, closed with a tap,
// while the game goes on behind it. Boxes asked for while one is shown wait
// their turn. The page's own questions have a box of their own.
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

// Every text shown, for the tests.
export const shownMessages = [];

export function showMessage(text, title) {
  shownMessages.push(text);
  waiting.push({ text, title: title || 'Pimbrook' });
  showNext();
}

element('message-ok').addEventListener('click', () => {
  element('message').classList.add('hidden');
  showNext();
});

// A question of the page's own (the engine asks none): resolves true for the
// first answer. A new question answers an open one with no.
let answerQuestion = null;

export function ask(text, title, yes, no) {
  return new Promise((resolve) => {
    if (answerQuestion) answerQuestion(false);
    element('question-title').textContent = title || 'Pimbrook';
    element('question-text').textContent = text;
    element('question-yes').textContent = yes;
    element('question-no').textContent = no;
    answerQuestion = (answer) => {
      answerQuestion = null;
      element('question').classList.add('hidden');
      resolve(answer);
    };
    element('question').classList.remove('hidden');
    element('question-yes').focus();
  });
}

element('question-yes').addEventListener('click', () => answerQuestion && answerQuestion(true));
element('question-no').addEventListener('click', () => answerQuestion && answerQuestion(false));
