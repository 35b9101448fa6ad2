// The engine's file system as the page sees it: the content under /game,
// the player's files under /save.
import { runtime } from './engine.js';

export const PROGRAM_FOLDER = '/game';
export const SAVE_FOLDER = '/save';

// Every file below folder, as full paths.
export function filesBelow(folder) {
  const FS = runtime.FS;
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

// Temporary files of a write in progress are never part of the progress.
export const isTemporary = (name) => /(^|\/)\.[^/]*\.tmp-/.test(name);

// A stored name must stay inside the player's folder: plain relative paths.
export function safeRelativePath(name) {
  if (typeof name !== 'string' || name.length === 0 || name.length > 255) return false;
  if (!/^[A-Za-z0-9 _.\-()/]+$/.test(name) || name.startsWith('/')) return false;
  return name.split('/').every((part) => part !== '' && part !== '.' && part !== '..');
}

// The player's files, relative to their folder.
export const savedFileNames = () => filesBelow(SAVE_FOLDER).map((path) => path.slice(SAVE_FOLDER.length + 1));

// A file of the player's as text, its name in any letter case as the game
// matches names; null when there is none.
export function savedFile(name) {
  const wanted = (SAVE_FOLDER + '/' + name).toLowerCase();
  const path = filesBelow(SAVE_FOLDER).find((found) => found.toLowerCase() === wanted);
  return path ? runtime.FS.readFile(path, { encoding: 'utf8' }) : null;
}

// Writes a file of the player's, making its folders.
export function writeSavedFile(name, bytes) {
  const FS = runtime.FS;
  let folder = SAVE_FOLDER;
  for (const part of name.split('/').slice(0, -1)) {
    folder += '/' + part;
    if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
  }
  FS.writeFile(SAVE_FOLDER + '/' + name, bytes);
}
