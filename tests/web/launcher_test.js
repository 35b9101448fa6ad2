// The launcher, its options and the photo wizard of the page in Debian's
// Chromium, with the mouse and with touch: every control named by its
// caption; options changed and read back from storage after a reload; Order
// Now in a new tab; the wizard on the committed 400 x 300 photo as BMP, PNG
// and JPEG with the desktop test's clicks, giving the desktop's face.bmp and
// doctor.bmp (byte for byte from lossless pictures, within two levels from
// the JPEG); the next game shows the photo hero as the native player does;
// a camera-sized JPEG with an orientation tag shown upright and made small
// enough for the outline, its view scrolled by a finger. Screenshots of each
// state at phone, tablet and desktop sizes.
//
// Usage: node launcher_test.js --site DIR --native PIMBROOK_DEV --content DIR
//                              --fixtures DIR [--out DIR]
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { options, launchChromium, watchErrors, openPage, waitReady, check, finish, waitFor } = require('./lib/harness');
const { serve } = require('./lib/static_server');
const { readPng, countDifferingPixels } = require('./lib/png');
const { readBmp, largestDifference } = require('./lib/bmp');
const { withOrientation } = require('./lib/exif');
const { playNatively } = require('./lib/session');
const { answerGate } = require('./lib/gate');
const { pinch, drag } = require('./lib/gestures');

// The captions each view's controls are named by.
const CAPTIONS = {
  'launcher': ['Play Game', 'Order Now', 'Personalize the Game', 'Game Options'],
  'options': ['OK', 'Close', 'Easy', 'Normal', 'Hard', 'Off', 'On', '32-bit', '16-bit', 'Yes, I Want To Start Over Again'],
  'age-group': ['OK', 'Close', '3 - 4 Years Old', '5 - 7 Years Old', '8+ Years Old'],
  'safe-mode': ['OK', 'Close', 'Safe Mode', 'Normal Mode'],
  'wizard-1': ['Select a Picture', 'Previous Stage', 'Next Stage', 'Close'],
  'wizard-2': ['Previous Stage', 'Undo Line', 'Clear All Lines', 'Next Stage', 'Close'],
  'wizard-3': ['Up', 'Down', 'Left', 'Right', 'Previous Stage', 'Next Stage', 'Close'],
  'wizard-4': ['Done', 'Close'],
};
const SIZES = [['phone', 844, 390], ['phone-portrait', 390, 844], ['tablet', 1024, 768], ['desktop', 1280, 800]];




// One browser profile, driven with the mouse or with touch.
class Visit {
  constructor(page, client, touch, out) {
    this.page = page;
    this.client = client;
    this.touch = touch;
    this.out = out;
    this.errors = [];
    watchErrors(page, this.errors);
  }

  static async open(browser, base, touch, out) {
    const { context, page, client } = await openPage(browser, touch);
    const visit = new Visit(page, client, touch, out);
    visit.context = context;
    await visit.load(base);
    return visit;
  }

  async load(base) {
    if (base) await this.page.goto(base + '?manual-clock', { waitUntil: 'load' });
    else await this.page.reload({ waitUntil: 'load' });
    await waitReady(this.page);
  }

  view() {
    return this.page.evaluate(() => document.body.dataset.view);
  }

  async centre(selector) {
    return this.page.$eval(selector, (element) => {
      const r = element.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
  }

  async pressAt(point) {
    if (this.touch) {
      await this.client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: point.x, y: point.y, id: 1 }] });
      await this.client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await this.page.mouse.click(point.x, point.y);
    }
  }

  async press(selector) {
    await this.page.$eval(selector, (element) => element.scrollIntoView({ block: 'nearest' }));
    await this.pressAt(await this.centre(selector));
  }

  saved(name) {
    return this.page.evaluate((file) => window.pimbrookTest.savedFile(file), name);
  }

  async savedBytes(pattern) {
    const names = await this.page.evaluate(() => window.pimbrookTest.savedFiles());
    const name = names.find((n) => pattern.test(n));
    if (!name) return null;
    return Buffer.from(await this.page.evaluate((file) => window.pimbrookTest.savedBytes(file), name), 'base64');
  }

  shot(name) {
    return this.page.screenshot({ path: path.join(this.out, name + '.png') });
  }
}

async function optionsAndLinks(visit, browser, mode) {
  for (const [view, captions] of Object.entries(CAPTIONS)) {
    await visit.page.evaluate((id) => window.pimbrookTest.showView(id), view);
    const missing = [];
    for (const caption of captions) {
      if ((await visit.page.$(`aria/${caption}`)) === null) missing.push(caption);
    }
    check(missing.length === 0, `${mode}: ${view}'s controls are named by their captions` + (missing.length ? ` (missing: ${missing})` : ''));
  }
  await visit.page.evaluate(() => window.pimbrookTest.showView('launcher'));
  const unnamed = await visit.page.$$eval('button, input, a', (all) => all.filter((element) => {
    if (element.type === 'file' || element.hidden) return false;
    const label = element.getAttribute('aria-label') || element.textContent.trim() ||
      (element.labels && element.labels[0] && element.labels[0].textContent.trim());
    return !label;
  }).length);
  check(unnamed === 0, `${mode}: every control has an accessible name (${unnamed} without)`);
  const small = await visit.page.$$eval('#launcher button', (all) => all.filter((b) => {
    const r = b.getBoundingClientRect();
    return r.width < 48 || r.height < 48;
  }).length);
  check(small === 0, `${mode}: the launcher's targets are at least 48 pixels`);

  await visit.press('#game-options');
  check((await visit.view()) === 'options', `${mode}: Game Options opens the options`);
  const shown = () => visit.page.evaluate(() => ['difficulty', 'photo', 'graphics'].map(
    (name) => (document.querySelector(`input[name="${name}"]:checked`) || {}).value));
  check(JSON.stringify(await shown()) === JSON.stringify(['1', '0', '32']), `${mode}: the defaults are Normal, photo off, 32-bit`);
  await visit.press('input[name="difficulty"][value="2"]');
  await visit.press('input[name="photo"][value="1"]');
  await visit.press('input[name="graphics"][value="16"]');
  await visit.shot(`${mode}-options`);
  await visit.press('#options-ok');
  check((await visit.view()) === 'launcher', `${mode}: OK returns to the launcher`);
  check((await visit.saved('DifficultyLevel.txt')) === 'Hard\r\n' && (await visit.saved('Personalize.txt')) === 'On\r\n' &&
    (await visit.saved('GraphicsMode.txt')) === '16\r\n', `${mode}: the options are written to the settings files`);
  await visit.load();
  await visit.press('#game-options');
  check(JSON.stringify(await shown()) === JSON.stringify(['2', '1', '16']), `${mode}: after a reload the options read back`);
  await visit.press('input[name="difficulty"][value="1"]');
  await visit.press('input[name="photo"][value="0"]');
  await visit.press('input[name="graphics"][value="32"]');
  await visit.press('#options-close');
  check((await visit.saved('Personalize.txt')) === 'Off\r\n', `${mode}: the options' close stores the choices as OK does`);

  const opened = browser.waitForTarget((target) => target.url().startsWith('https://quellwick.example/pimbrook'), { timeout: 5000 })
    .then((target) => target, () => null);
  await visit.press('#order-now');
  await answerGate(visit);
  const tab = await opened;
  check(tab !== null, `${mode}: Order Now, once a grown-up has answered, opens the product page in a new tab`);
  // Back to the game's tab: a tab behind another draws nothing.
  if (tab) await (await tab.page()).close().catch(() => {});
  await visit.page.bringToFront();
}

// The wizard on one photo, with the desktop test's clicks and arrows.
async function wizard(visit, photo, mode, shots) {
  await visit.press('#personalize');
  check((await visit.view()) === 'wizard-1', `${mode}: Personalize the Game opens stage 1`);
  await (await visit.page.$('#picture-file')).uploadFile(photo);
  check(await waitFor(() => visit.page.evaluate(() => Array.isArray(window.pimbrookTest.wizardPictureSize))),
    `${mode}: ${path.basename(photo)} chosen`);
  if (shots) await visit.shot(`${mode}-wizard-1`);
  await visit.press('#wizard-1-next');
  for (const [x, y] of [[100, 100], [200, 100], [150, 180]]) {
    const box = await visit.page.$eval('#wizard-picture', (c) => c.getBoundingClientRect().toJSON());
    await visit.pressAt({ x: box.left + x + 0.5, y: box.top + y + 0.5 });
  }
  const points = await visit.page.evaluate(() => {
    const w = window.pimbrookTest.engine.wizard;
    return Array.from({ length: w.pointCount() }, (_, i) => [w.pointX(i) / 15, w.pointY(i) / 15]);
  });
  check(JSON.stringify(points) === '[[100,100],[200,100],[150,180]]', `${mode}: three clicks on the picture are its three points (${JSON.stringify(points)})`);
  if (shots) await visit.shot(`${mode}-wizard-2`);
  await visit.press('#wizard-2-next');
  check((await visit.view()) === 'wizard-3', `${mode}: Next cuts the face out and opens stage 3`);
  for (let i = 0; i < 3; ++i) await visit.press('#head-down');
  for (let i = 0; i < 2; ++i) await visit.press('#head-left');
  if (shots) await visit.shot(`${mode}-wizard-3`);
  await visit.press('#wizard-3-next');
  check((await visit.view()) === 'wizard-4', `${mode}: Next writes the doctor and opens stage 4`);
  if (shots) await visit.shot(`${mode}-wizard-4`);
  await visit.press('#wizard-4-done');
  check((await visit.view()) === 'launcher', `${mode}: Done returns to the launcher`);
  check((await visit.saved('Personalize.txt')) === 'On\r\n', `${mode}: Done switches the photo on`);
  return {
    face: await visit.savedBytes(/(^|\/)face\.bmp$/i),
    doctor: await visit.savedBytes(/(^|\/)doctor\.bmp$/i),
  };
}

function sameAsTheDesktop(written, fixtures, format, mode) {
  for (const name of ['face', 'doctor']) {
    const reference = fs.readFileSync(path.join(fixtures, 'reference', `${format}-${name}.bmp`));
    if (!written[name]) {
      check(false, `${mode}: ${name}.bmp written from the ${format} photo`);
    } else if (format === 'jpg') {
      const difference = largestDifference(readBmp(written[name]), readBmp(reference));
      check(difference <= 2, `${mode}: ${name}.bmp from the JPEG is the desktop's within two levels (${difference})`);
    } else {
      check(written[name].equals(reference), `${mode}: ${name}.bmp from the ${format} photo is the desktop's, byte for byte`);
    }
  }
}

// The game after the wizard: the photo hero at the pointer, as the native
// player draws it with the same doctor.bmp and the photo on.
async function photoHero(visit, settings, doctor, mode) {
  await visit.press('#play-game');
  if ((await visit.view()) === 'age-group') {
    await visit.press('input[name="age-group"][value="1"]');
    await visit.press('#age-group-ok');
  }
  check(await waitFor(() => visit.page.evaluate(() => window.pimbrookTest.playing())), `${mode}: the game starts after the wizard`);
  const content = fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-hero-'));
  fs.cpSync(settings.content, content, { recursive: true });
  fs.writeFileSync(path.join(content, 'Info/GlobalReferences/Images/person/doctor.bmp'), doctor);
  fs.writeFileSync(path.join(content, 'Personalize.txt'), 'On\r\n');
  const commands = [['wait', 3000], ['move', 400, 300], ['wait', 200], ['shot', 'hero.png']]
    .map(([verb, ...args]) => ({ verb, args: args.map(String) }));
  const reference = playNatively(settings.native, content, commands);
  await visit.page.evaluate(() => window.pimbrookTest.advance(3000));
  const box = await visit.page.$eval('#game', (c) => c.getBoundingClientRect().toJSON());
  const point = { x: box.left + (400.5 * box.width) / 800, y: box.top + (300.5 * box.height) / 600 };
  if (visit.touch) await visit.pressAt(point);
  else await visit.page.mouse.move(point.x, point.y);
  await visit.page.evaluate(() => window.pimbrookTest.advance(200));
  const canvas = Uint8Array.from(await visit.page.$eval('#game', (c) =>
    Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data)));
  const differing = countDifferingPixels(canvas, readPng(path.join(reference.shots, 'hero.png')).rgba);
  await visit.shot(`${mode}-photo-hero`);
  // With touch the move came with a press: the intro may answer it, so only
  // the mouse's frame is held to the native one.
  if (!visit.touch) check(differing === 0, `${mode}: the game shows the photo hero as the native player does (${differing} pixels differ)`);
  fs.rmSync(content, { recursive: true, force: true });
  fs.rmSync(reference.work, { recursive: true, force: true });
}

// A file that is no picture: a box says so, and the earlier choice stays.
async function undecodable(visit, folder, mode) {
  await visit.press('#personalize');
  const before = await visit.page.evaluate(() => window.pimbrookTest.wizardPictureSize);
  const broken = path.join(folder, 'broken.jpg');
  fs.writeFileSync(broken, 'not a picture at all');
  await (await visit.page.$('#picture-file')).uploadFile(broken);
  check(await waitFor(() => visit.page.$eval('#message', (box) => !box.classList.contains('hidden'))) &&
    /broken\.jpg is not a picture that can be read/.test(await visit.page.$eval('#message-text', (t) => t.textContent)),
  `${mode}: a file that is no picture gets a box that says so`);
  await visit.press('#message-ok');
  check(JSON.stringify(await visit.page.evaluate(() => window.pimbrookTest.wizardPictureSize)) === JSON.stringify(before),
    `${mode}: and the earlier picture stays chosen`);
  await visit.press('#wizard-1-close');
}

// A camera's picture: 4032 x 3024 as shown, stored the other way round with
// an orientation tag, a red band along the top of the scene.
function cameraPhoto(folder) {
  const plain = path.join(folder, 'plain.jpg');
  childProcess.execFileSync('convert', ['-size', '4032x3024', 'gradient:#3070c0-#20a060', '-fill', '#ff0000',
    '-draw', 'rectangle 0,0 4031,300', '-rotate', '-90', '-quality', '85', '-strip', plain]);
  const tagged = path.join(folder, 'camera.jpg');
  fs.writeFileSync(tagged, withOrientation(fs.readFileSync(plain), 6));
  return tagged;
}

async function cameraPicture(visit, folder, mode) {
  await visit.press('#personalize');
  await visit.page.evaluate(() => { window.pimbrookTest.wizardPictureSize = undefined; });
  await (await visit.page.$('#picture-file')).uploadFile(cameraPhoto(folder));
  await waitFor(() => visit.page.evaluate(() => Array.isArray(window.pimbrookTest.wizardPictureSize)), 20000);
  const size = await visit.page.evaluate(() => window.pimbrookTest.wizardPictureSize);
  check(JSON.stringify(size) === JSON.stringify([2184, 1638]),
    `${mode}: the camera's picture is upright and made small enough for the outline (${size})`);
  check(await visit.page.$eval('#wizard-note', (note) => !note.classList.contains('hidden') && /smaller/.test(note.textContent)),
    `${mode}: the parent is told the picture was made smaller`);
  const top = await visit.page.$eval('#wizard-preview', (c) => Array.from(c.getContext('2d').getImageData(80, 1, 1, 1).data));
  check(top[0] > 200 && top[1] < 60 && top[2] < 60, `${mode}: the red band is at the top of the preview (${top})`);
  await visit.shot(`${mode}-camera-stage-1`);
  await visit.press('#wizard-1-next');
  const rects = () => visit.page.evaluate(() => ({
    picture: document.getElementById('wizard-picture').getBoundingClientRect().toJSON(),
    view: document.getElementById('wizard-view').getBoundingClientRect().toJSON(),
  }));
  const opened = await rects();
  check(opened.picture.left >= opened.view.left && opened.picture.right <= opened.view.right + 0.5 &&
    opened.picture.top >= opened.view.top && opened.picture.bottom <= opened.view.bottom + 0.5,
  `${mode}: stage 2 opens with the whole camera picture in view (${Math.round(opened.picture.width)} x ${Math.round(opened.picture.height)})`);
  if (visit.touch) {
    // Two fingers zoom in; one finger then moves the picture and adds no
    // point; a tap adds the picture pixel under the finger.
    const view = opened.view;
    const centre = { x: view.left + view.width / 2, y: view.top + view.height / 2 };
    // Wait for the tap that opened the stage to be over.
    await new Promise((resolve) => setTimeout(resolve, 500));
    await pinch(visit.client, centre, 50, 250);
    const zoomed = await rects();
    check(zoomed.picture.width > opened.picture.width * 3, `${mode}: two fingers zoom the picture (${Math.round(opened.picture.width)} to ${Math.round(zoomed.picture.width)} wide)`);
    const before = await visit.page.$eval('#wizard-view', (v) => [v.scrollLeft, v.scrollTop]);
    await drag(visit.client, { x: view.left + view.width * 0.8, y: view.top + view.height * 0.8 }, -300, -180);
    const scrolled = await visit.page.$eval('#wizard-view', (v) => [v.scrollLeft, v.scrollTop]);
    check(scrolled[0] > before[0] && scrolled[1] > before[1], `${mode}: a finger moves the zoomed picture (${before} to ${scrolled})`);
    check((await visit.page.evaluate(() => window.pimbrookTest.engine.wizard.pointCount())) === 0, `${mode}: zooming and moving add no point`);
    const tapAt = { x: view.left + 40.5, y: view.top + 30.5 };
    await visit.pressAt(tapAt);
    const picture = await visit.page.$eval('#wizard-picture', (c) => ({ ...c.getBoundingClientRect().toJSON(), across: c.width, down: c.height }));
    const point = await visit.page.evaluate(() => [window.pimbrookTest.engine.wizard.pointX(0) / 15, window.pimbrookTest.engine.wizard.pointY(0) / 15]);
    const expected = [Math.floor(((tapAt.x - picture.left) * picture.across) / picture.width),
      Math.floor(((tapAt.y - picture.top) * picture.down) / picture.height)];
    check(JSON.stringify(point) === JSON.stringify(expected), `${mode}: the tap's point is the picture pixel under the finger (${point}, ${expected})`);
  }
  await visit.shot(`${mode}-camera-stage-2`);
  await visit.press('#wizard-2-close');
}

async function screenshotsAtEverySize(visit) {
  for (const [name, width, height] of SIZES) {
    await visit.page.setViewport({ width, height });
    for (const view of ['launcher', 'options', 'age-group', 'safe-mode', 'wizard-1', 'wizard-2', 'wizard-3', 'wizard-4']) {
      await visit.page.evaluate((id) => window.pimbrookTest.showView(id), view);
      await visit.shot(`${name}-${view}`);
      const overflow = await visit.page.$eval(`#${view} .dialog`, (dialog) => {
        const r = dialog.getBoundingClientRect();
        return r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5;
      });
      check(!overflow, `${name}: ${view} fits the screen`);
    }
  }
  await visit.page.evaluate(() => window.pimbrookTest.showView('launcher'));
}

async function main() {
  const settings = options(['site', 'native', 'content', 'fixtures'], 'pimbrook-launcher-');
  const server = await serve(settings.site, 0);
  const base = `http://localhost:${server.address().port}/`;
  const browser = await launchChromium();
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-camera-'));
  try {
    for (const mode of ['mouse', 'touch']) {
      const touch = mode === 'touch';
      const visit = await Visit.open(browser, base, touch, settings.out);
      await optionsAndLinks(visit, browser, mode);
      let lastDoctor = null;
      for (const format of touch ? ['png'] : ['bmp', 'png', 'jpg']) {
        const written = await wizard(visit, path.join(settings.fixtures, `photo.${format}`), mode, format === 'png');
        sameAsTheDesktop(written, settings.fixtures, format, mode);
        lastDoctor = written.doctor;
      }
      if (!touch) await undecodable(visit, scratch, mode);
      if (lastDoctor) await photoHero(visit, settings, lastDoctor, mode);
      await visit.load();
      await cameraPicture(visit, scratch, mode);
      if (!touch) await screenshotsAtEverySize(visit);
      check(visit.errors.length === 0, `${mode}: no errors on the console` + (visit.errors.length ? ':\n  ' + visit.errors.join('\n  ') : ''));
      await visit.context.close();
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  finish(settings.out);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
