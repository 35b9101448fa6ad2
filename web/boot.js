// The page's entry: the engine and the content fetched with a progress
// bar, the player's files read back, the engine started, the service
// worker registered for offline play, and the test hook filled in.
import { toBase64 } from './base64.js';
import { fetchAll } from './download.js';
import { engine, loadEngine, runtime } from './engine.js';
import { buildFiles, chosenBuild } from './engine_build.js';
import { SAVE_FOLDER, savedFile, savedFileNames } from './files.js';
import { advanceByHand, gameEnded, isPlaying, manualClock } from './game.js';
import { openLauncher } from './launcher.js';
import { openOutside } from './grown_up_gate.js';
import { shownMessages, showMessage } from './messages.js';
import { audio, audioState, soundPrepare, soundsHeld, soundStart, soundStop } from './sound.js';
import { fileChanged, mountSaveFolder, storageWorks } from './storage.js';
import { sayWhereTheGameIs } from './tabs.js';
import './switch_input.js';
import './switch_option.js';
import { testHook } from './test_hook.js';
import { element, showView } from './views.js';
import { pictureScale } from './wizard_zoom.js';
// The page made for a family's tablet: each listens for the game's start and end.
import './full_screen.js';
import './leave_game.js';
import './resting_pointer.js';
import './turn_device.js';

function fail(text) {
  element('loading').classList.add('hidden');
  showMessage(text, 'Pimbrook');
}

function fillTestHook() {
  Object.assign(testHook, {
    engine,
    memoryBytes: () => runtime.HEAPU8.length,
    view: () => document.body.dataset.view,
    showView,
    playing: isPlaying,
    audioState,
    sounds: soundsHeld,
    savedFile,
    wizardScale: pictureScale,
    savedFiles: savedFileNames,
    savedBytes: (name) => toBase64(runtime.FS.readFile(SAVE_FOLDER + '/' + name)),
    messages: () => shownMessages.slice(),
  });
  if (manualClock) testHook.advance = advanceByHand;
}

// The engine build for this browser, its service worker caching only it.
const build = chosenBuild();

async function load() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser cannot run the game: it has no WebAssembly. A current Chrome, Firefox, Safari or Edge can.');
    return;
  }
  const files = buildFiles(build);
  const [wasm, data] = await fetchAll([files.wasm, 'game.data']);
  testHook.engineBuild = build;
  await loadEngine(files.script, wasm, data, {
    preRun: [mountSaveFolder],
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    // The calls the engine makes into the page (platform/web/page_calls.cpp).
    pimbrookPage: {
      showMessage,
      openUrl: openOutside,
      fileChanged,
      gameEnded,
      soundPrepare,
      soundStart,
      soundStop,
    },
  });
  element('loading').classList.add('hidden');
  if (!storageWorks()) {
    for (const note of document.querySelectorAll('.storage-note')) {
      note.textContent = 'This browser keeps no files for this page (a private window?): the game plays, but its progress is not kept.';
      note.classList.remove('hidden');
    }
  }
  if (!audio) showMessage('This browser plays no sound: the game plays without it.', 'Pimbrook');
  openLauncher(engine.load() === 1);
  sayWhereTheGameIs();
  fillTestHook();
  testHook.readyAt = performance.now();
  testHook.ready = true;
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js?engine=' + build).catch((error) => console.warn('Offline play is not available:', error));
}

load().catch((error) => fail('The game could not be loaded: ' + error.message));
