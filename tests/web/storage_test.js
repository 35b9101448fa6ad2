// The player's progress in the page under faults, in Debian's Chromium:
// two tabs of one browser profile (one game at a time; the second offers
// to play there instead, the first then ends in order and its fuller save
// is what the second and every later tab get); progress files checked
// whole before anything is touched (a file beside a folder of its name,
// two names in other letter case, a value that is not text, no files, a
// saved game that does not read, a question naming what is replaced);
// site data cleared during a game; records that are not bytes or collide
// with a folder; storage full from the first visit (told once, what to do
// said); a damaged saved game told once; random play with storage cleared
// in the middle. No page error anywhere.
//
// Usage: node storage_test.js --site DIR [--out DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const { options, launchChromium, watchErrors, waitReady, check, finish, waitFor } = require('./lib/harness');
const { serve } = require('./lib/static_server');

const GAME_WIDTH = 800;
const GAME_HEIGHT = 600;
// From the intro into the hall, the medical book taken, into the supply
// room, the thermometer taken (the sample game's session).
const BOOK_AND_THERMOMETER = [['wait', 3000], ['click', 670, 360], ['wait', 8000], ['click', 210, 340], ['wait', 1000],
  ['click', 585, 330], ['wait', 6000], ['click', 400, 200], ['wait', 6000]];
const INTRO_ONLY = [['wait', 3000], ['click', 670, 360], ['wait', 3000]];

// One tab of the game.
class Tab {
  constructor(page, errors, name) {
    this.page = page;
    this.errors = errors;
    this.name = name;
  }

  static async open(context, base, name, beforeLoad) {
    const page = await context.newPage();
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    await page.setViewport({ width: 1280, height: 800 });
    const errors = [];
    watchErrors(page, errors);
    const tab = new Tab(page, errors, name);
    await page.goto(base + '?manual-clock', { waitUntil: 'load' });
    await waitReady(page);
    return tab;
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await waitReady(this.page);
  }

  test(body, ...args) {
    return this.page.evaluate(body, ...args);
  }

  view() {
    return this.test(() => document.body.dataset.view);
  }

  async visible(selector) {
    return this.page.$eval(selector, (element) => !element.classList.contains('hidden')).catch(() => false);
  }

  text(selector) {
    return this.page.$eval(selector, (element) => element.textContent);
  }

  async press(selector) {
    await this.page.click(selector);
  }

  async canvasPoint(x, y) {
    const box = await this.page.$eval('#game', (canvas) => {
      const r = canvas.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    return { x: box.left + ((x + 0.5) * box.width) / GAME_WIDTH, y: box.top + ((y + 0.5) * box.height) / GAME_HEIGHT };
  }

  async click(x, y) {
    const point = await this.canvasPoint(x, y);
    await this.page.mouse.click(point.x, point.y);
  }

  advance(ms) {
    return this.test((step) => window.pimbrookTest.advance(step), ms);
  }

  playing() {
    return this.test(() => window.pimbrookTest.playing());
  }

  // Play Game (the age group the first time).
  async play() {
    await this.press('#play-game');
    if ((await this.view()) === 'age-group') {
      await this.press('input[name="age-group"][value="1"]');
      await this.press('#age-group-ok');
    }
    return waitFor(() => this.playing());
  }

  async steps(list) {
    for (const [verb, a, b] of list) {
      if (verb === 'wait') await this.advance(a);
      else await this.click(a, b);
    }
  }

  // Esc and the exit dialog's yes: the game ends in order.
  async exit() {
    await this.page.keyboard.press('Escape');
    await this.advance(500);
    await this.click(295, 109);
    return waitFor(async () => !(await this.playing()) && (await this.view()) === 'launcher');
  }

  saved(name) {
    return this.test((file) => window.pimbrookTest.savedFile(file), name);
  }

  files() {
    return this.test(() => window.pimbrookTest.savedFiles().sort());
  }

  messages() {
    return this.test(() => window.pimbrookTest.messages());
  }

  async closeMessages() {
    while (await this.visible('#message')) await this.press('#message-ok');
  }

  // The records of the page's database, each name with its bytes as text.
  stored() {
    return this.test(() => new Promise((resolve, reject) => {
      const request = indexedDB.open('pimbrook');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const found = {};
        const cursor = request.result.transaction('files').objectStore('files').openCursor();
        cursor.onsuccess = () => {
          if (!cursor.result) {
            request.result.close();
            resolve(found);
            return;
          }
          const value = cursor.result.value;
          found[cursor.result.key] = value instanceof Uint8Array || value instanceof ArrayBuffer
            ? new TextDecoder('latin1').decode(value) : value;
          cursor.result.continue();
        };
      };
    }));
  }

  // Puts records straight into the page's database: name -> bytes as text,
  // or a value that is no file's bytes.
  putRecords(records) {
    return this.test((entries) => new Promise((resolve, reject) => {
      const request = indexedDB.open('pimbrook');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const transaction = request.result.transaction('files', 'readwrite');
        const files = transaction.objectStore('files');
        for (const [name, value] of entries) files.put(typeof value === 'string' ? new TextEncoder().encode(value) : value, name);
        transaction.oncomplete = () => {
          request.result.close();
          resolve();
        };
        transaction.onerror = () => reject(transaction.error);
      };
    }), Object.entries(records));
  }

  // Loads a progress file through Game Options.
  async loadProgress(file) {
    if ((await this.view()) !== 'options') await this.press('#game-options');
    const input = await this.page.$('#progress-file');
    await input.uploadFile(file);
  }

  noErrors(what) {
    check(this.errors.length === 0, `${what}: no page error${this.errors.length ? ': ' + this.errors.join(' | ') : ''}`);
    this.errors.length = 0;
  }
}

// A progress file of these files (name -> bytes as a string, or any value).
function progressFile(out, name, files, raw = false) {
  const encoded = {};
  for (const [file, content] of Object.entries(files)) {
    encoded[file] = raw ? content : Buffer.from(content, 'latin1').toString('base64');
  }
  const file = path.join(out, name + '.json');
  fs.writeFileSync(file, JSON.stringify({ format: 'pimbrook-progress', version: 1, saved: '2026-01-01T00:00:00Z', files: encoded }));
  return file;
}

// 1: one game per browser profile.
async function twoTabs(browser, base, out) {
  const context = await browser.createBrowserContext();
  const first = await Tab.open(context, base, 'first');
  check(!(await first.visible('#question')), 'two tabs: the first tab is not asked anything');
  check(await first.play(), 'two tabs: the first tab plays');
  await first.steps(BOOK_AND_THERMOMETER);

  const second = await Tab.open(context, base, 'second');
  check(await second.visible('#question'), 'two tabs: the second tab finds the game running elsewhere');
  check(/another tab/.test(await second.text('#question-text')), 'two tabs: its box says the game is open in another tab');
  await second.page.screenshot({ path: path.join(out, 'two-tabs-second.png') });
  await second.press('#question-no');
  check(!(await second.visible('#question')) && (await first.playing()), 'two tabs: "stay" leaves the first tab playing');
  await second.press('#play-game');
  check(await second.visible('#question') && !(await second.playing()),
    'two tabs: Play Game in the second tab asks again instead of starting a second game');

  const reloaded = second.page.waitForNavigation({ waitUntil: 'load' });
  await second.press('#question-yes');
  check(await waitFor(async () => !(await first.playing()), 10000), 'two tabs: "play here" ends the first tab\'s game');
  const fuller = await first.saved('userdata.txt');
  check(/emptytoolroom/i.test(fuller || ''), 'two tabs: the first tab saved its progress in the supply room first');
  await reloaded;
  await waitReady(second.page);
  check(await waitFor(() => first.visible('#question')), 'two tabs: the first tab says the game is played elsewhere now');
  check(!(await second.visible('#question')), 'two tabs: the second tab plays without being asked');
  check((await second.saved('userdata.txt')) === fuller, 'two tabs: the second tab has the first tab\'s fuller save');
  check(await second.play(), 'two tabs: the second tab plays');
  await second.steps(INTRO_ONLY);
  check(await second.exit(), 'two tabs: the second tab ends in order');
  const after = await second.saved('userdata.txt');
  check(/emptytoolroom/i.test(after || ''), 'two tabs: the second tab\'s save still holds the supply room');

  const third = await Tab.open(context, base, 'third');
  check(await third.visible('#question'), 'two tabs: a third tab is told too');
  check((await third.saved('userdata.txt')) === after, 'two tabs: a new tab gets the fuller save');
  for (const tab of [first, second, third]) tab.noErrors(`two tabs, ${tab.name}`);
  await context.close();
}

// 2, 6, 8: progress files checked whole before anything is touched.
async function progressFiles(browser, base, out) {
  const context = await browser.createBrowserContext();
  const tab = await Tab.open(context, base, 'progress');
  await tab.play();
  await tab.steps(BOOK_AND_THERMOMETER);
  await tab.exit();
  const before = await tab.stored();
  const saved = before['userdata.txt'];
  check(/emptytoolroom/i.test(saved || ''), 'progress files: a game with the book and thermometer is stored');
  const game = 'begin\r\nbegin\r\nhall\r\ndefault\r\n0\r\n0\r\nTrue\r\nend\r\nend\r\n';

  const refused = [
    ['a file and a folder of its name', { q: 'x', 'q/r': 'y', 'userdata.txt': game }, false, /q.*folder|folder.*q/i],
    ['two names in other letter case', { 'userdata.txt': game, 'USERDATA.TXT': game }, false, /userdata\.txt.*letter case|twice/i],
    ['a value that is not text', { 'userdata.txt': 5, 'HelpSys.txt': 'False' }, true, /userdata\.txt.*not/i],
    ['no files at all', {}, false, /no files/i],
    ['a saved game that does not read', { 'userdata.txt': 'begin\r\nbegin\r\nhall\r\n' }, false, /userdata\.txt.*line/i],
    ['a name that leaves the folder', { '../x': 'x' }, false, /\.\.\/x/],
  ];
  for (const [what, files, raw, says] of refused) {
    await tab.closeMessages();
    await tab.loadProgress(progressFile(out, what.replace(/ /g, '-'), files, raw));
    check(await waitFor(() => tab.visible('#message')), `progress files, ${what}: refused in a box`);
    const text = await tab.text('#message-text');
    check(says.test(text) && /nothing was changed/i.test(text), `progress files, ${what}: the box says what is wrong ("${text}")`);
    check(!/names a file it may not: userdata\.txt/.test(text) || what === 'a name that leaves the folder',
      `progress files, ${what}: no good name is blamed`);
    check(!(await tab.visible('#question')), `progress files, ${what}: nothing is asked`);
    check(JSON.stringify(await tab.stored()) === JSON.stringify(before), `progress files, ${what}: the stored progress is as it was`);
    check((await tab.saved('userdata.txt')) === saved, `progress files, ${what}: the game's files are as they were`);
  }
  await tab.closeMessages();

  // A good file: the question names what will be replaced; "keep" keeps.
  const good = progressFile(out, 'good', { 'userdata.txt': game, 'HelpSys.txt': 'True\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n' });
  await tab.loadProgress(good);
  check(await waitFor(() => tab.visible('#question')), 'progress files: a good file asks first');
  const question = await tab.text('#question-text');
  check(/userdata\.txt/.test(question) && /replace/i.test(question), `progress files: the question names what is replaced ("${question}")`);
  await tab.press('#question-no');
  check(JSON.stringify(await tab.stored()) === JSON.stringify(before), 'progress files: "keep" keeps the stored progress');
  await tab.loadProgress(good);
  await waitFor(() => tab.visible('#question'));
  const reloaded = tab.page.waitForNavigation({ waitUntil: 'load' });
  await tab.press('#question-yes');
  await reloaded;
  await waitReady(tab.page);
  const stored = await tab.stored();
  check(stored['userdata.txt'] === game && !('GameMode.txt' in stored && before['GameMode.txt'] === undefined),
    'progress files: "replace" replaces the stored progress whole');
  check((await tab.saved('userdata.txt')) === game, 'progress files: the page plays from the loaded progress');
  tab.noErrors('progress files');
  await context.close();
}

// 3: site data cleared while the game runs; the exit question still works.
async function clearedDuringAGame(browser, base) {
  const context = await browser.createBrowserContext();
  const tab = await Tab.open(context, base, 'cleared');
  const client = await tab.page.createCDPSession();
  await tab.play();
  await tab.steps(BOOK_AND_THERMOMETER);
  await client.send('Storage.clearDataForOrigin', { origin: new URL(base).origin, storageTypes: 'all' });
  await tab.advance(1000);
  check(await tab.exit(), 'site data cleared: the exit question\'s yes ends the game in order');
  check(await tab.play(), 'site data cleared: the game plays again');
  check(await tab.advance(1000), 'site data cleared: frames are drawn');
  await tab.exit();
  await tab.reload();
  check(/emptytoolroom/i.test((await tab.saved('userdata.txt')) || ''), 'site data cleared: the progress is kept after a reload');
  tab.noErrors('site data cleared');
  await context.close();
}

// 4: records that are not bytes, or a file beside a folder of its name.
async function strangeRecords(browser, base) {
  const context = await browser.createBrowserContext();
  const tab = await Tab.open(context, base, 'records');
  await tab.play();
  await tab.steps(INTRO_ONLY);
  await tab.exit();
  const saved = await tab.saved('userdata.txt');
  await tab.putRecords({ 'number.txt': 123456789, 'object.txt': { not: 'bytes' }, zz: 'a file', 'zz/inner.txt': 'inside' });
  const warnings = [];
  tab.page.on('console', (message) => {
    if (message.type() === 'warn' || message.type() === 'warning') warnings.push(message.text());
  });
  await tab.reload();
  check((await tab.view()) === 'launcher', 'strange records: the page starts');
  check(!(await tab.visible('.storage-note')), 'strange records: the page does not say the browser keeps no files');
  check((await tab.saved('userdata.txt')) === saved, 'strange records: the other files load');
  for (const name of ['number.txt', 'object.txt', 'zz/inner.txt']) {
    check(warnings.some((line) => line.includes(name)), `strange records: ${name} is reported (${warnings.join(' | ')})`);
  }
  check(await tab.play(), 'strange records: the game plays');
  check(await tab.exit(), 'strange records: and saves');
  tab.noErrors('strange records');
  await context.close();
}

// 5: storage full from the first visit: the database refuses every write
// as a full disk does (QuotaExceededError) and localStorage is filled up;
// the player is told once, with what to do.
async function storageFull(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(base + 'sw.js', { waitUntil: 'load' }).catch(() => {});
  await page.evaluate(() => {
    const chunk = 'x'.repeat(64 * 1024);
    for (let i = 0; ; ++i) {
      try {
        localStorage.setItem('filler-' + i, chunk);
      } catch {
        break;
      }
    }
    for (let size = 32 * 1024; size >= 1; size = Math.floor(size / 2)) {
      try {
        localStorage.setItem('filler-last-' + size, 'x'.repeat(size));
      } catch {
        // the next size down
      }
    }
  });
  await page.close();
  const full = () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (this.transaction.mode === 'readwrite') throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return put.apply(this, args);
    };
  };
  const tab = await Tab.open(context, base, 'full', full);
  await tab.closeMessages();
  await tab.play();
  await tab.steps(BOOK_AND_THERMOMETER);
  await tab.exit();
  const told = (await tab.messages()).filter((text) => /could not be kept|could not be saved/i.test(text));
  check(told.length === 1, `storage full: the player is told once (${told.length} times)`);
  check(told.length > 0 && /save progress to a file/i.test(told[0]), 'storage full: the box says to save progress to a file');
  await tab.closeMessages();
  await tab.play();
  await tab.exit();
  check((await tab.messages()).filter((text) => /could not be kept|could not be saved/i.test(text)).length === 1,
    'storage full: not told again on the next save');
  tab.noErrors('storage full');
  await context.close();
}

// 9 on the page: a damaged saved game is told once, at the next start.
async function damagedSavedGame(browser, base) {
  const context = await browser.createBrowserContext();
  const tab = await Tab.open(context, base, 'damaged');
  await tab.play();
  await tab.exit();
  await tab.putRecords({ 'userdata.txt': 'begin\r\nbegin\r\nhall\r\n' });
  await tab.reload();
  await tab.play();
  const told = async () => (await tab.messages()).filter((text) => /saved game could not be read/.test(text));
  check(await waitFor(async () => (await told()).length === 1), 'damaged saved game: told at the start that finds it');
  check((await told()).some((text) => /userdata\.damaged\.txt in this browser/.test(text)), 'damaged saved game: the box says where it is kept');
  await tab.closeMessages();
  await tab.exit();
  await tab.reload();
  await tab.play();
  await tab.advance(500);
  check((await told()).length === 0, 'damaged saved game: not told again');
  await tab.exit();
  tab.noErrors('damaged saved game');
  await context.close();
}

// Random play of 3000 events, storage cleared once in the middle.
async function randomPlay(browser, base) {
  const context = await browser.createBrowserContext();
  const tab = await Tab.open(context, base, 'random');
  const client = await tab.page.createCDPSession();
  let seed = 20261213;
  const random = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return Math.floor((seed / 2147483648) * n);
  };
  await tab.play();
  for (let event = 0; event < 3000; ++event) {
    if (event === 1500) await client.send('Storage.clearDataForOrigin', { origin: new URL(base).origin, storageTypes: 'all' });
    if (!(await tab.playing())) {
      await tab.closeMessages();
      await tab.play();
      continue;
    }
    const kind = random(20);
    if (kind < 8) {
      const point = await tab.canvasPoint(random(GAME_WIDTH), random(GAME_HEIGHT));
      await tab.page.mouse.move(point.x, point.y);
    } else if (kind < 15) {
      await tab.click(random(GAME_WIDTH), random(GAME_HEIGHT));
    } else if (kind < 19) {
      await tab.advance(100 + random(2000));
    } else {
      await tab.page.keyboard.press('Escape');
    }
  }
  check(true, 'random play: 3000 events played');
  tab.noErrors('random play with storage cleared in the middle');
  await context.close();
}

async function main() {
  const settings = options(['site'], 'pimbrook-storage-');
  const server = await serve(settings.site, 0);
  const base = `http://localhost:${server.address().port}/`;
  const browser = await launchChromium();
  try {
    await twoTabs(browser, base, settings.out);
    await progressFiles(browser, base, settings.out);
    await clearedDuringAGame(browser, base);
    await strangeRecords(browser, base);
    await storageFull(browser, base);
    await damagedSavedGame(browser, base);
    await randomPlay(browser, base);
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
