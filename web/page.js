// The game's page: loads the engine and the content with a progress bar,
// keeps the player's files in the browser (IndexedDB), shows the game's
// frames in the canvas, passes pointer and key input, plays the sounds, and
// puts the game away while the page is hidden.
'use strict';

(function () {
  const GAME_WIDTH = 800;
  const GAME_HEIGHT = 600;
  const PROGRAM_FOLDER = '/game';
  const SAVE_FOLDER = '/save';
  const PROGRESS_FORMAT = 'pimbrook-progress';
  const PROGRESS_LIMIT_BYTES = 32 * 1024 * 1024;

  const element = (id) => document.getElementById(id);
  // Temporary files of a write in progress are never part of the progress.
  const isTemporary = (name) => /(^|\/)\.[^/]*\.tmp-/.test(name);
  const canvas = element('game');
  const context = canvas.getContext('2d');

  let engine = null;       // the module's exported calls
  let audio = null;        // the AudioContext, made on load, running after the first tap
  const sounds = new Map(); // file path -> AudioBuffer
  const voices = new Map(); // voice id -> its nodes
  let storageWorks = true;
  let playing = false;
  let lastFrameTime = null;
  let putAway = false;
  let soundsReady = Promise.resolve();
  // Tests drive the game's time themselves (?manual-clock): the same steps
  // give the same frames as the headless player.
  const manualClock = new URLSearchParams(location.search).has('manual-clock');

  // ---------------------------------------------------------------- boxes

  const messages = [];
  function showNextMessage() {
    const box = element('message');
    if (!box.classList.contains('hidden') || messages.length === 0) return;
    const { text, title } = messages.shift();
    element('message-title').textContent = title;
    element('message-text').textContent = text;
    box.classList.remove('hidden');
    element('message-ok').focus();
  }
  function showMessage(text, title) {
    messages.push({ text, title: title || 'Pimbrook' });
    showNextMessage();
  }
  element('message-ok').addEventListener('click', () => {
    element('message').classList.add('hidden');
    showNextMessage();
  });

  function fail(text) {
    element('loading').classList.add('hidden');
    showMessage(text, 'Pimbrook');
  }

  // -------------------------------------------------------------- loading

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

  // ---------------------------------------------------------------- files

  // The player's files live in /save and are kept in IndexedDB, one record
  // a file. They are read before the game starts. Each file the game has
  // finished writing (renamed into place) is stored at once, in a
  // transaction of its own, so a record is always a whole file, and a write
  // made while the page is being closed still reaches the database.
  const DATABASE = 'pimbrook';
  const FILES = 'files';
  let database = null;
  let pendingStores = 0;
  const storeWaiters = [];

  function openDatabase() {
    return new Promise((resolve, reject) => {
      if (!window.indexedDB) {
        reject(new Error('no IndexedDB'));
        return;
      }
      const request = indexedDB.open(DATABASE, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(FILES);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new Error('the database is blocked'));
    });
  }

  function readStoredFiles() {
    return new Promise((resolve, reject) => {
      const found = [];
      const cursor = database.transaction(FILES, 'readonly').objectStore(FILES).openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) {
          resolve(found);
          return;
        }
        found.push({ name: String(at.key), bytes: new Uint8Array(at.value) });
        at.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    });
  }

  function writeIntoSaveFolder(name, bytes) {
    const FS = Module.FS;
    let folder = SAVE_FOLDER;
    for (const part of name.split('/').slice(0, -1)) {
      folder += '/' + part;
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    }
    FS.writeFile(SAVE_FOLDER + '/' + name, bytes);
  }

  function storeSettled() {
    if (pendingStores === 0) storeWaiters.splice(0).forEach((done) => done());
  }

  // Runs change(store) in one read-write transaction.
  function changeStore(change) {
    if (!database) return;
    pendingStores += 1;
    const transaction = database.transaction(FILES, 'readwrite');
    transaction.oncomplete = transaction.onerror = transaction.onabort = () => {
      if (transaction.error) console.warn('The progress could not be stored:', transaction.error);
      pendingStores -= 1;
      storeSettled();
    };
    change(transaction.objectStore(FILES));
  }

  function fileChanged(path) {
    if (!path.startsWith(SAVE_FOLDER + '/')) return;
    const name = path.slice(SAVE_FOLDER.length + 1);
    if (isTemporary(name) || !safeRelativePath(name)) return;
    const FS = Module.FS;
    const there = FS.analyzePath(path);
    const bytes = there.exists && FS.isFile(there.object.mode) ? FS.readFile(path) : null;
    changeStore((files) => (bytes ? files.put(bytes, name) : files.delete(name)));
  }

  // Resolves once every store asked for so far is done.
  function filesStored() {
    return new Promise((resolve) => {
      storeWaiters.push(resolve);
      storeSettled();
    });
  }

  // Before the game starts: the stored files into /save.
  function mountSaveFolder() {
    Module.FS.mkdir(SAVE_FOLDER);
    Module.addRunDependency('pimbrook-save');
    openDatabase()
      .then((opened) => {
        database = opened;
        return readStoredFiles();
      })
      .then((files) => {
        for (const { name, bytes } of files) {
          if (safeRelativePath(name)) writeIntoSaveFolder(name, bytes);
        }
      })
      .catch((error) => {
        storageWorks = false;
        database = null;
        console.warn('The browser keeps no files for this page:', error);
      })
      .finally(() => Module.removeRunDependency('pimbrook-save'));
  }

  function filesBelow(folder) {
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
  }

  // ---------------------------------------------------------------- sound

  async function decodeSounds() {
    const names = filesBelow(PROGRAM_FOLDER).filter((path) => /\.wma$/i.test(path));
    await Promise.all(names.map(async (path) => {
      const bytes = Module.FS.readFile(path);
      try {
        const buffer = await audio.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
        sounds.set(path, buffer);
      } catch (error) {
        console.warn('A sound this browser cannot decode:', path);
      }
    }));
  }

  function soundDuration(path) {
    const buffer = sounds.get(path);
    return buffer ? buffer.duration : -1;
  }

  function soundStop(voice) {
    const nodes = voices.get(voice);
    if (!nodes) return;
    voices.delete(voice);
    nodes.source.onended = null;
    try {
      nodes.source.stop();
    } catch (error) {
      // Never started: nothing to stop.
    }
    nodes.output.disconnect();
  }

  // Each voice: source -> two channels -> a gain for each -> the speakers.
  function soundStart(voice, path, offset, rate, leftGain, rightGain) {
    soundStop(voice);
    const buffer = sounds.get(path);
    if (!buffer || !audio) return;
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.playbackRate.value = rate;
    const stereo = audio.createGain();
    stereo.channelCount = 2;
    stereo.channelCountMode = 'explicit';
    stereo.channelInterpretation = 'speakers';
    const split = audio.createChannelSplitter(2);
    const merge = audio.createChannelMerger(2);
    const left = audio.createGain();
    const right = audio.createGain();
    left.gain.value = leftGain;
    right.gain.value = rightGain;
    source.connect(stereo);
    stereo.connect(split);
    split.connect(left, 0);
    split.connect(right, 1);
    left.connect(merge, 0, 0);
    right.connect(merge, 0, 1);
    merge.connect(audio.destination);
    source.onended = () => {
      if (voices.get(voice) && voices.get(voice).source === source) {
        voices.delete(voice);
        merge.disconnect();
      }
    };
    voices.set(voice, { source, output: merge });
    source.start(0, Math.max(0, Math.min(offset, buffer.duration)));
  }

  function silenceAll() {
    for (const voice of Array.from(voices.keys())) soundStop(voice);
  }

  // ---------------------------------------------------------------- frames

  function showFrame() {
    const pointer = engine.frame();
    if (!pointer) return;
    const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, pointer, GAME_WIDTH * GAME_HEIGHT * 4);
    context.putImageData(new ImageData(pixels, GAME_WIDTH, GAME_HEIGHT), 0, 0);
    if (window.pimbrookFirstFrameAt === undefined) window.pimbrookFirstFrameAt = performance.now();
  }

  function step(time) {
    if (!playing) return;
    if (!putAway && !manualClock) {
      const elapsed = lastFrameTime === null ? 0 : time - lastFrameTime;
      lastFrameTime = time;
      if (elapsed > 0 && engine.advance(Math.round(elapsed))) showFrame();
    }
    if (playing) requestAnimationFrame(step);
  }

  // ---------------------------------------------------------------- input

  // Canvas pixels to game pixels, as the desktop window maps: floor, clamp.
  function gamePoint(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * GAME_WIDTH) / box.width);
    const y = Math.floor(((event.clientY - box.top) * GAME_HEIGHT) / box.height);
    return {
      x: Math.min(Math.max(x, 0), GAME_WIDTH - 1),
      y: Math.min(Math.max(y, 0), GAME_HEIGHT - 1),
    };
  }

  canvas.addEventListener('pointermove', (event) => {
    event.preventDefault();
    if (!playing) return;
    const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    const last = events.length ? events[events.length - 1] : event;
    const point = gamePoint(last);
    engine.pointerMove(point.x, point.y);
  });
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (!playing) return;
    // A tap is a move to the point and then a press.
    const point = gamePoint(event);
    engine.pointerMove(point.x, point.y);
    engine.pointerDown(point.x, point.y);
  });
  for (const type of ['contextmenu', 'selectstart', 'dragstart']) {
    document.addEventListener(type, (event) => event.preventDefault());
  }
  // No scrolling or zooming by touch, but inside a panel that is taller
  // than a phone's screen.
  document.addEventListener('touchmove', (event) => {
    if (!(event.target instanceof Element) || !event.target.closest('.panel')) event.preventDefault();
  }, { passive: false });
  document.addEventListener('gesturestart', (event) => event.preventDefault());
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && playing) {
      event.preventDefault();
      engine.keyEscape();
    }
  });

  // ---------------------------------------------------------------- the game's life

  function showStart() {
    element('start').classList.remove('hidden');
    element('start-button').focus();
  }

  let starting = false;
  async function startGame() {
    if (starting || playing) return;
    starting = true;
    element('start').classList.add('hidden');
    // Sound may start only inside the tap.
    if (navigator.audioSession) {
      try {
        navigator.audioSession.type = 'playback';
      } catch (error) {
        // Older Safari: the silent switch may mute the game.
      }
    }
    if (audio && audio.state !== 'running') audio.resume();
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    await soundsReady;
    starting = false;
    if (!engine.start()) {
      showStart();
      return;
    }
    playing = true;
    putAway = false;
    document.body.classList.add('playing');
    lastFrameTime = null;
    requestAnimationFrame(step);
  }

  function gameEnded() {
    // Called from inside the engine's own call: only note it here.
    playing = false;
    document.body.classList.remove('playing');
    setTimeout(() => {
      silenceAll();
      // The last frame (the exit question) must not stay behind the button.
      context.clearRect(0, 0, GAME_WIDTH, GAME_HEIGHT);
      showStart();
    }, 0);
  }

  function hidePage() {
    if (!engine || putAway) return;
    putAway = true;
    if (playing) engine.pageHidden();
    if (audio && audio.state === 'running') audio.suspend();
  }

  function showPage() {
    if (!engine || !putAway || document.hidden) return;
    putAway = false;
    if (playing) {
      engine.pageShown();
      if (audio) audio.resume();
    }
    lastFrameTime = null;
  }

  document.addEventListener('visibilitychange', () => (document.hidden ? hidePage() : showPage()));
  window.addEventListener('pagehide', hidePage);
  window.addEventListener('pageshow', showPage);

  element('start-button').addEventListener('click', startGame);

  element('safe-mode-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const safe = new FormData(event.target).get('mode') === 'safe';
    engine.chooseSafeMode(safe ? 1 : 0);
    element('safe-mode').classList.add('hidden');
    showStart();
  });

  // ---------------------------------------------------------------- progress files

  function toBase64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function fromBase64(text) {
    const raw = atob(text);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  // A stored name must stay inside the save folder: plain relative paths only.
  function safeRelativePath(name) {
    if (typeof name !== 'string' || name.length === 0 || name.length > 255) return false;
    if (!/^[A-Za-z0-9 _.\-()/]+$/.test(name) || name.startsWith('/')) return false;
    return name.split('/').every((part) => part !== '' && part !== '.' && part !== '..');
  }

  function saveProgress() {
    const files = {};
    for (const path of filesBelow(SAVE_FOLDER)) {
      const name = path.slice(SAVE_FOLDER.length + 1);
      if (!isTemporary(name)) files[name] = toBase64(Module.FS.readFile(path));
    }
    const text = JSON.stringify({ format: PROGRESS_FORMAT, version: 1, saved: new Date().toISOString(), files });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    link.download = 'pimbrook-progress.json';
    document.body.appendChild(link);
    link.click();
    setTimeout(() => {
      URL.revokeObjectURL(link.href);
      link.remove();
    }, 1000);
  }

  function readProgress(text) {
    let data;
    try {
      data = JSON.parse(text);
    } catch (error) {
      return 'The file is not a progress file of Pimbrook.';
    }
    if (!data || data.format !== PROGRESS_FORMAT || data.version !== 1 || typeof data.files !== 'object' || !data.files) {
      return 'The file is not a progress file of Pimbrook.';
    }
    const files = [];
    let total = 0;
    for (const [name, encoded] of Object.entries(data.files)) {
      if (!safeRelativePath(name) || typeof encoded !== 'string') return 'The progress file names a file it may not: ' + String(name);
      let bytes;
      try {
        bytes = fromBase64(encoded);
      } catch (error) {
        return 'The progress file is damaged at ' + name + '.';
      }
      total += bytes.length;
      if (total > PROGRESS_LIMIT_BYTES) return 'The progress file is too large.';
      files.push({ name, bytes });
    }
    return files;
  }

  async function loadProgress(file) {
    const files = readProgress(await file.text());
    if (typeof files === 'string') {
      showMessage(files + ' Nothing was changed.', 'Pimbrook');
      return;
    }
    // A running game would save over what is loaded: end it first.
    if (playing) engine.end();
    const FS = Module.FS;
    for (const path of filesBelow(SAVE_FOLDER)) FS.unlink(path);
    for (const { name, bytes } of files) writeIntoSaveFolder(name, bytes);
    changeStore((stored) => {
      stored.clear();
      for (const { name, bytes } of files) stored.put(bytes, name);
    });
    await filesStored();
    location.reload();
  }

  element('menu-button').addEventListener('click', () => element('menu').classList.remove('hidden'));
  element('menu-close').addEventListener('click', () => element('menu').classList.add('hidden'));
  element('save-progress').addEventListener('click', saveProgress);
  element('load-progress').addEventListener('click', () => element('progress-file').click());
  element('progress-file').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file) loadProgress(file).catch((error) => showMessage(String(error), 'Pimbrook'));
  });

  // ---------------------------------------------------------------- start-up

  async function load() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      fail('This browser cannot run the game: it has no WebAssembly. A current Chrome, Firefox, Safari or Edge can.');
      return;
    }
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (AudioContextType) audio = new AudioContextType();
    const [wasm, data] = await fetchAll(['pimbrook.wasm', 'game.data']);
    const ready = new Promise((resolve) => {
      window.Module = {
        wasmBinary: wasm,
        getPreloadedPackage: () => data.buffer,
        preRun: [mountSaveFolder],
        onRuntimeInitialized: resolve,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        pimbrookPage: {
          showMessage,
          openUrl: (address) => window.open(address, '_blank', 'noopener'),
          fileChanged,
          gameEnded,
          soundDuration,
          soundStart,
          soundStop,
        },
      };
    });
    await loadScript('game-data.js');
    await loadScript('pimbrook.js');
    await ready;
    engine = {
      load: Module._pimbrook_load,
      chooseSafeMode: Module._pimbrook_choose_safe_mode,
      start: Module._pimbrook_start,
      end: Module._pimbrook_end,
      advance: Module._pimbrook_advance,
      frame: Module._pimbrook_frame,
      pointerMove: Module._pimbrook_pointer_move,
      pointerDown: Module._pimbrook_pointer_down,
      keyEscape: Module._pimbrook_key_escape,
      pageHidden: Module._pimbrook_page_hidden,
      pageShown: Module._pimbrook_page_shown,
      running: Module._pimbrook_running,
    };
    // The sounds decode while the player looks at the start button; the
    // game waits for them only if the tap comes first.
    soundsReady = audio ? decodeSounds() : Promise.resolve();
    element('loading').classList.add('hidden');
    if (!storageWorks) {
      const note = element('start-note');
      note.textContent = 'This browser keeps no files for this page (a private window?): the game plays, but its progress is not kept.';
      note.classList.remove('hidden');
    }
    if (!audio) showMessage('This browser plays no sound: the game plays without it.', 'Pimbrook');
    if (engine.load()) {
      element('safe-mode').classList.remove('hidden');
    } else {
      showStart();
    }
    if (manualClock) {
      window.pimbrookTest = {
        advance(ms) {
          let drawn = false;
          for (let left = ms; left > 0; left -= 200) drawn = engine.advance(Math.min(left, 200)) || drawn;
          if (drawn) showFrame();
          return drawn;
        },
        playing: () => playing,
        audioState: () => (audio ? audio.state : 'none'),
        savedFile: (name) => {
          const path = SAVE_FOLDER + '/' + name;
          return Module.FS.analyzePath(path).exists ? Module.FS.readFile(path, { encoding: 'utf8' }) : null;
        },
      };
    }
    window.pimbrookReadyAt = performance.now();
    window.pimbrookReady = true;
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Offline play is not available:', error));
  }

  load().catch((error) => fail('The game could not be loaded: ' + error.message));
})();
