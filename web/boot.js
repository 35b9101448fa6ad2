// Start-up: the engine and the content fetched with a progress bar, the
// player's files read back, the module started, the sounds decoded behind
// the launcher.
'use strict';

(function (P) {
  const element = P.element;

  function fail(text) {
    element('loading').classList.add('hidden');
    P.showMessage(text, 'Pimbrook');
  }

  function describeBytes(bytes) {
    return bytes >= 1024 * 1024 ? (bytes / 1024 / 1024).toFixed(1) + ' MB' : Math.round(bytes / 1024) + ' KB';
  }

  // Fetches every file, reporting the bytes received of all of them.
  async function fetchAll(names) {
    const responses = await Promise.all(names.map((name) => fetch(name).then((response) => {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      return response;
    })));
    const total = responses.reduce((sum, r) => sum + Number(r.headers.get('Content-Length') || 0), 0);
    let received = 0;
    const progress = () => {
      const shown = total > 0 ? Math.min(100, (received * 100) / total) : 0;
      element('loading-bar').style.width = shown + '%';
      element('loading').querySelector('.bar').setAttribute('aria-valuenow', String(Math.round(shown)));
      element('loading-text').textContent = total > 0
        ? 'Loading… ' + describeBytes(received) + ' of ' + describeBytes(total)
        : 'Loading… ' + describeBytes(received);
    };
    progress();
    return Promise.all(responses.map(async (response) => {
      if (!response.body) {
        const bytes = new Uint8Array(await response.arrayBuffer());
        received += bytes.length;
        progress();
        return bytes;
      }
      const reader = response.body.getReader();
      const parts = [];
      let length = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        length += value.length;
        received += value.length;
        progress();
      }
      const bytes = new Uint8Array(length);
      let at = 0;
      for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
      }
      return bytes;
    }));
  }

  function loadScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = source;
      script.onload = resolve;
      script.onerror = () => reject(new Error(source + ' could not be loaded'));
      document.body.appendChild(script);
    });
  }

  function bindEngine() {
    const call = (name) => Module['_pimbrook_' + name];
    const text = (name) => () => Module.UTF8ToString(call(name)());
    P.engine = {
      load: call('load'),
      chooseSafeMode: call('choose_safe_mode'),
      start: call('start'),
      end: call('end'),
      advance: call('advance'),
      frame: call('frame'),
      pointerMove: call('pointer_move'),
      pointerDown: call('pointer_down'),
      keyEscape: call('key_escape'),
      pageHidden: call('page_hidden'),
      pageShown: call('page_shown'),
      running: call('running'),
      optionDifficulty: call('option_difficulty'),
      optionPhoto: call('option_photo'),
      optionColorDepth: call('option_color_depth'),
      applyOptions: call('apply_options'),
      asksAgeGroup: call('asks_age_group'),
      applyAgeGroup: call('apply_age_group'),
      productPage: text('product_page'),
      makerHomePage: text('maker_home_page'),
      makerName: text('maker_name'),
      makerWebAddress: text('maker_web_address'),
      supportEmail: text('support_email'),
      wizard: {
        setPicture: call('wizard_set_picture'),
        addPoint: call('wizard_add_point'),
        undoLine: call('wizard_undo_line'),
        resetLines: call('wizard_reset_lines'),
        pointCount: call('wizard_point_count'),
        pointX: call('wizard_point_x'),
        pointY: call('wizard_point_y'),
        cutOut: text('wizard_cut_out'),
        compositePicture: call('wizard_composite_picture'),
        moveHead: call('wizard_move_head'),
        composite: call('wizard_composite'),
        saveComposite: text('wizard_save_composite'),
        done: call('wizard_done'),
      },
    };
  }

  async function load() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      fail('This browser cannot run the game: it has no WebAssembly. A current Chrome, Firefox, Safari or Edge can.');
      return;
    }
    const [wasm, data] = await fetchAll(['pimbrook.wasm', 'game.data']);
    const ready = new Promise((resolve) => {
      window.Module = {
        wasmBinary: wasm,
        getPreloadedPackage: () => data.buffer,
        preRun: [P.mountSaveFolder],
        onRuntimeInitialized: resolve,
        print: (line) => console.log(line),
        printErr: (line) => console.warn(line),
        pimbrookPage: {
          showMessage: P.showMessage,
          openUrl: P.openInNewTab,
          fileChanged: P.fileChanged,
          gameEnded: P.gameEnded,
          soundDuration: P.soundDuration,
          soundStart: P.soundStart,
          soundStop: P.soundStop,
        },
      };
    });
    await loadScript('game-data.js');
    await loadScript('pimbrook.js');
    await ready;
    bindEngine();
    // The sounds decode while the launcher waits; a game waits for them
    // only if it is asked for first.
    P.soundsReady = P.decodeSounds();
    element('loading').classList.add('hidden');
    if (!P.storageWorks) {
      for (const note of document.querySelectorAll('.storage-note')) {
        note.textContent = 'This browser keeps no files for this page (a private window?): the game plays, but its progress is not kept.';
        note.classList.remove('hidden');
      }
    }
    if (!P.audio) P.showMessage('This browser plays no sound: the game plays without it.', 'Pimbrook');
    P.openLauncher(P.engine.load() === 1);
    if (P.manualClock) {
      window.pimbrookTest = {
        advance: P.advanceByHand,
        playing: P.playing,
        audioState: () => (P.audio ? P.audio.state : 'none'),
        savedFile: P.savedFile,
        // The player's files, and one of them as base64.
        savedFiles: () => P.filesBelow(P.SAVE_FOLDER).map((path) => path.slice(P.SAVE_FOLDER.length + 1)),
        savedBytes: (name) => {
          const bytes = Module.FS.readFile(P.SAVE_FOLDER + '/' + name);
          let text = '';
          for (let i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
          return btoa(text);
        },
        view: () => document.body.dataset.view,
      };
    }
    window.pimbrookReadyAt = performance.now();
    window.pimbrookReady = true;
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Offline play is not available:', error));
  }

  load().catch((error) => fail('The game could not be loaded: ' + error.message));
})(window.Pimbrook);
