// The frame benchmark's view of the three browser engines the tests start
// (tests/web/lib/engines.js): open(name) gives { name, simd(), run(url),
// close() }. run loads a page and waits until its #output says "done" (the
// benchmark page's last line), then gives that text; simd() says whether
// the browser validates a module that uses a SIMD instruction, the page's
// own probe.
'use strict';
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const { launch } = require(path.join(root, 'tests/web/lib/engines'));

// () => v128: i32.const 0, i8x16.splat, i8x16.popcnt.
const SIMD_PROBE = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11];
const FINISHED = /\bdone\b|did not start|abort/i;
const TIMEOUT_MS = 300000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function output() {
  const o = document.getElementById('output');
  return o ? o.textContent : '';
}

async function waitForOutput(page) {
  const end = Date.now() + TIMEOUT_MS;
  let text = '';
  while (Date.now() < end) {
    text = (await page.evaluate(output)) || '';
    if (FINISHED.test(text)) return text;
    await sleep(250);
  }
  return text;
}

// fn(page) on a fresh page of engine, closed after.
async function onPage(engine, fn) {
  const page = await engine.newPage(false);
  try {
    return await fn(page);
  } finally {
    await page.close();
  }
}

async function open(name) {
  const engine = await launch(name);
  return {
    name,
    simd: () => onPage(engine, (page) => page.evaluate((bytes) => WebAssembly.validate(new Uint8Array(bytes)), SIMD_PROBE)),
    run: (url) => onPage(engine, async (page) => {
      await page.goto(url);
      return waitForOutput(page);
    }),
    close: () => engine.close(),
  };
}

module.exports = { open };
