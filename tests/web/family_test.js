// The page as a family meets it on a tablet (1024 x 768 and 768 x 1024,
// two device pixels to a CSS pixel) and a phone (844 x 390 and 390 x 844),
// by touch and with the mouse: every way out behind the grown-up's gate (a
// wrong answer stops it, the right one opens the tab); a finger's start
// tap asks for full screen (a mouse's does not); in portrait the turning
// tablet shows and a tap still reaches the game (its frame the native
// player's); the parent's control and the back button ask the game's exit
// question and its yes brings the launcher back; after the game back leaves
// the page; every view's main action in sight, no text under 14 pixels,
// sharp button pictures, no serious or critical axe-core finding; the
// wizard's outline stage opens on the whole picture, pinches to zoom and
// gives the desktop's face.bmp and doctor.bmp for points tapped after
// zooming.
// Screenshots of every view at every size.
//
// Usage: node family_test.js --site DIR --native PIMBROOK_DEV --content DIR
//                            --fixtures DIR [--out DIR] [--modes touch,mouse]
//                            [--sizes tablet,tablet-portrait,phone,phone-portrait]
'use strict';
const fs = require('fs');
const path = require('path');
const { options, launchChromium, watchErrors, waitReady, check, finish, waitFor } = require('./lib/harness');
const { serve } = require('./lib/static_server');
const { readPng, countDifferingPixels } = require('./lib/png');
const { playNatively, asThePageGivesIt } = require('./lib/session');
const { answerGate, gateShown } = require('./lib/gate');
const { pinch, sleep } = require('./lib/gestures');

const SIZES = [['tablet', 1024, 768], ['tablet-portrait', 768, 1024], ['phone', 844, 390], ['phone-portrait', 390, 844]];
// Each view and the action it is there for.
const VIEWS = {
  'launcher': '#play-game',
  'options': '#options-ok',
  'age-group': '#age-group-ok',
  'safe-mode': '#safe-mode-ok',
  'wizard-1': '#wizard-1-next',
  'wizard-2': '#wizard-2-next',
  'wizard-3': '#wizard-3-next',
  'wizard-4': '#wizard-4-done',
};
const AXE = require.resolve('axe-core/axe.min.js');
// Only a particle moved by the math library's last bits may differ.
const MOST_DIFFERING_PIXELS = 480;

class Visit {
  static async open(browser, base, touch, size, out, mode) {
    const visit = new Visit();
    visit.context = await browser.createBrowserContext();
    visit.page = await visit.context.newPage();
    visit.client = await visit.page.createCDPSession();
    visit.touch = touch;
    visit.out = out;
    visit.name = `${mode}-${size[0]}`;
    visit.errors = [];
    watchErrors(visit.page, visit.errors);
    await visit.page.setViewport({ width: size[1], height: size[2], deviceScaleFactor: 2, hasTouch: touch, isMobile: touch });
    if (touch) await visit.client.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    // A new tab is on about:blank: back has somewhere to go.
    await visit.page.goto(base + '?manual-clock', { waitUntil: 'load' });
    await waitReady(visit.page);
    return visit;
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

  // whileDown runs with the finger or the button still down.
  async pressAt(point, holdMs = 0, whileDown = null) {
    if (this.touch) {
      await this.client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: point.x, y: point.y, id: 1 }] });
      if (holdMs) await sleep(holdMs);
      if (whileDown) await whileDown();
      await this.client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await this.page.mouse.move(point.x, point.y);
      await this.page.mouse.down();
      if (holdMs) await sleep(holdMs);
      if (whileDown) await whileDown();
      await this.page.mouse.up();
    }
  }

  async press(selector, holdMs = 0) {
    await this.page.$eval(selector, (element) => element.scrollIntoView({ block: 'nearest' }));
    await this.pressAt(await this.centre(selector), holdMs);
  }

  // A point of the 800 x 600 game on the page.
  async gamePoint(x, y) {
    const box = await this.page.$eval('#game', (c) => c.getBoundingClientRect().toJSON());
    return { x: box.left + ((x + 0.5) * box.width) / 800, y: box.top + ((y + 0.5) * box.height) / 600 };
  }

  advance(ms) {
    return this.page.evaluate((time) => window.pimbrookTest.advance(time), ms);
  }

  async canvas() {
    return Uint8Array.from(await this.page.$eval('#game', (c) =>
      Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data)));
  }

  shot(what) {
    return this.page.screenshot({ path: path.join(this.out, `${this.name}-${what}.png`) });
  }
}

// ------------------------------------------------------------ the gate

// A way out pressed twice: a wrong answer opens nothing, the right one the
// address in a new tab.
async function throughTheGate(visit, browser, selector, address, what) {
  const opened = [];
  const listen = (target) => opened.push(target.url());
  browser.on('targetcreated', listen);
  await visit.press(selector);
  const shown = await gateShown(visit.page);
  await answerGate(visit, false);
  await sleep(300);
  const stopped = opened.length === 0 && !(await gateShown(visit.page));
  await visit.press(selector);
  await answerGate(visit, true);
  await waitFor(() => opened.length > 0, 3000);
  browser.off('targetcreated', listen);
  check(shown && stopped && opened.length === 1 && opened[0].startsWith(address),
    `${visit.name}: ${what} asks the grown-up first: a wrong answer opens nothing, the right one ${address} (${opened})`);
  for (const page of await browser.pages()) if (page.url().startsWith(address)) await page.close().catch(() => {});
  await visit.page.bringToFront();
}

async function everyWayOut(visit, browser) {
  const addresses = await visit.page.evaluate(() => [window.pimbrookTest.engine.productPage(), window.pimbrookTest.engine.makerHomePage()]);
  await throughTheGate(visit, browser, '#order-now', addresses[0], 'Order Now');
  const links = await visit.page.$$eval('#launcher .maker-link', (all) => all.length);
  for (let i = 0; i < links; ++i) {
    await throughTheGate(visit, browser, `#launcher .links > .maker-link:nth-of-type(${i + 1})`, addresses[1], `the launcher's maker link ${i + 1}`);
  }
  await visit.press('#game-options');
  await throughTheGate(visit, browser, '#options .maker-link', addresses[1], "the options' maker link");
  await visit.press('#options-ok');
}

// ------------------------------------------------------------ views

async function mainActionInSight(visit, view, selector) {
  return visit.page.$eval(selector, (element) => {
    const r = element.getBoundingClientRect();
    if (r.width === 0 || r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5) return false;
    const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return top !== null && (top === element || element.contains(top));
  });
}

async function smallestText(visit) {
  return visit.page.evaluate(() => {
    let smallest = Infinity;
    let where = '';
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.textContent.trim()) continue;
      const element = node.parentElement;
      if (!element || element.closest('.hidden') || !element.getClientRects().length) continue;
      const size = parseFloat(getComputedStyle(element).fontSize);
      if (size < smallest) {
        smallest = size;
        where = node.textContent.trim().slice(0, 30);
      }
    }
    return { smallest, where };
  });
}

async function axeFindings(visit) {
  if (!(await visit.page.evaluate(() => typeof window.axe === 'object'))) await visit.page.addScriptTag({ path: AXE });
  const found = await visit.page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  });
  return found;
}

async function everyView(visit, fixtures) {
  // The gate over the launcher.
  await visit.press('#order-now');
  await visit.shot('gate');
  check(await mainActionInSight(visit, 'gate', '#grown-up-gate .gate-digit[data-digit="0"]'), `${visit.name}: the gate shows all its digits`);
  const gateFindings = await axeFindings(visit);
  check(gateFindings.length === 0, `${visit.name}: axe-core finds nothing serious on the gate` + (gateFindings.length ? `: ${gateFindings.join('; ')}` : ''));
  await visit.press('#grown-up-gate .gate-close');

  // Stage 2 with the committed photo, as a parent would have it.
  await visit.press('#personalize');
  await (await visit.page.$('#picture-file')).uploadFile(path.join(fixtures, 'photo.png'));
  await waitFor(() => visit.page.evaluate(() => Array.isArray(window.pimbrookTest.wizardPictureSize)));
  for (const [view, action] of Object.entries(VIEWS)) {
    await visit.page.evaluate((id) => window.pimbrookTest.showView(id), view);
    await visit.shot(view);
    check(await mainActionInSight(visit, view, action), `${visit.name}: ${view} shows its main action (${action})`);
    const text = await smallestText(visit);
    check(text.smallest >= 14, `${visit.name}: ${view}'s text is 14 pixels or more (${text.smallest} at "${text.where}")`);
    const findings = await axeFindings(visit);
    check(findings.length === 0, `${visit.name}: axe-core finds nothing serious on ${view}` + (findings.length ? `: ${findings.join('; ')}` : ''));
  }
  await visit.page.evaluate(() => window.pimbrookTest.showView('launcher'));
  const shown = await visit.page.$$eval('#launcher img:not(.hover)', (all) => all.map((img) => img.currentSrc));
  check(shown.length === 4 && shown.every((source) => /@2x\.png$/.test(source)), `${visit.name}: the launcher shows its twice-size pictures on a 2x screen (${shown.map((s) => path.basename(s))})`);
}

// ------------------------------------------------------------ the game

async function startGame(visit) {
  await visit.press('#play-game');
  if ((await visit.view()) === 'age-group') {
    await visit.press('input[name="age-group"][value="1"]');
    await visit.press('#age-group-ok');
  }
  return waitFor(() => visit.page.evaluate(() => window.pimbrookTest.playing()));
}

// The yes pressed and held while the game ends (as on a real clock, where
// the launcher is back before the finger lifts): the lift must not also
// press what the launcher has under it.
async function endWithYes(visit) {
  await visit.advance(500);
  await visit.pressAt(await visit.gamePoint(295, 109), 0, async () => {
    await visit.advance(500);
    await waitFor(async () => (await visit.view()) === 'launcher', 2000);
  });
  await sleep(600);
  const back = (await visit.view()) === 'launcher' && !(await gateShown(visit.page)) &&
    !(await visit.page.evaluate(() => window.pimbrookTest.playing()));
  if (!back) await visit.shot('yes-missed');
  return back;
}

async function theGame(visit, settings, portrait) {
  check(await startGame(visit), `${visit.name}: Play Game starts the game`);
  if (visit.touch) {
    check(await waitFor(() => visit.page.evaluate(() => document.fullscreenElement !== null)),
      `${visit.name}: the start tap asked for full screen and has it`);
    await visit.page.evaluate(() => document.exitFullscreen());
    await waitFor(() => visit.page.evaluate(() => document.fullscreenElement === null));
    check(await visit.page.evaluate(() => window.pimbrookTest.playing()), `${visit.name}: leaving full screen leaves the game playing`);
  } else {
    // With a mouse and a keyboard, Esc stays the game's.
    await sleep(300);
    check(await visit.page.evaluate(() => document.fullscreenElement === null), `${visit.name}: a click with the mouse leaves the page as it is`);
  }
  const gameFindings = await axeFindings(visit);
  check(gameFindings.length === 0, `${visit.name}: axe-core finds nothing serious on the game's view` + (gameFindings.length ? `: ${gameFindings.join('; ')}` : ''));
  const turning = await visit.page.$eval('#turn-device', (p) => getComputedStyle(p).display !== 'none');
  check(turning === portrait, `${visit.name}: the turning tablet ${portrait ? 'shows' : 'stays away'} (${turning})`);

  // The child's tap reaches the game through it: the big green button.
  const commands = [['wait', 3000], ['shot', 'intro.png'], ['click', 670, 360], ['wait', 8000], ['shot', 'hall.png'],
    ['key', 'esc'], ['wait', 500], ['shot', 'asked.png']].map(([verb, ...args]) => ({ verb, args: args.map(String) }));
  const reference = playNatively(settings.native, settings.content, asThePageGivesIt(commands, visit.touch));
  await visit.advance(3000);
  await visit.shot('game');
  await visit.pressAt(await visit.gamePoint(670, 360));
  await visit.advance(8000);
  const hall = countDifferingPixels(await visit.canvas(), readPng(path.join(reference.shots, 'hall.png')).rgba);
  check(hall <= MOST_DIFFERING_PIXELS, `${visit.name}: a tap reaches the game: its hall is the native one (${hall} pixels differ)`);

  // The parent's control: a long press asks the game's exit question.
  check(await visit.page.$eval('#leave-game', (c) => getComputedStyle(c).display !== 'none'), `${visit.name}: the parent's control is there`);
  await visit.press('#leave-game', 1100);
  await visit.advance(500);
  await visit.shot('exit-question');
  const asked = countDifferingPixels(await visit.canvas(), readPng(path.join(reference.shots, 'asked.png')).rgba);
  check(asked <= MOST_DIFFERING_PIXELS, `${visit.name}: the parent's control asks the game's exit question (${asked} pixels differ)`);
  check(await endWithYes(visit), `${visit.name}: the question's yes brings the launcher back, and its lift presses nothing there`);
  fs.rmSync(reference.work, { recursive: true, force: true });

  // Back during a game asks the same question and the page stays.
  check(await startGame(visit), `${visit.name}: the game starts again`);
  await visit.advance(1000);
  const address = visit.page.url();
  // As the browser's back button: the page hears it as popstate.
  await visit.page.evaluate(() => new Promise((resolve) => {
    addEventListener('popstate', () => setTimeout(resolve, 0), { once: true });
    history.back();
  }));
  await visit.advance(500);
  check(visit.page.url() === address && (await visit.page.evaluate(() => window.pimbrookTest.playing())),
    `${visit.name}: back during the game stays on the page, the game on`);
  await visit.shot('back-asks');
  check(await endWithYes(visit), `${visit.name}: back asked the exit question, and its yes brings the launcher back`);
  await sleep(300);
  await visit.page.evaluate(() => history.back()).catch(() => {});
  check(await waitFor(() => visit.page.url() === 'about:blank', 5000), `${visit.name}: after the game back leaves the page (${visit.page.url()})`);
  await visit.page.goForward({ waitUntil: 'load' });
  await waitReady(visit.page);
}

// ------------------------------------------------------------ stage 2

async function outlineStage(visit, fixtures) {
  await visit.page.evaluate(() => window.pimbrookTest.showView('launcher'));
  await visit.press('#personalize');
  await (await visit.page.$('#picture-file')).uploadFile(path.join(fixtures, 'photo.png'));
  await waitFor(() => visit.page.evaluate(() => Array.isArray(window.pimbrookTest.wizardPictureSize)));
  await visit.press('#wizard-1-next');
  const rects = () => visit.page.evaluate(() => ({
    picture: document.getElementById('wizard-picture').getBoundingClientRect().toJSON(),
    view: document.getElementById('wizard-view').getBoundingClientRect().toJSON(),
  }));
  const opened = await rects();
  const whole = opened.picture.left >= opened.view.left - 0.5 && opened.picture.top >= opened.view.top - 0.5 &&
    opened.picture.right <= opened.view.right + 0.5 && opened.picture.bottom <= opened.view.bottom + 0.5;
  check(whole, `${visit.name}: stage 2 opens with the whole picture in view`);
  if (visit.touch) {
    const centre = { x: opened.view.left + opened.view.width / 2, y: opened.view.top + opened.view.height / 2 };
    await pinch(visit.client, centre, 60, 180);
  } else {
    const centre = { x: opened.view.left + opened.view.width / 2, y: opened.view.top + opened.view.height / 2 };
    await visit.page.mouse.move(centre.x, centre.y);
    await visit.page.mouse.wheel({ deltaY: -300 });
    await sleep(100);
  }
  const zoomed = await rects();
  check(zoomed.picture.width > opened.picture.width * 1.2,
    `${visit.name}: ${visit.touch ? 'a pinch' : 'the wheel'} zooms the picture (${Math.round(opened.picture.width)} to ${Math.round(zoomed.picture.width)} pixels wide)`);
  await visit.shot('wizard-2-zoomed');
  // The desktop test's points, tapped where they are shown now (moving the
  // picture to each when it is out of view).
  for (const [x, y] of [[100, 100], [200, 100], [150, 180]]) {
    let at = await visit.page.evaluate(([px, py]) => {
      const canvas = document.getElementById('wizard-picture');
      const view = document.getElementById('wizard-view');
      let box = canvas.getBoundingClientRect();
      const frame = view.getBoundingClientRect();
      view.scrollLeft += box.left + ((px + 0.5) * box.width) / canvas.width - (frame.left + frame.width / 2);
      view.scrollTop += box.top + ((py + 0.5) * box.height) / canvas.height - (frame.top + frame.height / 2);
      box = canvas.getBoundingClientRect();
      return { x: box.left + ((px + 0.5) * box.width) / canvas.width, y: box.top + ((py + 0.5) * box.height) / canvas.height };
    }, [x, y]);
    await visit.pressAt(at);
    await sleep(50);
  }
  const points = await visit.page.evaluate(() => {
    const w = window.pimbrookTest.engine.wizard;
    return Array.from({ length: w.pointCount() }, (_, i) => [w.pointX(i) / 15, w.pointY(i) / 15]);
  });
  check(JSON.stringify(points) === '[[100,100],[200,100],[150,180]]', `${visit.name}: taps on the zoomed picture are its pixels (${JSON.stringify(points)})`);
  await visit.press('#wizard-2-next');
  for (let i = 0; i < 3; ++i) await visit.press('#head-down');
  for (let i = 0; i < 2; ++i) await visit.press('#head-left');
  await visit.press('#wizard-3-next');
  await visit.press('#wizard-4-done');
  for (const name of ['face', 'doctor']) {
    const written = await visit.page.evaluate((pattern) => {
      const found = window.pimbrookTest.savedFiles().find((n) => new RegExp(pattern, 'i').test(n));
      return found ? window.pimbrookTest.savedBytes(found) : null;
    }, `(^|/)${name}\\.bmp$`);
    const reference = fs.readFileSync(path.join(fixtures, 'reference', `png-${name}.bmp`));
    check(written !== null && Buffer.from(written, 'base64').equals(reference),
      `${visit.name}: ${name}.bmp from points tapped after zooming is the desktop's, byte for byte`);
  }
}

// Each button picture has a twice-size drawing of the same picture.
function twiceSizePictures(site) {
  const folder = path.join(site, 'launcher');
  const names = fs.readdirSync(folder).filter((name) => /^[a-z_]+\.png$/.test(name));
  const wrong = names.filter((name) => {
    const twice = path.join(folder, name.replace(/\.png$/, '@2x.png'));
    if (!fs.existsSync(twice)) return true;
    const one = readPng(path.join(folder, name));
    const two = readPng(twice);
    return two.width !== 2 * one.width || two.height !== 2 * one.height;
  });
  check(names.length > 0 && wrong.length === 0, `every button picture has one drawn at twice its size (${names.length} pictures${wrong.length ? '; not: ' + wrong : ''})`);
}

async function main() {
  const settings = options(['site', 'native', 'content', 'fixtures'], 'pimbrook-family-');
  twiceSizePictures(settings.site);
  const server = await serve(settings.site, 0);
  const base = `http://localhost:${server.address().port}/`;
  const browser = await launchChromium();
  try {
    for (const mode of (settings.modes || 'touch,mouse').split(',')) {
      for (const size of SIZES.filter(([name]) => !settings.sizes || settings.sizes.split(',').includes(name))) {
        const visit = await Visit.open(browser, base, mode === 'touch', size, settings.out, mode);
        if (size === SIZES[0]) await everyWayOut(visit, browser);
        await everyView(visit, settings.fixtures);
        await theGame(visit, settings, size[2] > size[1]);
        await outlineStage(visit, settings.fixtures);
        check(visit.errors.length === 0, `${visit.name}: no errors on the console` + (visit.errors.length ? ':\n  ' + visit.errors.join('\n  ') : ''));
        await visit.context.close();
      }
    }
  } finally {
    await browser.close();
    server.close();
  }
  finish(settings.out);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
