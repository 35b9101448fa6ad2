// Switch access in the options dialog: Off, one switch (the highlight
// moves by itself every 1 to 5 seconds) or two switches. The engine keeps
// the choice in its own settings file, as the desktop's dialog does.
import { engine } from './engine.js';
import { element } from './views.js';

const select = (name, value) => {
  const input = document.querySelector(`input[name="${name}"][value="${value}"]`);
  if (input) input.checked = true;
};
const selected = (name, otherwise) => {
  const input = document.querySelector(`input[name="${name}"]:checked`);
  return input ? Number(input.value) : otherwise;
};

element('game-options').addEventListener('click', () => {
  select('switch-access', engine.optionSwitchAccess());
  select('scan-seconds', engine.optionScanSeconds());
});

// The dialog's OK and its close both keep the choice.
function apply() {
  engine.applySwitchAccess(selected('switch-access', 0), selected('scan-seconds', engine.optionScanSeconds()));
}
element('options-ok').addEventListener('click', apply);
element('options-close').addEventListener('click', apply);
