// The game's page in Debian's Chromium, headless: loads it from a local
// server, starts the game from the launcher, plays the sample game's session with real
// pointer input (once with the mouse, once with touch), compares the
// canvas with the native player's frames for the same steps, checks the
// saved game against the native one, reloads, and checks that a page hidden
// saves and a page that crashed offers safe mode. No errors on the console.
//
// Usage: node browser_test.js --site DIR --native PIMBROOK_DEV --content DIR
//                             --session FILE [--out DIR]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { options, launchChromium, openPage, waitReady, check, finish, waitFor } = require('./lib/harness');
const { serve } = require('./lib/static_server');
const { readPng, countDifferingPixels } = require('./lib/png');
const { readSession, asThePageGivesIt, playNatively } = require('./lib/session');
const { GAME_WIDTH, GAME_HEIGHT, pagePoint, press, canvasPixels, view, centreOf, playGame, perform } = require('./lib/page_input');

// Only a particle moved by the math library's last bits may differ.
const MOST_DIFFERING_PIXELS = (GAME_WIDTH * GAME_HEIGHT) / 1000;

async function visible(page, selector) {
  return page.$eval(selector, (element) => !element.classList.contains('hidden'));
}

function readText(file) {
  return fs.existsSync(file) ? fs.readFileSync(file, 'latin1') : null;
}

async function playSession(mode, browser, base, settings) {
  const touch = mode === 'touch';
  const commands = asThePageGivesIt(readSession(settings.session), touch);
  const reference = playNatively(settings.native, settings.content, commands);
  const errors = [];
  const { context, page, client } = await openPage(browser, touch, errors);

  // Chromium runs SIMD: the mouse run takes the build the probe chooses, the
  // touch run the plain one, so both builds meet the native frames.
  const build = touch ? 'plain' : 'simd';
  await page.goto(base + (touch ? '?manual-clock&engine=plain' : '?manual-clock'), { waitUntil: 'load' });
  await waitReady(page);
  check((await page.evaluate(() => window.pimbrookTest.engineBuild)) === build, `${mode}: the page runs the ${build} build`);
  check((await view(page)) === 'launcher', `${mode}: the page opens on the launcher, no safe mode on a first visit`);
  const audioBefore = await page.evaluate(() => window.pimbrookTest.audioState());
  const sounds = () => page.evaluate(() => window.pimbrookTest.sounds());
  const atLauncher = await sounds();
  check(atLauncher.decoded.length === 0 && atLauncher.streamed.length === 0,
    `${mode}: no sound is decoded at the launcher (${atLauncher.decodedBytes} bytes)`);
  check(await playGame(page, client, touch), `${mode}: Play Game, the age group, and the game starts`);
  check(await waitFor(() => page.evaluate(() => window.pimbrookTest.audioState() === 'running')),
    `${mode}: sound runs after the tap (it was ${audioBefore} before)`);
  // The intro's sounds are announced as its screen is built and started
  // at once: each plays when it is ready. The music streams.
  check(await waitFor(async () => (await sounds()).sounding.some((file) => /intro\/sounds\/welcome\.wma$/i.test(file))),
    `${mode}: the intro's welcome, started before it was decoded, plays once it is`);
  const started = await sounds();
  check(started.streamed.some((file) => /doodle\.wma$/i.test(file)) && !started.decoded.some((file) => /doodle/i.test(file))
    && started.sounding.some((file) => /doodle\.wma$/i.test(file)),
  `${mode}: the music plays streamed, not decoded (${JSON.stringify(started.streamed)})`);

  let shots = 0;
  for (const command of commands) {
    if (await perform(page, client, touch, command)) continue;
    if (command.verb === 'shot') {
      shots += 1;
      const name = command.args[0];
      await page.screenshot({ path: path.join(settings.out, `${mode}-${name}`) });
      const expected = readPng(path.join(reference.shots, name));
      const differing = countDifferingPixels(await canvasPixels(page), expected.rgba);
      check(differing <= MOST_DIFFERING_PIXELS, `${mode}: the canvas at ${name} is the native frame (${differing} pixels differ)`);
    }
  }
  check(shots > 0, `${mode}: frames were compared`);
  const played = await sounds();
  check(played.decoded.length > 0 && played.decodedBytes <= played.budgetBytes,
    `${mode}: the decoded sounds kept stay within their budget (${played.decoded.length} sounds, ${played.decodedBytes} of ${played.budgetBytes} bytes)`);
  check(JSON.stringify(played.decodedRates) === '[22050]',
    `${mode}: the sounds are decoded at the rate they were recorded at (${JSON.stringify(played.decodedRates)} Hz)`);
  check(await waitFor(async () => (await view(page)) === 'launcher'), `${mode}: after the exit question's yes the launcher is back`);

  const saved = (name) => page.evaluate((file) => window.pimbrookTest.savedFile(file), name);
  const nativeGame = readText(path.join(reference.game, 'userdata.txt'));
  check(nativeGame !== null && (await saved('userdata.txt')) === nativeGame, `${mode}: the saved game is the native player's`);
  check((await saved('HelpSys.txt')) === readText(path.join(reference.game, 'HelpSys.txt')),
    `${mode}: the help flags are the native player's`);
  check(/^Off/.test(await saved('GameRunning.txt')), `${mode}: the running marker is "Off" after the exit`);

  // Played again without a reload: a second game in the same page, no age
  // group asked this time.
  await press(page, client, touch, await centreOf(page, '#play-game'));
  check(await waitFor(() => page.evaluate(() => window.pimbrookTest.playing())), `${mode}: the game starts again at once`);
  check(await page.evaluate(() => window.pimbrookTest.advance(1000)), `${mode}: the second game draws its frames`);
  await page.keyboard.press('Escape');
  await page.evaluate(() => window.pimbrookTest.advance(500));
  await press(page, client, touch, await pagePoint(page, 295, 109));
  check(await waitFor(async () => (await view(page)) === 'launcher'), `${mode}: the second game ends with the exit question too`);
  const savedBeforeReload = await saved('userdata.txt');

  await page.reload({ waitUntil: 'load' });
  await waitReady(page);
  check(savedBeforeReload !== null && (await saved('userdata.txt')) === savedBeforeReload,
    `${mode}: the saved game is still there after a reload`);
  check((await view(page)) === 'launcher', `${mode}: a game that ended in order offers no safe mode`);

  // Hidden while playing: saved and marked "Off" at once.
  check(await playGame(page, client, touch), `${mode}: the reloaded page plays`);
  await page.evaluate(() => window.pimbrookTest.advance(3000));
  check(/^On/.test(await saved('GameRunning.txt')), `${mode}: the running marker is "On" while the game is shown`);
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  check(/^Off/.test(await saved('GameRunning.txt')), `${mode}: a hidden page marks the game "Off"`);
  await page.evaluate(() => {
    delete document.hidden; // the browser's own answer again
    document.dispatchEvent(new Event('visibilitychange'));
  });
  check(/^On/.test(await saved('GameRunning.txt')), `${mode}: shown again, the game is "On"`);

  // Closed (here reloaded) in the middle of a game: saved and "Off", so the
  // next visit offers no safe mode.
  await page.evaluate(() => window.pimbrookTest.advance(1000));
  await page.reload({ waitUntil: 'load' });
  await waitReady(page);
  check((await view(page)) === 'launcher' && /^Off/.test(await saved('GameRunning.txt')),
    `${mode}: a page closed mid-game ended it cleanly (${await view(page)}, ${JSON.stringify(await saved('GameRunning.txt'))})`);

  // A change noted in the journal before a close reaches the player's files.
  await page.evaluate(() => localStorage.setItem('pimbrook-journal:DialogMode.txt', 'b' + btoa('Journal\r\n')));
  await page.reload({ waitUntil: 'load' });
  await waitReady(page);
  check((await saved('DialogMode.txt')) === 'Journal\r\n', `${mode}: a write the database had not taken is applied at the next start`);
  check(await waitFor(() => page.evaluate(() => localStorage.getItem('pimbrook-journal:DialogMode.txt') === null)),
    `${mode}: and then it is stored and leaves the journal`);

  // A crash leaves "On": the next visit offers safe mode.
  check(await playGame(page, client, touch), `${mode}: the game plays again`);
  await page.evaluate(() => window.pimbrookTest.advance(500));
  // The tab's renderer killed: no page events run.
  await Promise.race([client.send('Page.crash').catch(() => {}), new Promise((resolve) => setTimeout(resolve, 2000))]);
  await page.goto(base + '?manual-clock', { waitUntil: 'load' });
  await waitReady(page);
  check((await view(page)) === 'safe-mode', `${mode}: after a crash the page offers safe mode`);

  check(errors.length === 0, `${mode}: no errors on the console` + (errors.length ? ':\n  ' + errors.join('\n  ') : ''));
  await context.close();
  fs.rmSync(reference.work, { recursive: true, force: true });
}

// Progress to a file and back into another browser profile; a progress
// file that names a path outside the player's folder is refused; offline
// play from the service worker's cache; the page at phone, tablet and
// desktop sizes.
async function progressAndOffline(browser, base, settings) {
  const errors = [];
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-downloads-'));
  const { context: first, page, client } = await openPage(browser, false, errors);
  await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: first.id });
  await page.goto(base + '?manual-clock', { waitUntil: 'load' });
  await waitReady(page);
  await playGame(page, client, false);
  await page.evaluate(() => window.pimbrookTest.advance(3000));
  await press(page, client, false, await pagePoint(page, 670, 360));
  await page.evaluate(() => window.pimbrookTest.advance(8000));
  await page.keyboard.press('Escape');
  await page.evaluate(() => window.pimbrookTest.advance(500));
  await press(page, client, false, await pagePoint(page, 295, 109));
  await waitFor(async () => (await view(page)) === 'launcher');
  const progress = await page.evaluate(() => window.pimbrookTest.savedFile('userdata.txt'));
  await page.click('#game-options');
  await page.click('#save-progress');
  const file = path.join(downloads, 'pimbrook-progress.json');
  check(await waitFor(() => fs.existsSync(file), 5000), 'progress: saved to a file');
  await first.close();

  const { context: second, page: other } = await openPage(browser, false, errors);
  await other.goto(base + '?manual-clock', { waitUntil: 'load' });
  await waitReady(other);
  check((await other.evaluate(() => window.pimbrookTest.savedFile('userdata.txt'))) === null,
    'progress: a new browser profile has none');

  const hostile = path.join(downloads, 'hostile.json');
  fs.writeFileSync(hostile, JSON.stringify({ format: 'pimbrook-progress', version: 1, files: { '../evil.txt': 'aGk=' } }));
  await other.click('#game-options');
  await (await other.$('#progress-file')).uploadFile(hostile);
  check(await waitFor(() => visible(other, '#message')), 'progress: a file naming a path outside the folder is refused in a box');
  await other.click('#message-ok');

  await (await other.$('#progress-file')).uploadFile(file);
  check(await waitFor(() => visible(other, '#question')), 'progress: loading a good file asks first');
  const reloaded = other.waitForNavigation({ waitUntil: 'load' });
  await other.click('#question-yes');
  await reloaded;
  await waitReady(other);
  check(progress !== null && (await other.evaluate(() => window.pimbrookTest.savedFile('userdata.txt'))) === progress,
    'progress: loaded from the file into the other profile');

  // Offline: the service worker serves everything from its cache.
  await other.evaluate(() => navigator.serviceWorker.ready);
  const cachedEngines = await other.evaluate(async () => {
    const names = [];
    for (const key of await caches.keys()) {
      for (const request of await (await caches.open(key)).keys()) names.push(new URL(request.url).pathname);
    }
    return names.filter((name) => /\/pimbrook(-simd)?\.(js|wasm)$/.test(name)).sort();
  });
  check(JSON.stringify(cachedEngines) === JSON.stringify(['/pimbrook-simd.js', '/pimbrook-simd.wasm']),
    `offline: the service worker keeps only the SIMD build this browser runs (${cachedEngines.join(', ')})`);
  await other.setOfflineMode(true);
  await other.reload({ waitUntil: 'load' });
  await waitReady(other);
  check(await playGame(other, await other.createCDPSession(), false), 'offline: the page loads and plays from its cache');
  await other.setOfflineMode(false);

  for (const [name, width, height] of [['phone', 844, 390], ['phone-portrait', 390, 844], ['tablet', 1024, 768],
    ['desktop', 1920, 1080]]) {
    await other.setViewport({ width, height });
    await other.evaluate(() => window.pimbrookTest.advance(1000));
    await other.screenshot({ path: path.join(settings.out, `${name}-game.png`) });
    const box = await other.$eval('#game', (c) => c.getBoundingClientRect().toJSON());
    check(Math.abs(box.width / box.height - 4 / 3) < 0.01 && box.width <= width + 0.5 && box.height <= height + 0.5,
      `${name}: the game fills ${width} x ${height} with its shape kept (${Math.round(box.width)} x ${Math.round(box.height)})`);
  }
  check(errors.length === 0, 'progress and offline: no errors on the console' + (errors.length ? ':\n  ' + errors.join('\n  ') : ''));
  await second.close();
  fs.rmSync(downloads, { recursive: true, force: true });
}

async function main() {
  const settings = options(['site', 'native', 'content', 'session'], 'pimbrook-browser-');
  const server = await serve(settings.site, 0);
  const base = `http://localhost:${server.address().port}/`;
  try {
    for (const mode of ['mouse', 'touch']) {
      // Once with the browser's own autoplay rule, once without it: the
      // sound must run after the first tap either way.
      const browser = await launchChromium(mode === 'touch' ? ['--autoplay-policy=no-user-gesture-required'] : []);
      try {
        await playSession(mode, browser, base, settings);
        if (mode === 'mouse') await progressAndOffline(browser, base, settings);
      } finally {
        await browser.close();
      }
    }
  } finally {
    server.close();
  }
  finish(settings.out);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
