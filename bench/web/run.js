// The web budgets, measured in Debian's Chromium and compared with the
// native build in the same run:
// - the busiest sample frames in wasm against the native benchmark's;
// - the engine's wasm and JavaScript, compressed; the content package
//   against the content's files;
// - page load to the start button, the tap to the first frame, memory.
//
// Needs build/web (tools/build-web.sh, then
// `cmake --build build/web --target pimbrook-frame-bench`) and build/bench
// (see docs/PERFORMANCE.md). Usage: node bench/web/run.js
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

const site = path.join(root, 'build/web/site');
const benchPage = path.join(root, 'build/web/bench');
const nativeBench = path.join(root, 'build/bench/bin/pimbrook-bench');

function nativeFrames() {
  const run = childProcess.spawnSync(nativeBench,
    ['--benchmark_filter=SampleScreenFrameWithEffects', '--benchmark_format=json', '--benchmark_repetitions=3',
      '--benchmark_report_aggregates_only=true'], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error('the native benchmark failed: ' + run.stderr);
  const frames = {};
  for (const entry of JSON.parse(run.stdout).benchmarks) {
    if (entry.aggregate_name !== 'median') continue;
    frames[entry.run_name.split('/')[1]] = entry.real_time; // BM_.../SCREEN/iterations:300
  }
  return frames;
}

async function wasmFrames(browser) {
  const server = await serve(benchPage, 0);
  const page = await browser.newPage();
  const frames = {};
  const done = new Promise((resolve) => page.on('console', (message) => {
    const words = message.text().split(' ');
    if (words[0] === 'frame') frames[words[1]] = Number(words[2]);
    if (words[0] === 'done') resolve();
  }));
  await page.goto(`http://localhost:${server.address().port}/frame_bench.html`);
  await done;
  await page.close();
  server.close();
  return frames;
}

async function pageFigures(browser) {
  const server = await serve(site, 0);
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  await page.goto(`http://localhost:${server.address().port}/`);
  await waitReady(page);
  const readyMs = await page.evaluate(() => window.pimbrookReadyAt);
  await page.click('#play-game');
  await page.click('input[name="age-group"][value="1"]');
  const tapAt = await page.evaluate(() => performance.now());
  await page.click('#age-group-ok');
  await page.waitForFunction('window.pimbrookFirstFrameAt !== undefined', { timeout: 30000 });
  const firstFrameMs = (await page.evaluate(() => window.pimbrookFirstFrameAt)) - tapAt;
  // Play a while, so the figures include a running game.
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const metrics = Object.fromEntries((await client.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const wasmBytes = await page.evaluate(() => Module.HEAPU8.length);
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
    'Array.isArray(window.pimbrookWizardPictureSize)');
  const outline = await timed(() => page.click('#wizard-1-next'), 'document.body.dataset.view === "wizard-2"');
  for (const [x, y] of [[900, 500], [1300, 500], [1100, 900]]) {
    await page.evaluate((px, py) => window.Pimbrook.engine.wizard.addPoint(px, py), x, y);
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

async function main() {
  const native = nativeFrames();
  const browser = await launchChromium();
  let wasm;
  let figures;
  let stages;
  try {
    wasm = await wasmFrames(browser);
    figures = await pageFigures(browser);
    stages = await wizardStages(browser);
  } finally {
    await browser.close();
  }
  console.log('| Sample frame with effects | native | wasm in Chromium | ratio (budget 3) |');
  console.log('|---|---|---|---|');
  for (const screen of Object.keys(native)) {
    console.log(`| ${screen} | ${native[screen].toFixed(0)} µs | ${wasm[screen].toFixed(0)} µs | ${(wasm[screen] / native[screen]).toFixed(2)} |`);
  }
  const engine = compressedKB(['pimbrook.wasm', 'pimbrook.js']);
  const page = compressedKB(['core.js', 'storage.js', 'sound.js', 'game.js', 'launcher.js', 'wizard.js', 'boot.js',
    'game-data.js', 'index.html', 'page.css', 'sw.js']);
  const data = fs.statSync(path.join(site, 'game.data')).size / 1048576;
  const content = folderBytes(path.join(root, 'content')) / 1048576;
  console.log(`engine wasm + JavaScript, gzip -9: ${engine.toFixed(0)} KB (the page's own files: ${page.toFixed(0)} KB; budget 1.5 MB)`);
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
