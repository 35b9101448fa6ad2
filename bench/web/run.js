// The web budgets, measured against the native build on this machine:
// - the busiest sample frames, native against a plain copy of the back
//   buffer, and in wasm, plain and with SIMD, in Chromium, Firefox and
//   WebKit against the native frame of the same run; three runs (--runs N),
//   their median as the figure;
// - in Chromium: the engine's wasm and JavaScript, compressed; the content
//   package against the content's files; page load to the start button,
//   the tap to the first frame, memory, the photo wizard's stages.
//
// Needs build/web (tools/build-web.sh, then
// `cmake --build build/web --target pimbrook-frame-benches`), build/bench
// (see docs/PERFORMANCE.md), the npm packages of this folder and of
// tests/web, and Debian's chromium, firefox-esr, webkit2gtk-driver and xvfb.
// Usage: node bench/web/run.js [--runs N] [--browsers chromium,firefox,webkit] [--frames-only]
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(__dirname, '..', '..');
const { launchChromium, waitReady } = require(path.join(root, 'tests/web/lib/harness'));
const { serve } = require(path.join(root, 'tests/web/lib/static_server'));
const { withOrientation } = require(path.join(root, 'tests/web/lib/exif'));
const browsers = require('./browsers');

const site = path.join(root, 'build/web/site');
const benchPage = path.join(root, 'build/web/bench');
const nativeBench = path.join(root, 'build/bench/bin/pimbrook-bench');

const BUDGET_NATIVE_TIMES_COPY = 5;
const BUDGET = { simd: 1.5, plain: 3 };

function option(name, fallback) {
  const at = process.argv.indexOf('--' + name);
  return at < 0 ? fallback : process.argv[at + 1];
}

// The native frames of one run, and the back-buffer copy measured with them.
function nativeFrames() {
  const run = childProcess.spawnSync(nativeBench,
    ['--benchmark_filter=SampleScreenFrameWithEffects', '--benchmark_format=json'], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error('the native benchmark failed: ' + run.stderr);
  const frames = {};
  for (const entry of JSON.parse(run.stdout).benchmarks) {
    frames[entry.run_name.split('/')[1]] = { us: entry.real_time, copyUs: entry.copy_us }; // BM_.../SCREEN/iterations:300
  }
  return frames;
}

// "frame SCREEN MICROSECONDS" lines of the frame benchmark's page.
function parseFrames(text) {
  const frames = {};
  for (const line of text.split('\n')) {
    const words = line.trim().split(' ');
    if (words[0] === 'frame') frames[words[1]] = Number(words[2]);
  }
  return frames;
}

async function wasmFrames(browser, port, build) {
  const text = await browser.run(`http://localhost:${port}/frame_bench.html${build === 'simd' ? '?simd' : ''}`);
  if (!/\bdone\b/.test(text)) throw new Error(`${browser.name} ${build}: the frame benchmark did not finish: ${text}`);
  return parseFrames(text);
}

async function pageFigures(browser) {
  const server = await serve(site, 0);
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  await page.goto(`http://localhost:${server.address().port}/`);
  await waitReady(page);
  const readyMs = await page.evaluate(() => window.pimbrookTest.readyAt);
  await page.click('#play-game');
  await page.click('input[name="age-group"][value="1"]');
  const tapAt = await page.evaluate(() => performance.now());
  await page.click('#age-group-ok');
  await page.waitForFunction('window.pimbrookTest.firstFrameAt !== undefined', { timeout: 30000 });
  const firstFrameMs = (await page.evaluate(() => window.pimbrookTest.firstFrameAt)) - tapAt;
  // Play a while, so the figures include a running game.
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const metrics = Object.fromEntries((await client.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const wasmBytes = await page.evaluate(() => window.pimbrookTest.memoryBytes());
  await page.close();
  server.close();
  return { readyMs, firstFrameMs, jsHeapMB: metrics.JSHeapTotalSize / 1048576, wasmMB: wasmBytes / 1048576 };
}

// The photo wizard on a camera's picture (4032 x 3024, stored turned with
// an orientation tag): the time of each stage, from the tap to the next
// stage shown.
async function wizardStages(browser) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-bench-camera-'));
  const plain = path.join(scratch, 'plain.jpg');
  childProcess.execFileSync('convert', ['-size', '4032x3024', 'plasma:fractal', '-seed', '1', '-rotate', '-90',
    '-quality', '90', plain]);
  const photo = path.join(scratch, 'camera.jpg');
  fs.writeFileSync(photo, withOrientation(fs.readFileSync(plain), 6));
  const server = await serve(site, 0);
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(`http://localhost:${server.address().port}/?manual-clock`);
  await waitReady(page);
  const timed = async (act, until) => {
    const start = Date.now();
    await act();
    await page.waitForFunction(until, { timeout: 60000, polling: 10 });
    return Date.now() - start;
  };
  await page.click('#personalize');
  const choose = await timed(async () => (await page.$('#picture-file')).uploadFile(photo),
    'Array.isArray(window.pimbrookTest.wizardPictureSize)');
  const outline = await timed(() => page.click('#wizard-1-next'), 'document.body.dataset.view === "wizard-2"');
  for (const [x, y] of [[900, 500], [1300, 500], [1100, 900]]) {
    await page.evaluate((px, py) => window.pimbrookTest.engine.wizard.addPoint(px, py), x, y);
  }
  const cut = await timed(() => page.click('#wizard-2-next'), 'document.body.dataset.view === "wizard-3"');
  const save = await timed(() => page.click('#wizard-3-next'), 'document.body.dataset.view === "wizard-4"');
  await page.close();
  server.close();
  fs.rmSync(scratch, { recursive: true, force: true });
  return { choose, outline, cut, save };
}

function compressedKB(names) {
  return names.reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length, 0) / 1024;
}

function folderBytes(folder) {
  let total = 0;
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const full = path.join(folder, entry.name);
    total += entry.isDirectory() ? folderBytes(full) : fs.statSync(full).size;
  }
  return total;
}

function median(values) {
  const sorted = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  if (!sorted.length) return NaN;
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// One run: the native frames, then each browser's, both builds, right after.
async function frameRun(names, port) {
  const native = nativeFrames();
  const result = { native, wasm: {} };
  for (const name of names) {
    const browser = await browsers.open(name);
    try {
      const simd = await browser.simd();
      result.wasm[name] = { plain: await wasmFrames(browser, port, 'plain') };
      if (simd) result.wasm[name].simd = await wasmFrames(browser, port, 'simd');
      else console.log(`${name} has no wasm SIMD: its page would load the plain build`);
    } finally {
      await browser.close();
    }
  }
  return result;
}

function ratioTable(runs, names) {
  const screens = Object.keys(runs[0].native);
  const cell = (values, digits = 2) => `${median(values).toFixed(digits)} (${values.map((v) => v.toFixed(digits)).join(', ')})`;
  console.log(`\nMedian of ${runs.length} run(s), each run's figures in brackets.`);
  console.log(`| Screen | native frame | back-buffer copy | native / copy (budget ${BUDGET_NATIVE_TIMES_COPY}) |`);
  console.log('|---|---|---|---|');
  for (const screen of screens) {
    const us = runs.map((r) => r.native[screen].us);
    const copy = runs.map((r) => r.native[screen].copyUs);
    console.log(`| ${screen} | ${cell(us, 0)} µs | ${cell(copy, 1)} µs | ${cell(runs.map((r) => r.native[screen].us / r.native[screen].copyUs))} |`);
  }
  console.log(`\n| Screen | browser | plain build µs | plain / native (budget ${BUDGET.plain}) | SIMD build µs | SIMD / native (budget ${BUDGET.simd}) |`);
  console.log('|---|---|---|---|---|---|');
  const over = [];
  for (const screen of screens) {
    for (const name of names) {
      const row = [screen, name];
      for (const build of ['plain', 'simd']) {
        const us = runs.map((r) => (r.wasm[name][build] || {})[screen]);
        if (!us.every(Number.isFinite)) {
          row.push('—', '—');
          continue;
        }
        const ratios = runs.map((r, i) => us[i] / r.native[screen].us);
        row.push(cell(us, 0), cell(ratios));
        if (median(ratios) > BUDGET[build]) over.push(`${screen} in ${name}, ${build} build`);
      }
      console.log(`| ${row.join(' | ')} |`);
    }
    const native = median(runs.map((r) => r.native[screen].us / r.native[screen].copyUs));
    if (native > BUDGET_NATIVE_TIMES_COPY) over.push(`${screen} natively`);
  }
  console.log(over.length ? `\nover budget: ${over.join('; ')}` : '\nevery frame within its budget');
}

async function main() {
  const runs = Number(option('runs', 3));
  const names = option('browsers', 'chromium,firefox,webkit').split(',');
  const server = await serve(benchPage, 0);
  const results = [];
  try {
    for (let i = 0; i < runs; ++i) results.push(await frameRun(names, server.address().port));
  } finally {
    server.close();
  }
  ratioTable(results, names);
  if (process.argv.includes('--frames-only')) return;

  const browser = await launchChromium();
  let figures;
  let stages;
  try {
    figures = await pageFigures(browser);
    stages = await wizardStages(browser);
  } finally {
    await browser.close();
  }
  const engine = (build) => compressedKB([`${build}.wasm`, `${build}.js`]);
  const page = compressedKB(fs.readdirSync(site).filter((name) => /\.(js|html|css)$/.test(name) && !name.startsWith('pimbrook')));
  const data = fs.statSync(path.join(site, 'game.data')).size / 1048576;
  const content = folderBytes(path.join(root, 'content')) / 1048576;
  console.log(`\nengine wasm + JavaScript, gzip -9: plain ${engine('pimbrook').toFixed(0)} KB, SIMD ${engine('pimbrook-simd').toFixed(0)} KB, a device loads one (the page's own files: ${page.toFixed(0)} KB; budget 1.5 MB)`);
  console.log(`content package: ${data.toFixed(2)} MB for ${content.toFixed(2)} MB of content files (sounds as MP3)`);
  console.log(`page load to the launcher: ${figures.readyMs.toFixed(0)} ms; the tap that starts the game to its first frame: ${figures.firstFrameMs.toFixed(0)} ms (budget 1.5 s)`);
  console.log(`photo wizard on a 4032 x 3024 camera picture: choosing ${stages.choose} ms, stage 2 shown ${stages.outline} ms, ` +
    `cut-out and face ${stages.cut} ms, doctor ${stages.save} ms (budget 2 s a stage)`);
  console.log(`memory while playing: wasm ${figures.wasmMB.toFixed(1)} MB + JavaScript heap ${figures.jsHeapMB.toFixed(1)} MB (budget 128 MB)`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
