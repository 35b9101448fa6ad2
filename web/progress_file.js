// Progress to a file and back from one, from the launcher's options (Safari
// forgets a site's storage after a week unused; another device can bring its
// progress). A progress file is checked whole (every name, every file, its
// saved game read as the game reads it) before anything is touched, and
// replaces the player's files in one step after a question naming what is
// replaced; on any failure the player's files stay as they were.
import { fromBase64, toBase64 } from './base64.js';
import { engine, runtime } from './engine.js';
import { SAVE_FOLDER, isTemporary, safeRelativePath, savedFileNames } from './files.js';
import { ask, showMessage } from './messages.js';
import { replaceSavedFiles, storageWorks } from './storage.js';
import { showLauncher } from './views.js';

const PROGRESS_FORMAT = 'pimbrook-progress';
const PROGRESS_LIMIT_BYTES = 32 * 1024 * 1024;
const CHECK_FOLDER = '/tmp/pimbrook-progress-check';

const playerFileNames = () => savedFileNames().filter((name) => !isTemporary(name)).sort();

export function saveProgress() {
  const files = {};
  for (const name of playerFileNames()) files[name] = toBase64(runtime.FS.readFile(SAVE_FOLDER + '/' + name));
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

// What is wrong with a saved game's bytes, read as the game reads it;
// empty when nothing is.
function savedGameProblem(bytes) {
  const FS = runtime.FS;
  const path = CHECK_FOLDER + '/userdata.txt';
  const name = new TextEncoder().encode(path);
  const pointer = engine.malloc(name.length + 1);
  try {
    if (!FS.analyzePath(CHECK_FOLDER).exists) FS.mkdir(CHECK_FOLDER);
    FS.writeFile(path, bytes);
    runtime.HEAPU8.set(name, pointer);
    runtime.HEAPU8[pointer + name.length] = 0;
    return runtime.UTF8ToString(engine.checkSavedGame(pointer));
  } finally {
    engine.free(pointer);
    if (FS.analyzePath(path).exists) FS.unlink(path);
  }
}

// The files of a progress file ([{ name, bytes }]), or what is wrong with it.
function checkProgress(text) {
  const notOurs = 'The file is not a progress file of Pimbrook.';
  let data;
  try {
    data = JSON.parse(text);
  } catch {
    return notOurs;
  }
  if (!data || typeof data !== 'object' || data.format !== PROGRESS_FORMAT || data.version !== 1 ||
      typeof data.files !== 'object' || !data.files || Array.isArray(data.files)) {
    return notOurs;
  }
  const entries = Object.entries(data.files);
  if (entries.length === 0) return 'The progress file holds no files: there is no progress in it.';
  const files = [];
  const byLowerName = new Map();
  let total = 0;
  for (const [name, encoded] of entries) {
    if (!safeRelativePath(name) || isTemporary(name)) return `The progress file names a file it may not: ${name}.`;
    if (typeof encoded !== 'string') return `The progress file holds ${name}, but not as text: it is damaged.`;
    const lower = name.toLowerCase();
    if (byLowerName.has(lower)) {
      return `The progress file holds ${byLowerName.get(lower)} twice, in another letter case as ${name}: ` +
        'the game could keep only one.';
    }
    byLowerName.set(lower, name);
    let bytes;
    try {
      bytes = fromBase64(encoded);
    } catch {
      return `The progress file is damaged at ${name}.`;
    }
    total += bytes.length;
    if (total > PROGRESS_LIMIT_BYTES) return 'The progress file is too large.';
    files.push({ name, bytes });
  }
  for (const { name } of files) {
    const parts = name.toLowerCase().split('/');
    for (let i = 1; i < parts.length; ++i) {
      const folder = parts.slice(0, i).join('/');
      if (byLowerName.has(folder)) {
        return `The progress file holds ${byLowerName.get(folder)} both as a file and as a folder (of ${name}).`;
      }
    }
  }
  const savedGame = files.find(({ name }) => name.toLowerCase() === 'userdata.txt');
  if (savedGame) {
    const problem = savedGameProblem(savedGame.bytes);
    if (problem) return `The saved game in the progress file cannot be read: ${savedGame.name}, ${problem}.`;
  }
  return files;
}

// Replaces every file of the player's with those of the progress file, then
// starts the page afresh with them.
export async function loadProgress(file) {
  let text;
  try {
    text = await file.text();
  } catch {
    showMessage('The progress file could not be read. Nothing was changed.', 'Pimbrook');
    return;
  }
  const files = checkProgress(text);
  if (typeof files === 'string') {
    showMessage(files + ' Nothing was changed.', 'Pimbrook');
    return;
  }
  const current = playerFileNames();
  const replaced = current.length
    ? `It replaces all the progress this browser keeps for the game: ${current.join(', ')}.`
    : 'This browser keeps no progress for the game yet.';
  const loaded = files.map(({ name }) => name).sort().join(', ');
  const yes = await ask(`Load the progress in ${file.name}? ${replaced} The progress file holds ${loaded}.`,
    'Pimbrook', 'Replace my progress', 'Keep my progress');
  if (!yes) return;
  // A running game would save over what is loaded: it ends first, saving.
  if (engine.running()) engine.end();
  const failed = await replaceSavedFiles(files);
  if (failed) {
    const why = failed.name === 'QuotaExceededError' ? 'this browser has no room for it' : String(failed.message || failed);
    showMessage(`The progress could not be loaded: ${why}. Your progress is as it was.`, 'Pimbrook');
    return;
  }
  if (storageWorks()) {
    location.reload();
    return;
  }
  // Nothing is stored in this browser: the game reads its files afresh.
  engine.load();
  showLauncher();
}
