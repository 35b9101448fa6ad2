// The launcher in the page and its dialogs: Play Game (with the age-group
// question the first time), Order Now, Personalize the Game, Game Options,
// the safe-mode offer after a game that did not end cleanly. What each
// choice does and which settings file it writes is the engine's, as on the
// desktop.
import { engine } from './engine.js';
import { startGame } from './game.js';
import { openOutside } from './grown_up_gate.js';
import { showMessage } from './messages.js';
import { loadProgress, saveProgress } from './progress_file.js';
import { element, showLauncher, showView } from './views.js';
import { showWizard } from './wizard.js';

const checked = (name) => {
  const input = document.querySelector(`input[name="${name}"]:checked`);
  return input ? input.value : null;
};
const check = (name, value) => {
  const input = document.querySelector(`input[name="${name}"][value="${value}"]`);
  if (input) input.checked = true;
};

function play() {
  if (engine.asksAgeGroup()) {
    showView('age-group');
    return;
  }
  startGame();
}

element('play-game').addEventListener('click', play);
element('order-now').addEventListener('click', () => openOutside(engine.productPage()));
element('personalize').addEventListener('click', showWizard);
element('game-options').addEventListener('click', () => {
  // The dialog shows the options as they are; the start-over box keeps
  // whatever it had.
  check('difficulty', String(engine.optionDifficulty()));
  check('photo', String(engine.optionPhoto()));
  check('graphics', String(engine.optionColorDepth()));
  showView('options');
});
for (const link of document.querySelectorAll('.maker-link')) {
  link.addEventListener('click', (event) => {
    event.preventDefault();
    openOutside(engine.makerHomePage());
  });
}

// The options dialog's OK and its close do the same.
function applyOptions() {
  engine.applyOptions(Number(checked('difficulty')), Number(checked('photo')), Number(checked('graphics')),
    element('start-over').checked ? 1 : 0);
  showLauncher();
}
element('options-ok').addEventListener('click', applyOptions);
element('options-close').addEventListener('click', applyOptions);
element('save-progress').addEventListener('click', saveProgress);
element('load-progress').addEventListener('click', () => element('progress-file').click());
element('progress-file').addEventListener('change', (event) => {
  const file = event.target.files[0];
  event.target.value = '';
  if (file) loadProgress(file).catch((error) => showMessage(String(error), 'Pimbrook'));
});

// The age group's OK (or close): stored, and the game starts in this tap.
function applyAgeGroup() {
  const group = checked('age-group');
  engine.applyAgeGroup(group === null ? -1 : Number(group));
  startGame();
}
element('age-group-ok').addEventListener('click', applyAgeGroup);
element('age-group-close').addEventListener('click', applyAgeGroup);

function applySafeMode() {
  engine.chooseSafeMode(checked('game-mode') === 'safe' ? 1 : 0);
  showLauncher();
}
element('safe-mode-ok').addEventListener('click', applySafeMode);
element('safe-mode-close').addEventListener('click', applySafeMode);

// At load: the maker's name and address, and safe mode offered after a
// game that did not end cleanly.
export function openLauncher(offerSafeMode) {
  for (const label of document.querySelectorAll('.maker-name')) label.textContent = engine.makerName();
  for (const label of document.querySelectorAll('.maker-address')) label.textContent = engine.makerWebAddress();
  for (const label of document.querySelectorAll('.support-email')) label.textContent = engine.supportEmail();
  if (offerSafeMode) {
    check('game-mode', 'safe');
    showView('safe-mode');
  } else {
    showLauncher();
  }
}
