// Progress to a file and back from one, from the launcher's options (Safari
// forgets a site's storage after a week unused; another device can bring its
// progress).
import { fromBase64, toBase64 } from './base64.js';
import { engine, runtime } from './engine.js';
import { SAVE_FOLDER, filesBelow, isTemporary, safeRelativePath } from './files.js';
import { showMessage } from './messages.js';
import { replaceSavedFiles } from './storage.js';

const PROGRESS_FORMAT = 'pimbrook-progress';
const PROGRESS_LIMIT_BYTES = 32 * 1024 * 1024;

export function saveProgress() {
  const files = {};
  for (const path of filesBelow(SAVE_FOLDER)) {
    const name = path.slice(SAVE_FOLDER.length + 1);
    if (!isTemporary(name)) files[name] = toBase64(runtime.FS.readFile(path));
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

// The files of a progress file, or the reason it is refused.
function readProgress(text) {
  let data;
  try {
    data = JSON.parse(text);
  } catch {
    return 'The file is not a progress file of Pimbrook.';
  }
  if (!data || data.format !== PROGRESS_FORMAT || data.version !== 1 || typeof data.files !== 'object' || !data.files) {
    return 'The file is not a progress file of Pimbrook.';
  }
  const files = [];
  let total = 0;
  for (const [name, encoded] of Object.entries(data.files)) {
    if (!safeRelativePath(name) || typeof encoded !== 'string') {
      return 'The progress file names a file it may not: ' + String(name) + '.';
    }
    let bytes;
    try {
      bytes = fromBase64(encoded);
    } catch {
      return 'The progress file is damaged at ' + name + '.';
    }
    total += bytes.length;
    if (total > PROGRESS_LIMIT_BYTES) return 'The progress file is too large.';
    files.push({ name, bytes });
  }
  return files;
}

// Replaces every file of the player's with those of the progress file,
// then starts the page afresh with them.
export async function loadProgress(file) {
  const files = readProgress(await file.text());
  if (typeof files === 'string') {
    showMessage(files + ' Nothing was changed.', 'Pimbrook');
    return;
  }
  // A running game would save over what is loaded: end it first.
  if (engine && engine.running()) engine.end();
  await replaceSavedFiles(files);
  location.reload();
}
