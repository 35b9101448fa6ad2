// The launcher in the page and its dialogs: Play Game (with the age-group
// question the first time), Order Now, Personalize the Game, Game Options,
// the safe-mode offer after a game that did not end cleanly. What each
// choice does and which settings file it writes is the module's, as on the
// desktop.
'use strict';

(function (P) {
  const element = P.element;
  const checked = (name) => {
    const input = document.querySelector(`input[name="${name}"]:checked`);
    return input ? input.value : null;
  };
  const check = (name, value) => {
    const input = document.querySelector(`input[name="${name}"][value="${value}"]`);
    if (input) input.checked = true;
  };

  P.showLauncher = () => P.showView('launcher');

  function play() {
    if (P.engine.asksAgeGroup()) {
      P.showView('age-group');
      return;
    }
    P.startGame();
  }

  element('play-game').addEventListener('click', play);
  element('order-now').addEventListener('click', () => P.openInNewTab(P.engine.productPage()));
  element('personalize').addEventListener('click', () => P.showWizard());
  element('game-options').addEventListener('click', () => {
    // The dialog shows the options as they are; the start-over box keeps
    // whatever it had.
    check('difficulty', String(P.engine.optionDifficulty()));
    check('photo', String(P.engine.optionPhoto()));
    check('graphics', String(P.engine.optionColorDepth()));
    P.showView('options');
  });
  for (const link of document.querySelectorAll('.maker-link')) {
    link.addEventListener('click', (event) => {
      event.preventDefault();
      P.openInNewTab(P.engine.makerHomePage());
    });
  }

  // The options dialog's OK and its close do the same.
  function applyOptions() {
    P.engine.applyOptions(Number(checked('difficulty')), Number(checked('photo')), Number(checked('graphics')),
      element('start-over').checked ? 1 : 0);
    P.showLauncher();
  }
  element('options-ok').addEventListener('click', applyOptions);
  element('options-close').addEventListener('click', applyOptions);
  element('save-progress').addEventListener('click', P.saveProgress);
  element('load-progress').addEventListener('click', () => element('progress-file').click());
  element('progress-file').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file) P.loadProgress(file).catch((error) => P.showMessage(String(error), 'Pimbrook'));
  });

  // The age group's OK (or close): stored, and the game starts in this tap.
  function applyAgeGroup() {
    const group = checked('age-group');
    P.engine.applyAgeGroup(group === null ? -1 : Number(group));
    P.startGame();
  }
  element('age-group-ok').addEventListener('click', applyAgeGroup);
  element('age-group-close').addEventListener('click', applyAgeGroup);

  function applySafeMode() {
    P.engine.chooseSafeMode(checked('game-mode') === 'safe' ? 1 : 0);
    P.showLauncher();
  }
  element('safe-mode-ok').addEventListener('click', applySafeMode);
  element('safe-mode-close').addEventListener('click', applySafeMode);

  // At load: the maker's name and address, and safe mode offered after a
  // game that did not end cleanly.
  P.openLauncher = (offerSafeMode) => {
    for (const label of document.querySelectorAll('.maker-name')) label.textContent = P.engine.makerName();
    for (const label of document.querySelectorAll('.maker-address')) label.textContent = P.engine.makerWebAddress();
    for (const label of document.querySelectorAll('.support-email')) label.textContent = P.engine.supportEmail();
    if (offerSafeMode) {
      check('game-mode', 'safe');
      P.showView('safe-mode');
    } else {
      P.showLauncher();
    }
  };
})(window.Pimbrook);
