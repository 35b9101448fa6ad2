// The grown-up's gate as a test answers it: the sum read from its words,
// typed with its digit buttons, right or deliberately wrong. visit has the
// page and press(selector).
'use strict';

const WORDS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];

async function answerGate(visit, right = true) {
  const question = await visit.page.$eval('#gate-question', (q) => q.textContent);
  const [, a, b] = /What is (\w+) plus (\w+)\?/.exec(question) || [];
  let answer = String(WORDS.indexOf(a) + WORDS.indexOf(b));
  if (!right) answer = answer === '11' ? '12' : '11';
  for (const digit of answer) await visit.press(`#grown-up-gate .gate-digit[data-digit="${digit}"]`);
}

const gateShown = (page) => page.$eval('#grown-up-gate', (g) => !g.classList.contains('hidden')).catch(() => false);

module.exports = { answerGate, gateShown };
