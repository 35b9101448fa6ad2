// Switch access in the page, in Debian's Chromium: the options dialog and
// Play reached by keyboard alone, then the intro, the hall, the tools, one
// patient and the exit question played once with the keyboard (Tab,
// Space, Enter, arrows) and once with a game pad (an injected pad read
// through the Gamepad API). The canvas is held to the native player's
// frames for the same switch session, and with switch access off the keys
// leave the game alone.
//
// Usage: node switch_access_test.js --site DIR --native PIMBROOK_DEV --content DIR
//                                   --session FILE [--out DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const { options, launchChromium, openPage, waitReady, check, finish, waitFor } = require('./lib/harness');
const { serve } = require('./lib/static_server');
const { readPng, countDifferingPixels } = require('./lib/png');
const { readSession, playNatively } = require('./lib/session');

const GAME_WIDTH = 800;
const GAME_HEIGHT = 600;
// Only a particle moved by the math library's last bits may differ.
const MOST_DIFFERING_PIXELS = (GAME_WIDTH * GAME_HEIGHT) / 1000;

async function canvasPixels(page) {
  const bytes = await page.$eval('#game', (canvas) =>
    Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data));
  return Uint8Array.from(bytes);
}

const view = (page) => page.evaluate(() => document.body.dataset.view);
const focusedIs = (page, selector) => page.evaluate((s) => document.activeElement === document.querySelector(s), selector);

// Presses Tab until selector has the focus; false when it never comes.
async function tabTo(page, selector) {
  for (let i = 0; i < 30; i += 1) {
    await page.keyboard.press('Tab');
    if (await focusedIs(page, selector)) return true;
  }
  return false;
}

// Play and the age group ("5 - 7 Years Old") by keyboard alone.
async function playByKeyboard(page, mode) {
  check(await tabTo(page, '#play-game'), `${mode}: Tab reaches Play Game`);
  await page.keyboard.press('Enter');
  check((await view(page)) === 'age-group', `${mode}: the age group is asked`);
  check(await tabTo(page, 'input[name="age-group"]'), `${mode}: Tab reaches the age groups`);
  await page.keyboard.press('ArrowDown');
  check(await focusedIs(page, 'input[name="age-group"][value="1"]:checked'), `${mode}: an arrow chooses "5 - 7 Years Old"`);
  check(await tabTo(page, '#age-group-ok'), `${mode}: Tab reaches OK`);
  await page.keyboard.press('Enter');
  return waitFor(() => page.evaluate(() => window.pimbrookTest.playing()));
}

// The launcher's Game Options, switch access chosen with the arrows, OK;
// then Play: the keyboard alone.
async function chooseTwoSwitchesAndPlay(page, mode, out) {
  check(await tabTo(page, '#game-options'), `${mode}: Tab reaches Game Options`);
  await page.keyboard.press('Enter');
  check((await view(page)) === 'options', `${mode}: Enter opens the options`);
  check(await tabTo(page, 'input[name="switch-access"]:checked'), `${mode}: Tab reaches switch access`);
  check(await focusedIs(page, 'input[name="switch-access"][value="0"]'), `${mode}: switch access is off at first`);
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  check(await focusedIs(page, 'input[name="switch-access"][value="2"]:checked'), `${mode}: the arrows choose two switches`);
  await page.screenshot({ path: path.join(out, `${mode}-options.png`) });
  check(await tabTo(page, '#options-ok'), `${mode}: Tab reaches OK`);
  await page.keyboard.press('Space');
  check(await waitFor(async () => (await view(page)) === 'launcher'), `${mode}: Space on OK closes the options`);
  check((await page.evaluate(() => window.pimbrookTest.savedFile('SwitchAccess.txt'))) === 'Two switches\r\n',
    `${mode}: the choice is in its own settings file`);
  return playByKeyboard(page, mode);
}

// Two animation frames: the page has read its pads at least once.
const twoFrames = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// A standard pad, connected as the browser tells of one first used.
async function plugInPad(page) {
  await page.evaluate(() => {
    const pad = {
      index: 0, id: 'test pad', connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    };
    window.testPad = pad;
    Object.defineProperty(navigator, 'getGamepads', { value: () => [pad, null, null, null], configurable: true });
    window.dispatchEvent(new Event('gamepadconnected'));
  });
}

async function padPress(page, button) {
  await page.evaluate((b) => Object.assign(window.testPad.buttons[b], { pressed: true, value: 1 }), button);
  await twoFrames(page);
  await page.evaluate((b) => Object.assign(window.testPad.buttons[b], { pressed: false, value: 0 }), button);
  await twoFrames(page);
}

// Each switch as the keyboard or the pad gives it, taking turns among the
// ways a move and a choice can be made.
const KEYS = { next: ['Tab', 'ArrowRight'], choose: ['Space', 'Enter'] };
const PAD = { next: [15, 5, 13], choose: [0] }; // D-pad right, right shoulder, D-pad down; A

async function playPath(page, mode, commands, reference, out) {
  let turn = 0;
  let shots = 0;
  for (const command of commands) {
    const [a] = command.args.map(Number);
    if (command.verb === 'wait') {
      await page.evaluate((ms) => window.pimbrookTest.advance(ms), a);
    } else if (command.verb === 'key') {
      await page.keyboard.press('Escape');
    } else if (command.verb === 'scan') {
      const ways = (mode === 'keyboard' ? KEYS : PAD)[command.args[0]];
      const way = ways[turn % ways.length];
      turn += 1;
      if (mode === 'keyboard') await page.keyboard.press(way);
      else await padPress(page, way);
    } else if (command.verb === 'shot') {
      shots += 1;
      const name = command.args[0];
      await page.screenshot({ path: path.join(out, `${mode}-${name}`) });
      const expected = readPng(path.join(reference.shots, name));
      const differing = countDifferingPixels(await canvasPixels(page), expected.rgba);
      check(differing <= MOST_DIFFERING_PIXELS, `${mode}: the canvas at ${name} is the native frame (${differing} pixels differ)`);
    }
  }
  check(shots === 4, `${mode}: the intro, the hall, the patient and the exit question were compared`);
}

async function playWithSwitches(mode, browser, base, settings, commands, reference) {
  const errors = [];
  const { context, page } = await openPage(browser, false, errors);
  await page.goto(base + '?manual-clock', { waitUntil: 'load' });
  await waitReady(page);
  check(await chooseTwoSwitchesAndPlay(page, mode, settings.out), `${mode}: the game starts from the keyboard`);
  if (mode === 'pad') await plugInPad(page);
  await playPath(page, mode, commands, reference, settings.out);
  check(await waitFor(async () => (await view(page)) === 'launcher'), `${mode}: the exit question's Yes ends the game`);
  const nativeGame = fs.readFileSync(path.join(reference.game, 'userdata.txt'), 'latin1');
  check((await page.evaluate(() => window.pimbrookTest.savedFile('userdata.txt'))) === nativeGame,
    `${mode}: the saved game is the native player's`);
  check(errors.length === 0, `${mode}: no errors on the console` + (errors.length ? ':\n  ' + errors.join('\n  ') : ''));
  await context.close();
}

// Switch access off: the arrows, Space, Enter and the pad leave the game's frame
// as the native player draws it without them, and the keys are the
// browser's as before.
async function offLeavesTheGameAlone(browser, base, settings) {
  const reference = playNatively(settings.native, settings.content,
    [{ verb: 'wait', args: ['3000'] }, { verb: 'wait', args: ['200'] }, { verb: 'shot', args: ['off.png'] }]);
  const errors = [];
  const { context, page } = await openPage(browser, false, errors);
  await page.goto(base + '?manual-clock', { waitUntil: 'load' });
  await waitReady(page);
  check(await playByKeyboard(page, 'off'), 'off: the game starts from the keyboard');
  await plugInPad(page);
  await page.evaluate(() => window.pimbrookTest.advance(3000));
  const taken = await page.evaluate(() => {
    const event = new KeyboardEvent('keydown', { key: 'Tab', bubbles: true, cancelable: true });
    document.dispatchEvent(event);
    return event.defaultPrevented;
  });
  check(!taken, 'off: Tab is left to the browser');
  // (A real Tab would reach the page's own control beside the game, where
  // Space asks the exit question as it should: only the event is sent.)
  for (const key of ['ArrowRight', 'Space', 'Enter', 'ArrowLeft']) await page.keyboard.press(key);
  for (const button of [15, 0]) await padPress(page, button);
  await page.evaluate(() => window.pimbrookTest.advance(200));
  await page.screenshot({ path: path.join(settings.out, 'off-intro.png') });
  const differing = countDifferingPixels(await canvasPixels(page), readPng(path.join(reference.shots, 'off.png')).rgba);
  check(differing <= MOST_DIFFERING_PIXELS, `off: the keys and the pad change nothing on the intro (${differing} pixels differ)`);
  check(errors.length === 0, 'off: no errors on the console' + (errors.length ? ':\n  ' + errors.join('\n  ') : ''));
  await context.close();
  fs.rmSync(reference.work, { recursive: true, force: true });
}

async function main() {
  const settings = options(['site', 'native', 'content', 'session'], 'pimbrook-switch-');
  const commands = readSession(settings.session);
  const reference = playNatively(settings.native, settings.content, commands);
  const server = await serve(settings.site, 0);
  const base = `http://localhost:${server.address().port}/`;
  const browser = await launchChromium();
  try {
    for (const mode of ['keyboard', 'pad']) await playWithSwitches(mode, browser, base, settings, commands, reference);
    await offLeavesTheGameAlone(browser, base, settings);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(reference.work, { recursive: true, force: true });
  }
  finish(settings.out);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
