// The player's files live in /save and are kept in IndexedDB, one record a
// file. They are read before the engine's main starts. Each file the game
// has finished writing (renamed into place) is stored at once, in a
// transaction of its own, so a record is always a whole file. A page being
// closed may not live to see that transaction through, so each change is
// also noted at once in a journal in localStorage (written before the call
// returns) until the database has it; the next start applies what the
// journal still holds.
//
// Storage fails in many ways (site data cleared during a game, the database
// closed by the browser, storage full, records another version or a person
// left): none of it reaches the game. A closed database is opened again and
// given every file; a record that cannot be a file is skipped and reported;
// a save that cannot be kept anywhere is told to the player once.
import { fromBase64, toBase64 } from './base64.js';
import { runtime } from './engine.js';
import { SAVE_FOLDER, filesBelow, isTemporary, safeRelativePath, writeSavedFile } from './files.js';
import { showMessage } from './messages.js';
import { claimGame, ownsGame } from './tabs.js';

const DATABASE = 'pimbrook';
const FILES = 'files';
const SAVE_TO_A_FILE = 'Save your progress to a file (Game Options, "Save progress to a file") to keep it.';
let database = null;
let reopening = null;
let pendingStores = 0;
const storeWaiters = [];
let works = true;
let notKeptTold = false;

// False when the browser keeps no files for this page (a private window).
export const storageWorks = () => works;

// ------------------------------------------------------------ the database

function openDatabase() {
  return new Promise((resolve, reject) => {
    if (!window.indexedDB) {
      reject(new Error('no IndexedDB'));
      return;
    }
    let request;
    try {
      request = indexedDB.open(DATABASE, 1);
    } catch (error) {
      reject(error);
      return;
    }
    request.onupgradeneeded = () => request.result.createObjectStore(FILES);
    request.onsuccess = () => {
      const opened = request.result;
      // Site data cleared, or another version of the page wants it: let
      // go; the next store opens it again.
      opened.onclose = () => forget(opened);
      opened.onversionchange = () => {
        opened.close();
        forget(opened);
      };
      resolve(opened);
    };
    request.onerror = () => reject(request.error);
    request.onblocked = () => reject(new Error('the database is blocked'));
  });
}

function forget(connection) {
  if (database === connection) database = null;
}

// The open database; a lost one is opened again and given every file of
// the player's, since what it held may be gone with it.
function connection() {
  if (database) return Promise.resolve(database);
  if (!reopening) {
    reopening = openDatabase().then((opened) => {
      database = opened;
      reopening = null;
      storeEverything();
      return opened;
    }, (error) => {
      reopening = null;
      throw error;
    });
  }
  return reopening;
}

// A stored value as the bytes of a file; null for anything else.
function asBytes(value) {
  if (value instanceof Uint8Array) return value;
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
  return null;
}

function readStoredFiles(opened) {
  return new Promise((resolve, reject) => {
    const found = [];
    const cursor = opened.transaction(FILES, 'readonly').objectStore(FILES).openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) {
        resolve(found);
        return;
      }
      found.push({ name: String(at.key), value: at.value });
      at.continue();
    };
    cursor.onerror = () => reject(cursor.error);
  });
}

// One stored record into /save; false (reported) when it cannot be a file there.
function restore(name, value) {
  if (!safeRelativePath(name) || isTemporary(name)) {
    console.warn(`The stored record "${name}" is not a name of the player's files: skipped.`);
    return false;
  }
  const bytes = asBytes(value);
  if (!bytes) {
    console.warn(`The stored file ${name} holds no bytes (${Object.prototype.toString.call(value)}): skipped.`);
    return false;
  }
  try {
    writeSavedFile(name, bytes);
    return true;
  } catch {
    console.warn(`The stored file ${name} cannot be put beside the others (a file and a folder of one name?): skipped.`);
    return false;
  }
}

function storeSettled() {
  if (pendingStores === 0) storeWaiters.splice(0).forEach((done) => done());
}

// Resolves once every store asked for so far is done.
export function filesStored() {
  return new Promise((resolve) => {
    storeWaiters.push(resolve);
    storeSettled();
  });
}

// Runs change(store) in one read-write transaction of the database (opened
// again when it was lost); stored() after it went through, failed(error)
// when it did not. Never throws.
function changeStore(change, stored, failed) {
  pendingStores += 1;
  let settled = false;
  const settle = (error) => {
    if (settled) return;
    settled = true;
    pendingStores -= 1;
    try {
      if (error) failed(error);
      else stored();
    } finally {
      storeSettled();
    }
  };
  const attempt = (opened, again) => {
    let transaction;
    try {
      transaction = opened.transaction(FILES, 'readwrite');
      change(transaction.objectStore(FILES));
    } catch (error) {
      // Closed under us: open it again, once.
      forget(opened);
      if (again) connection().then((reopened) => attempt(reopened, false), settle);
      else settle(error);
      return;
    }
    transaction.oncomplete = () => settle(null);
    transaction.onabort = () => {
      const error = transaction.error || new Error('the transaction was aborted');
      // A connection closed under the transaction: once more on a new one.
      if (again && error.name !== 'QuotaExceededError') {
        forget(opened);
        connection().then((reopened) => attempt(reopened, false), settle);
      } else {
        settle(error);
      }
    };
  };
  connection().then((opened) => attempt(opened, true), settle);
}

function storeEverything() {
  const files = [];
  for (const path of filesBelow(SAVE_FOLDER)) {
    const name = path.slice(SAVE_FOLDER.length + 1);
    if (!isTemporary(name) && safeRelativePath(name)) files.push({ name, bytes: runtime.FS.readFile(path) });
  }
  changeStore((store) => files.forEach(({ name, bytes }) => store.put(bytes, name)), () => {},
    (error) => notKept(error, false));
}

// A change that neither the database nor the journal could keep: told once
// a visit, with what the player can do.
function notKept(error, journaled) {
  console.warn('The progress could not be stored:', error);
  if (journaled || notKeptTold) return;
  notKeptTold = true;
  const why = error && error.name === 'QuotaExceededError' ? 'its storage is full'
    : !works ? 'it keeps no files for this page' : 'its storage failed (' + (error && error.message) + ')';
  showMessage(`Your progress could not be kept in this browser: ${why}. ${SAVE_TO_A_FILE}`, 'Pimbrook');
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
  if (entry === null) return;
  try {
    if (localStorage.getItem(JOURNAL + name) === entry) localStorage.removeItem(JOURNAL + name);
  } catch {
    // Nothing to tidy.
  }
}

function journalKeys() {
  try {
    return Object.keys(localStorage).filter((key) => key.startsWith(JOURNAL));
  } catch {
    return [];
  }
}

function forgetJournalEntry(key) {
  try {
    localStorage.removeItem(key);
  } catch {
    // Gone already.
  }
}

// What the journal holds that the database may not: applied to /save and
// stored, then forgotten.
function replayJournal() {
  for (const key of journalKeys()) {
    const name = key.slice(JOURNAL.length);
    let bytes = null;
    let entry = null;
    try {
      entry = localStorage.getItem(key);
      if (!safeRelativePath(name) || isTemporary(name) || entry === null) throw new Error('not a file');
      const path = SAVE_FOLDER + '/' + name;
      if (entry !== DELETED) {
        bytes = fromBase64(entry.slice(1));
        writeSavedFile(name, bytes);
      } else if (runtime.FS.analyzePath(path).exists) {
        runtime.FS.unlink(path);
      }
    } catch {
      console.warn(`The journal's entry for ${name} cannot be applied: skipped.`);
      forgetJournalEntry(key);
      continue;
    }
    changeStore((files) => (bytes ? files.put(bytes, name) : files.delete(name)), () => journalDone(name, entry),
      (error) => notKept(error, true));
  }
}

// ------------------------------------------------------------ the engine's side

// The engine reports every file it has finished changing.
export function fileChanged(path) {
  if (!path.startsWith(SAVE_FOLDER + '/')) return;
  // A tab that is not the game's keeps its hands off the stored files.
  if (!ownsGame()) return;
  const name = path.slice(SAVE_FOLDER.length + 1);
  if (isTemporary(name) || !safeRelativePath(name)) return;
  const FS = runtime.FS;
  const there = FS.analyzePath(path);
  const bytes = there.exists && FS.isFile(there.object.mode) ? FS.readFile(path) : null;
  if (!works) {
    notKept(new Error('no database'), false);
    return;
  }
  const entry = journalWrite(name, bytes);
  changeStore((files) => (bytes ? files.put(bytes, name) : files.delete(name)), () => journalDone(name, entry),
    (error) => notKept(error, entry !== null));
}

// Before the engine's main (a preRun callback): whether this tab is the
// game's, then the stored files into /save. Whatever the database holds,
// the page starts.
export function mountSaveFolder(module) {
  module.FS.mkdir(SAVE_FOLDER);
  module.addRunDependency('pimbrook-save');
  claimGame()
    .then(() => openDatabase())
    .then((opened) => {
      database = opened;
      return readStoredFiles(opened).catch((error) => {
        console.warn('The stored files could not be read:', error);
        return [];
      });
    }, (error) => {
      works = false;
      database = null;
      console.warn('The browser keeps no files for this page:', error);
      return null;
    })
    .then((records) => {
      if (!records) return;
      for (const { name, value } of records) restore(name, value);
      replayJournal();
    })
    .catch((error) => console.warn('The stored files could not all be read:', error))
    .finally(() => module.removeRunDependency('pimbrook-save'));
}

// Every file of the player's replaced by files ([{ name, bytes }], checked
// whole) in one transaction: all or nothing. Resolves null once stored, or
// the error that kept them out (the player's files then stay as they were).
export async function replaceSavedFiles(files) {
  await filesStored();
  if (!works) {
    // Nothing stored to replace: the files in memory are all there is.
    for (const path of filesBelow(SAVE_FOLDER)) runtime.FS.unlink(path);
    for (const { name, bytes } of files) writeSavedFile(name, bytes);
    return null;
  }
  return new Promise((resolve) => {
    changeStore((stored) => {
      stored.clear();
      for (const { name, bytes } of files) stored.put(bytes, name);
    }, () => {
      // The journal's changes belong to the progress just replaced.
      journalKeys().forEach(forgetJournalEntry);
      resolve(null);
    }, resolve);
  });
}
