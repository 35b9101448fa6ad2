// The player's files live in /save and are kept in IndexedDB, one record a
// file. They are read before the game's module starts. Each file the game
// has finished writing (renamed into place) is stored at once, in a
// transaction of its own, so a record is always a whole file. A page being
// closed may not live to see that transaction through, so each change is
// also noted at once in a journal in localStorage (written before the call
// returns) until the database has it; the next start applies what the
// journal still holds. Progress can also go to a file and come back from
// one (Safari forgets a site's storage after a week unused).
'use strict';

(function (P) {
  const DATABASE = 'pimbrook';
  const FILES = 'files';
  const PROGRESS_FORMAT = 'pimbrook-progress';
  const PROGRESS_LIMIT_BYTES = 32 * 1024 * 1024;
  let database = null;
  let pendingStores = 0;
  const storeWaiters = [];
  P.storageWorks = true;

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
    let folder = P.SAVE_FOLDER;
    for (const part of name.split('/').slice(0, -1)) {
      folder += '/' + part;
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    }
    FS.writeFile(P.SAVE_FOLDER + '/' + name, bytes);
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

  // ------------------------------------------------------------ the journal

  const JOURNAL = 'pimbrook-journal:';
  const DELETED = '-';

  function journalWrite(name, bytes) {
    const entry = bytes ? 'b' + toBase64(bytes) : DELETED;
    try {
      localStorage.setItem(JOURNAL + name, entry);
    } catch (error) {
      return null; // No room or no localStorage: the database alone keeps it.
    }
    return entry;
  }

  function journalDone(name, entry) {
    try {
      if (localStorage.getItem(JOURNAL + name) === entry) localStorage.removeItem(JOURNAL + name);
    } catch (error) {
      // Nothing to tidy.
    }
  }

  // What the journal holds that the database may not: applied to /save and
  // stored, then forgotten.
  function replayJournal() {
    let keys = [];
    try {
      keys = Object.keys(localStorage).filter((key) => key.startsWith(JOURNAL));
    } catch (error) {
      return;
    }
    for (const key of keys) {
      const name = key.slice(JOURNAL.length);
      const entry = localStorage.getItem(key);
      if (!P.safeRelativePath(name) || P.isTemporary(name) || entry === null) {
        localStorage.removeItem(key);
        continue;
      }
      const path = P.SAVE_FOLDER + '/' + name;
      let bytes = null;
      if (entry !== DELETED) {
        try {
          bytes = fromBase64(entry.slice(1));
        } catch (error) {
          localStorage.removeItem(key);
          continue;
        }
        writeIntoSaveFolder(name, bytes);
      } else if (Module.FS.analyzePath(path).exists) {
        Module.FS.unlink(path);
      }
      changeStore((files) => (bytes ? files.put(bytes, name) : files.delete(name)), () => journalDone(name, entry));
    }
  }

  // The module reports every file it has finished changing.
  P.fileChanged = (path) => {
    if (!path.startsWith(P.SAVE_FOLDER + '/')) return;
    const name = path.slice(P.SAVE_FOLDER.length + 1);
    if (P.isTemporary(name) || !P.safeRelativePath(name)) return;
    const FS = Module.FS;
    const there = FS.analyzePath(path);
    const bytes = there.exists && FS.isFile(there.object.mode) ? FS.readFile(path) : null;
    const entry = database ? journalWrite(name, bytes) : null;
    changeStore((files) => (bytes ? files.put(bytes, name) : files.delete(name)), () => journalDone(name, entry));
  };

  // Resolves once every store asked for so far is done.
  function filesStored() {
    return new Promise((resolve) => {
      storeWaiters.push(resolve);
      storeSettled();
    });
  }

  // Before the module's main: the stored files into /save.
  P.mountSaveFolder = () => {
    Module.FS.mkdir(P.SAVE_FOLDER);
    Module.addRunDependency('pimbrook-save');
    openDatabase()
      .then((opened) => {
        database = opened;
        return readStoredFiles();
      })
      .then((files) => {
        for (const { name, bytes } of files) {
          if (P.safeRelativePath(name)) writeIntoSaveFolder(name, bytes);
        }
        replayJournal();
      })
      .catch((error) => {
        P.storageWorks = false;
        database = null;
        console.warn('The browser keeps no files for this page:', error);
      })
      .finally(() => Module.removeRunDependency('pimbrook-save'));
  };

  // A file of the player's as text, its name in any letter case as the game
  // matches names; null when there is none.
  P.savedFile = (name) => {
    const wanted = (P.SAVE_FOLDER + '/' + name).toLowerCase();
    const path = P.filesBelow(P.SAVE_FOLDER).find((found) => found.toLowerCase() === wanted);
    return path ? Module.FS.readFile(path, { encoding: 'utf8' }) : null;
  };

  // ------------------------------------------------------------ progress files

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

  P.saveProgress = () => {
    const files = {};
    for (const path of P.filesBelow(P.SAVE_FOLDER)) {
      const name = path.slice(P.SAVE_FOLDER.length + 1);
      if (!P.isTemporary(name)) files[name] = toBase64(Module.FS.readFile(path));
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
  };

  // The files of a progress file, or the reason it is refused.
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
      if (!P.safeRelativePath(name) || typeof encoded !== 'string') {
        return 'The progress file names a file it may not: ' + String(name) + '.';
      }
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

  // Replaces every file of the player's with those of the progress file,
  // then starts the page afresh with them.
  P.loadProgress = async (file) => {
    const files = readProgress(await file.text());
    if (typeof files === 'string') {
      P.showMessage(files + ' Nothing was changed.', 'Pimbrook');
      return;
    }
    // A running game would save over what is loaded: end it first.
    if (P.engine && P.engine.running()) P.engine.end();
    const FS = Module.FS;
    for (const path of P.filesBelow(P.SAVE_FOLDER)) FS.unlink(path);
    for (const { name, bytes } of files) writeIntoSaveFolder(name, bytes);
    try {
      for (const key of Object.keys(localStorage)) if (key.startsWith(JOURNAL)) localStorage.removeItem(key);
    } catch (error) {
      // No journal to clear.
    }
    changeStore((stored) => {
      stored.clear();
      for (const { name, bytes } of files) stored.put(bytes, name);
    });
    await filesStored();
    location.reload();
  };
})(window.Pimbrook);
