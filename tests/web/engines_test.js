// The page in each browser engine (Chromium, Firefox ESR, WebKitGTK), with
// the mouse and with touch: it opens on the launcher; the options are
// stored and read back after a reload; the photo wizard on the committed
// BMP photo writes the desktop's face and doctor byte for byte; Play Game
// starts the game with sound after the tap; the sample game's session
// gives the native player's frames and saved game. Where an engine cannot
// do something on this machine (lib/engines.js says what), the check says
// so and the rest is checked. No errors reported by the page.
//
// Usage: node engines_test.js --engines firefox,webkit --site DIR
//        --native PIMBROOK_DEV --content DIR --session FILE --fixtures DIR [--out DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const { options, check, finish } = require('./lib/harness');
const { launch, waitInPage, within, HUNG } = require('./lib/engines');
const { serve } = require('./lib/static_server');
const { readPng, countDifferingPixels } = require('./lib/png');
const { readSession, asThePageGivesIt, playNatively } = require('./lib/session');

const GAME_WIDTH = 800;
const GAME_HEIGHT = 600;
// Only a particle moved by the math library's last bits may differ.
const MOST_DIFFERING_PIXELS = (GAME_WIDTH * GAME_HEIGHT) / 1000;

const view = (page) => page.evaluate(() => document.body.dataset.view);
const saved = (page, name) => page.evaluate((file) => window.pimbrookTest.savedFile(file), name);

async function open(page, base) {
  await page.goto(base + '?manual-clock');
  return waitInPage(page, () => window.pimbrookTest !== undefined && window.pimbrookTest.ready === true, 30000);
}

async function centre(page, selector) {
  return page.evaluate((s) => {
    const element = document.querySelector(s);
    element.scrollIntoView({ block: 'nearest' });
    const r = element.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector);
}

async function pressOn(page, selector) {
  const point = await centre(page, selector);
  await page.press(point.x, point.y);
}

// A game pixel's centre in page coordinates.
async function gamePoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + ((x + 0.5) * box.width) / GAME_WIDTH, y: box.top + ((y + 0.5) * box.height) / GAME_HEIGHT };
}

async function canvasPixels(page) {
  const encoded = await page.evaluate(() => {
    const canvas = document.getElementById('game');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return new Uint8Array(Buffer.from(encoded, 'base64'));
}

async function savedBytes(page, pattern) {
  const names = await page.evaluate(() => window.pimbrookTest.savedFiles());
  const name = names.find((n) => pattern.test(n));
  if (!name) return null;
  return Buffer.from(await page.evaluate((file) => window.pimbrookTest.savedBytes(file), name), 'base64');
}

// Game Options: Hard and 16-bit, stored, and read back after a reload.
async function launcherOptions(page, base, label) {
  await pressOn(page, '#game-options');
  check((await view(page)) === 'options', `${label}: Game Options opens the options`);
  await pressOn(page, 'input[name="difficulty"][value="2"]');
  await pressOn(page, 'input[name="graphics"][value="16"]');
  await pressOn(page, '#options-ok');
  check((await view(page)) === 'launcher', `${label}: OK returns to the launcher`);
  check((await saved(page, 'DifficultyLevel.txt')) === 'Hard\r\n', `${label}: the difficulty is stored`);
  await page.reload();
  await waitInPage(page, () => window.pimbrookTest !== undefined && window.pimbrookTest.ready === true, 30000);
  await pressOn(page, '#game-options');
  const shown = await page.evaluate(() => ['difficulty', 'graphics'].map((n) => document.querySelector(`input[name="${n}"]:checked`).value));
  check(JSON.stringify(shown) === '["2","16"]', `${label}: after a reload the options read back (${shown})`);
  // Back to the defaults the native reference plays with.
  await pressOn(page, 'input[name="difficulty"][value="1"]');
  await pressOn(page, 'input[name="graphics"][value="32"]');
  await pressOn(page, '#options-ok');
}

// The wizard with the desktop test's clicks and arrows on the BMP photo.
async function wizard(page, engine, fixtures, label) {
  await pressOn(page, '#personalize');
  check((await view(page)) === 'wizard-1', `${label}: Personalize the Game opens stage 1`);
  await page.upload('#picture-file', path.join(fixtures, 'photo.bmp'));
  check(await waitInPage(page, () => Array.isArray(window.pimbrookTest.wizardPictureSize)), `${label}: the photo is chosen`);
  await pressOn(page, '#wizard-1-next');
  for (const [x, y] of [[100, 100], [200, 100], [150, 180]]) {
    const box = await page.evaluate(() => document.getElementById('wizard-picture').getBoundingClientRect().toJSON());
    // Inside the picture's pixel even where the driver rounds to whole
    // page pixels (Firefox, WebKit).
    await page.press(Math.ceil(box.left + x), Math.ceil(box.top + y));
  }
  await pressOn(page, '#wizard-2-next');
  check((await view(page)) === 'wizard-3', `${label}: three points and Next cut the face out (stage 3)`);
  for (let i = 0; i < 3; ++i) await pressOn(page, '#head-down');
  for (let i = 0; i < 2; ++i) await pressOn(page, '#head-left');
  await pressOn(page, '#wizard-3-next');
  check(await waitInPage(page, () => document.body.dataset.view === 'wizard-4'), `${label}: Next writes the doctor (stage 4)`);
  await pressOn(page, '#wizard-4-done');
  check((await view(page)) === 'launcher', `${label}: Done returns to the launcher`);
  // Dispatched taps reach the picture as a finger's pointer events, which
  // the wizard treats otherwise: the files are held to the desktop's with
  // the driver's own input only.
  if (page.touch && engine.limits.touch !== 'real') return;
  for (const name of ['face', 'doctor']) {
    const written = await savedBytes(page, new RegExp(`(^|/)${name}\\.bmp$`, 'i'));
    const reference = fs.readFileSync(path.join(fixtures, 'reference', `bmp-${name}.bmp`));
    check(written !== null && written.equals(reference), `${label}: ${name}.bmp is the desktop's, byte for byte`);
  }
}

async function playGame(page) {
  await pressOn(page, '#play-game');
  if ((await view(page)) === 'age-group') {
    await pressOn(page, 'input[name="age-group"][value="1"]');
    await pressOn(page, '#age-group-ok');
  }
  return waitInPage(page, () => window.pimbrookTest.playing(), 30000);
}

async function session(page, engine, touch, settings, label) {
  const commands = asThePageGivesIt(readSession(settings.session), touch);
  // The mouse rests where it pressed the launcher's last button, and a
  // browser may report it there once the game is under it (WebKit does, at
  // a time of its own): both players start from the game's corner instead.
  if (!touch) commands.unshift({ verb: 'move', args: ['0', '0'] });
  const reference = playNatively(settings.native, settings.content, commands);
  check(await playGame(page), `${label}: Play Game, the age group, and the game starts`);
  const audio = await page.evaluate(() => window.pimbrookTest.audioState());
  if (engine.limits.sound && !(touch && engine.limits.touch !== 'real')) {
    check(await waitInPage(page, () => window.pimbrookTest.audioState() === 'running'), `${label}: sound runs after the tap (${audio})`);
  } else {
    console.log(`note ${label}: sound not checked (${engine.limits.sound ? 'a tap dispatched in the page is no user gesture' : 'no sound device for this engine here'}; "${audio}")`);
  }
  let shots = 0;
  for (const command of commands) {
    const [a, b] = command.args.map(Number);
    if (command.verb === 'wait') {
      await page.evaluate((ms) => window.pimbrookTest.advance(ms), a);
    } else if (command.verb === 'move') {
      const point = await gamePoint(page, a, b);
      await page.moveTo(point.x, point.y);
    } else if (command.verb === 'click') {
      const point = await gamePoint(page, a, b);
      await page.press(point.x, point.y);
    } else if (command.verb === 'key') {
      // A finger's start tap may have made the page full screen; a browser
      // keeps the first Esc for leaving it, the next is the game's.
      if (touch) await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
      await page.key('Escape');
    } else if (command.verb === 'shot') {
      shots += 1;
      const name = command.args[0];
      await page.screenshot(path.join(settings.out, `${label.replace(/\W+/g, '-')}-${name}`));
      const differing = countDifferingPixels(await canvasPixels(page), readPng(path.join(reference.shots, name)).rgba);
      check(differing <= MOST_DIFFERING_PIXELS, `${label}: the canvas at ${name} is the native frame (${differing} pixels differ)`);
    }
  }
  check(shots > 0, `${label}: frames were compared`);
  const sounds = await page.evaluate(() => window.pimbrookTest.sounds());
  check(sounds.decoded.length > 0 && JSON.stringify(sounds.decodedRates) === '[22050]',
    `${label}: the sounds are decoded at the rate they were recorded at (${sounds.decoded.length} sounds, ${JSON.stringify(sounds.decodedRates)} Hz)`);
  check(await waitInPage(page, () => document.body.dataset.view === 'launcher'), `${label}: the exit question's yes brings the launcher back`);
  const nativeGame = fs.readFileSync(path.join(reference.game, 'userdata.txt'), 'latin1');
  check((await saved(page, 'userdata.txt')) === nativeGame, `${label}: the saved game is the native player's`);
  fs.rmSync(reference.work, { recursive: true, force: true });
}

// A browser driven under a virtual display on a loaded machine can stop
// answering its driver; a mode that takes this long has hung.
const HUNG_AFTER_MS = 180000;

async function oneMode(engine, touch, base, settings, label) {
  const page = await engine.newPage(touch);
  let abandoned = false;
  const play = (async () => {
    check(await open(page, base), `${label}: the page loads`);
    check((await view(page)) === 'launcher', `${label}: it opens on the launcher`);
    if (!touch) await launcherOptions(page, base, label);
    await wizard(page, engine, settings.fixtures, label);
    // The photo off again, as the native reference plays.
    await pressOn(page, '#game-options');
    await pressOn(page, 'input[name="photo"][value="0"]');
    await pressOn(page, '#options-ok');
    await session(page, engine, touch, settings, label);
    await page.close();
    check(page.errors.length === 0, `${label}: no errors reported by the page` + (page.errors.length ? ':\n  ' + page.errors.join('\n  ') : ''));
  })().catch(async (error) => {
    // An abandoned attempt ends on its closed browser; that is no finding.
    if (abandoned) return;
    check(false, `${label}: ${error.stack || error}`);
    await page.close().catch(() => {});
  });
  if ((await within(HUNG_AFTER_MS, play)) !== HUNG) return true;
  abandoned = true;
  await within(20000, page.close().catch(() => {}));
  return false;
}

async function inEngine(name, base, settings) {
  const started = Date.now();
  let engine = await launch(name);
  try {
    for (const touch of [false, true]) {
      const label = `${name} ${touch ? 'touch' : 'mouse'}`;
      if (touch && engine.limits.touch !== 'real') {
        console.log(`note ${label}: the driver cannot touch here; taps are a finger's pointer events dispatched in the page`);
      }
      if (await oneMode(engine, touch, base, settings, label)) continue;
      // Once more with a fresh browser: a second hang is a failure.
      console.log(`note ${label}: the browser stopped answering for ${HUNG_AFTER_MS / 1000} s; once more with a fresh browser`);
      await within(20000, engine.close().catch(() => {}));
      engine = await launch(name);
      if (!(await oneMode(engine, touch, base, settings, label))) {
        check(false, `${label}: the browser stopped answering twice`);
      }
    }
  } finally {
    await within(20000, engine.close().catch(() => {}));
  }
  console.log(`${name}: ${((Date.now() - started) / 1000).toFixed(0)} s`);
}

async function main() {
  const settings = options(['site', 'native', 'content', 'session', 'fixtures'], 'pimbrook-engines-');
  const server = await serve(settings.site, 0);
  const base = `http://localhost:${server.address().port}/`;
  try {
    for (const name of (settings.engines || 'chromium,firefox,webkit').split(',')) await inEngine(name, base, settings);
  } finally {
    server.close();
  }
  finish(settings.out);
  // A page left behind by a browser that hung must not keep the run waiting.
  process.exit(0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
