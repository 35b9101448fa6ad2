// What every part of the page shares: element look-up, the views (one
// shown at a time), the boxes, and the engine's calls once the module is up.
'use strict';

window.Pimbrook = (function () {
  const P = {};
  P.GAME_WIDTH = 800;
  P.GAME_HEIGHT = 600;
  P.PROGRAM_FOLDER = '/game';
  P.SAVE_FOLDER = '/save';
  P.element = (id) => document.getElementById(id);
  P.engine = null;
  // Tests drive the game's time themselves (?manual-clock): the same steps
  // give the same frames as the headless player.
  P.manualClock = new URLSearchParams(location.search).has('manual-clock');

  // ------------------------------------------------------------ views

  P.showView = (id) => {
    for (const view of document.querySelectorAll('.view')) view.classList.toggle('hidden', view.id !== id);
    document.body.dataset.view = id;
  };

  // ------------------------------------------------------------ boxes

  // The engine's boxes only inform: a modal of the page, closed with a tap,
  // while the game goes on behind it.
  const messages = [];
  function showNextMessage() {
    const box = P.element('message');
    if (!box.classList.contains('hidden') || messages.length === 0) return;
    const { text, title } = messages.shift();
    P.element('message-title').textContent = title;
    P.element('message-text').textContent = text;
    box.classList.remove('hidden');
    P.element('message-ok').focus();
  }
  P.showMessage = (text, title) => {
    messages.push({ text, title: title || 'Pimbrook' });
    showNextMessage();
  };
  P.element('message-ok').addEventListener('click', () => {
    P.element('message').classList.add('hidden');
    showNextMessage();
  });

  P.openInNewTab = (address) => window.open(address, '_blank', 'noopener');

  // ------------------------------------------------------------ files of the module

  P.filesBelow = (folder) => {
    const FS = Module.FS;
    const found = [];
    const walk = (path) => {
      for (const name of FS.readdir(path)) {
        if (name === '.' || name === '..') continue;
        const full = path + '/' + name;
        const mode = FS.stat(full).mode;
        if (FS.isDir(mode)) walk(full);
        else if (FS.isFile(mode)) found.push(full);
      }
    };
    walk(folder);
    return found;
  };

  // Temporary files of a write in progress are never part of the progress.
  P.isTemporary = (name) => /(^|\/)\.[^/]*\.tmp-/.test(name);

  // A stored name must stay inside the player's folder: plain relative paths.
  P.safeRelativePath = (name) => {
    if (typeof name !== 'string' || name.length === 0 || name.length > 255) return false;
    if (!/^[A-Za-z0-9 _.\-()/]+$/.test(name) || name.startsWith('/')) return false;
    return name.split('/').every((part) => part !== '' && part !== '.' && part !== '..');
  };

  return P;
})();
