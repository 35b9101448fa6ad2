// The headless player's session files, and the reference the native player
// gives for them when input arrives as the page passes it.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

function readSession(file) {
  return fs.readFileSync(file, 'utf8').split('\n')
    .map((line) => line.trim())
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => {
      const words = line.split(/\s+/);
      return { verb: words[0], args: words.slice(1) };
    });
}

// The page turns a press into a move to the point and then a press; with
// touch there are no moves without a press, and the finger lifts after each
// (a game started by a finger also starts with no finger on it).
function asThePageGivesIt(commands, touch) {
  const out = touch ? [{ verb: 'lift', args: [] }] : [];
  for (const command of commands) {
    if (command.verb === 'move' && touch) continue;
    if (command.verb === 'click') out.push({ verb: 'move', args: command.args });
    out.push(command);
    if (command.verb === 'click' && touch) out.push({ verb: 'lift', args: [] });
  }
  return out;
}

function writeSession(commands, file) {
  fs.writeFileSync(file, commands.map((c) => [c.verb, ...c.args].join(' ')).join('\n') + '\n');
}

// Plays commands with the native player on a fresh copy of content; gives
// the folder of its shots and the game folder it wrote.
function playNatively(player, content, commands) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-reference-'));
  const game = path.join(work, 'game');
  const shots = path.join(work, 'shots');
  fs.cpSync(content, game, { recursive: true });
  fs.mkdirSync(shots);
  writeSession(commands, path.join(work, 'session.play'));
  const run = childProcess.spawnSync(player, ['play', game, path.join(work, 'session.play')], { cwd: shots, encoding: 'utf8' });
  if (run.status !== 0) throw new Error('the native player failed: ' + run.stderr);
  return { work, game, shots, trace: run.stdout };
}

module.exports = { readSession, asThePageGivesIt, playNatively };
