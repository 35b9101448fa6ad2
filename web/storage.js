// The player's files live in /save and are kept in IndexedDB, one record a
// file. They are read before the engine's main starts. Each file the game
// has finished writing (renamed into place) is stored at once, in a
// transaction of its own, so a record is always a whole file. A page being
// closed may not live to see that transaction through, so each change is
// also noted at once in a journal in localStorage (written before the call
// returns) until the database has it; the next start applies what the
// journal still holds.
import { fromBase64, toBase64 } from './base64.js';
import { runtime } from './engine.js';
import { SAVE_FOLDER, filesBelow, isTemporary, safeRelativePath, writeSavedFile } from './files.js';

const DATABASE = 'pimbrook';
const FILES = 'files';
let database = null;
let pendingStores = 0;
const storeWaiters = [];
let works = true;

// False when the browser keeps no files for this page (a private window).
export const storageWorks = () => works;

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

function storeSettled() {
  if (pendingStores === 0) storeWaiters.splice(0).forEach((done) => done());
}

// Runs change(store) in one read-write transaction; stored() after it
// went through.
function changeStore(change, stored) {
  if (!database) return;
  pendingStores += 1;
  const transaction = database.transaction(FILES, 'readwrite');
  transaction.oncomplete = () => {
    if (stored) stored();
  };
  transaction.addEventListener('complete', settle);
  transaction.addEventListener('error', settle);
  transaction.addEventListener('abort', settle);
  function settle() {
    if (transaction.error) console.warn('The progress could not be stored:', transaction.error);
    pendingStores -= 1;
    storeSettled();
  }
  change(transaction.objectStore(FILES));
}

// Resolves once every store asked for so far is done.
function filesStored() {
  return new Promise((resolve) => {
    storeWaiters.push(resolve);
    storeSettled();
  });
}

// ------------------------------------------------------------ the journal

const JOURNAL = 'pimbrook-journal:';
const DELETED = '-';

function journalWrite(name, bytes) {
  const entry = bytes ? 'b' + toBase64(bytes) : DELETED;
  try {
    localStorage.setItem(JOURNAL + name, entry);
  } catch {
    return null; // No room or no localStorage: the database alone keeps it.
  }
  return entry;
}

function journalDone(name, entry) {
  try {
    if (localStorage.getItem(JOURNAL + name) === entry) localStorage.removeItem(JOURNAL + name);
  } catch {
    // Nothing to tidy.
  }
}

// What the journal holds that the database may not: applied to /save and
// stored, then forgotten.
function replayJournal() {
  let keys;
  try {
    keys = Object.keys(localStorage).filter((key) => key.startsWith(JOURNAL));
  } catch {
    return;
  }
  for (const key of keys) {
    const name = key.slice(JOURNAL.length);
    const entry = localStorage.getItem(key);
    if (!safeRelativePath(name) || isTemporary(name) || entry === null) {
      localStorage.removeItem(key);
      continue;
    }
    const path = SAVE_FOLDER + '/' + name;
    let bytes = null;
    if (entry !== DELETED) {
      try {
        bytes = fromBase64(entry.slice(1));
      } catch {
        localStorage.removeItem(key);
        continue;
      }
      writeSavedFile(name, bytes);
    } else if (runtime.FS.analyzePath(path).exists) {
      runtime.FS.unlink(path);
    }
    changeStore((files) => (bytes ? files.put(bytes, name) : files.delete(name)), () => journalDone(name, entry));
  }
}

function clearJournal() {
  try {
    for (const key of Object.keys(localStorage)) if (key.startsWith(JOURNAL)) localStorage.removeItem(key);
  } catch {
    // No journal to clear.
  }
}

// ------------------------------------------------------------ the engine's side

// The engine reports every file it has finished changing.
export function fileChanged(path) {
  if (!path.startsWith(SAVE_FOLDER + '/')) return;
  const name = path.slice(SAVE_FOLDER.length + 1);
  if (isTemporary(name) || !safeRelativePath(name)) return;
  const FS = runtime.FS;
  const there = FS.analyzePath(path);
  const bytes = there.exists && FS.isFile(there.object.mode) ? FS.readFile(path) : null;
  const entry = database ? journalWrite(name, bytes) : null;
  changeStore((files) => (bytes ? files.put(bytes, name) : files.delete(name)), () => journalDone(name, entry));
}

// Before the engine's main (a preRun callback): the stored files into /save.
export function mountSaveFolder(module) {
  module.FS.mkdir(SAVE_FOLDER);
  module.addRunDependency('pimbrook-save');
  openDatabase()
    .then((opened) => {
      database = opened;
      return readStoredFiles();
    })
    .then((files) => {
      for (const { name, bytes } of files) {
        if (safeRelativePath(name)) writeSavedFile(name, bytes);
      }
      replayJournal();
    })
    .catch((error) => {
      works = false;
      database = null;
      console.warn('The browser keeps no files for this page:', error);
    })
    .finally(() => module.removeRunDependency('pimbrook-save'));
}

// Every file of the player's replaced by files ([{ name, bytes }], names
// already checked); resolves once they are stored.
export async function replaceSavedFiles(files) {
  for (const path of filesBelow(SAVE_FOLDER)) runtime.FS.unlink(path);
  for (const { name, bytes } of files) writeSavedFile(name, bytes);
  clearJournal();
  changeStore((stored) => {
    stored.clear();
    for (const { name, bytes } of files) stored.put(bytes, name);
  });
  await filesStored();
}
