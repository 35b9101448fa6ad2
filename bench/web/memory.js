// The page's memory as the operating system counts it: the private dirty
// pages of the page's renderer process (its own memory; its resident size
// also counts the browser's shared code), in Debian's Chromium at a
// tablet's viewport with 2x pixels. Read at the launcher, after the game
// starts, and through five minutes of random taps across the sample game
// (the highest reading of every 15 s); a blank page's renderer is read
// first, in the same run, as the baseline. Budget: 100 MB.
//
// Needs build/web (tools/build-web.sh) and tests/web's npm packages.
// Usage: node bench/web/memory.js [--minutes N] [--seed N] [--site FOLDER]
'use strict';
const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const { launchChromium, waitReady } = require(path.join(root, 'tests/web/lib/harness'));
const { serve } = require(path.join(root, 'tools/web/serve'));

const BUDGET_MB = 100;

function argument(name, fallback) {
  const at = process.argv.indexOf('--' + name);
  return at >= 0 ? Number(process.argv[at + 1]) : fallback;
}

// Kilobytes of a field summed over the process's mappings.
function smapsKB(pid, field) {
  const text = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const line = text.split('\n').find((l) => l.startsWith(field + ':'));
  return line ? Number(line.split(/\s+/)[1]) : 0;
}

// Seconds of processor time each renderer process has used, by process id.
async function rendererTimes(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  return new Map(processInfo.filter((p) => p.type === 'renderer').map((p) => [p.id, p.cpuTime]));
}

// The page's renderer: Chromium keeps several (a spare one, the first
// blank page's, and a navigation to another site moves a page to a new
// one), so the page keeps its renderer busy for three seconds and the
// process that spent the most of that time is the one (on a loaded
// machine it gets less than all of it).
async function pageRenderer(browser, page) {
  const before = await rendererTimes(browser);
  await page.evaluate(() => {
    const until = performance.now() + 3000;
    while (performance.now() < until) {
      // busy
    }
  });
  const after = await rendererTimes(browser);
  const busy = Array.from(after).map(([id, time]) => [id, time - (before.get(id) || 0)]).sort((a, b) => b[1] - a[1]);
  if (!busy.length || busy[0][1] < 0.5 || (busy.length > 1 && busy[0][1] < 2 * busy[1][1])) throw new Error('no one renderer was busy with the page: ' + JSON.stringify(busy));
  return busy[0][0];
}

function reading(pid) {
  return { privateMB: smapsKB(pid, 'Private_Dirty') / 1024, residentMB: smapsKB(pid, 'Rss') / 1024 };
}

// A seeded sequence in [0, 1): the same taps on every run.
function generator(seed) {
  let state = seed >>> 0 || 1;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) / 4294967296;
  };
}

async function openTablet(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  return { context, page };
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function blankPage(browser) {
  const { context, page } = await openTablet(browser);
  await page.goto('about:blank');
  const pid = await pageRenderer(browser, page);
  await pause(2000);
  const figures = reading(pid);
  await context.close();
  return figures;
}

// Play Game (and the age group's OK when it is asked) until frames come.
async function startGame(page) {
  await page.tap('#play-game');
  if (await page.evaluate(() => document.body.dataset.view === 'age-group')) {
    await page.tap('input[name="age-group"][value="1"]');
    await page.tap('#age-group-ok');
  }
  await page.waitForFunction(() => document.body.dataset.view === 'game-view', { timeout: 120000 });
}

async function gamePage(browser, base, minutes, seed) {
  const { context, page } = await openTablet(browser);
  await page.goto(base);
  await waitReady(page);
  const pid = await pageRenderer(browser, page);
  await pause(3000);
  const launcher = reading(pid);
  await startGame(page);
  await pause(5000);
  const started = reading(pid);
  const soundBytes = () => page.evaluate(() => window.pimbrookTest.sounds().decodedBytes);
  let highestSoundBytes = await soundBytes();
  const random = generator(seed);
  const box = await page.$eval('#game', (canvas) => canvas.getBoundingClientRect().toJSON());
  let highest = { privateMB: 0, residentMB: 0 };
  let taps = 0;
  let restarts = 0;
  const end = Date.now() + minutes * 60000;
  let nextReading = Date.now() + 15000;
  while (Date.now() < end) {
    if (await page.evaluate(() => document.body.dataset.view === 'launcher')) {
      // The exit question was answered yes: play on.
      await startGame(page);
      restarts += 1;
    }
    await page.touchscreen.tap(box.x + random() * box.width, box.y + random() * box.height);
    taps += 1;
    await pause(100 + random() * 1400);
    if (Date.now() >= nextReading) {
      highestSoundBytes = Math.max(highestSoundBytes, await soundBytes());
      const now = reading(pid);
      highest = { privateMB: Math.max(highest.privateMB, now.privateMB), residentMB: Math.max(highest.residentMB, now.residentMB) };
      nextReading += 15000;
    }
  }
  const last = reading(pid);
  highest = { privateMB: Math.max(highest.privateMB, last.privateMB), residentMB: Math.max(highest.residentMB, last.residentMB) };
  await context.close();
  return { launcher, started, highest, taps, restarts, highestSoundMB: highestSoundBytes / 1024 / 1024 };
}

async function main() {
  const minutes = argument('minutes', 5);
  const seed = argument('seed', 1);
  const at = process.argv.indexOf('--site');
  const site = at >= 0 ? path.resolve(process.argv[at + 1]) : path.join(root, 'build/web/site');
  const server = await serve(site, 0);
  const base = `http://localhost:${server.address().port}/`;
  const browser = await launchChromium();
  let blank;
  let game;
  try {
    blank = await blankPage(browser);
    game = await gamePage(browser, base, minutes, seed);
  } finally {
    await browser.close();
    server.close();
  }
  const row = (what, r) => console.log(`| ${what} | ${r.privateMB.toFixed(0)} MB | ${r.residentMB.toFixed(0)} MB |`);
  console.log(`| The page's renderer (tablet, 2x) | private dirty (budget ${BUDGET_MB} MB) | resident |`);
  console.log('|---|---|---|');
  row('a blank page (baseline)', blank);
  row('at the launcher', game.launcher);
  row('the game started', game.started);
  row(`${minutes} minutes of random taps (highest)`, game.highest);
  console.log(`${game.taps} taps, ${game.restarts} new games after an exit; ` +
    `the decoded sounds kept came to ${game.highestSoundMB.toFixed(1)} MB at most`);
  const worst = Math.max(game.launcher.privateMB, game.started.privateMB, game.highest.privateMB);
  if (worst > BUDGET_MB) {
    console.log(`over budget: ${worst.toFixed(0)} MB`);
    process.exitCode = 1;
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
