// What the browser tests share: their command-line options, Debian's
// Chromium started headless without touching the network, checks that are
// counted and printed, and waiting for a condition.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

// --NAME VALUE pairs; the required ones made absolute; --out a folder for
// the screenshots (made when missing).
function options(required, outPrefix) {
  const argv = process.argv.slice(2);
  const found = {};
  for (let i = 0; i < argv.length; i += 2) found[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const name of required) {
    if (!found[name]) throw new Error('missing --' + name);
    found[name] = path.resolve(found[name]);
  }
  found.out = found.out || fs.mkdtempSync(path.join(os.tmpdir(), outPrefix));
  fs.mkdirSync(found.out, { recursive: true });
  return found;
}

function launchChromium(extraArguments = []) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-quic', '--disable-dev-shm-usage', ...extraArguments],
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-chromium-')),
    protocolTimeout: 120000,
  });
}

let failures = 0;
function check(condition, what) {
  console.log((condition ? 'ok   ' : 'FAIL ') + what);
  if (!condition) failures += 1;
}

// Prints where the screenshots are and ends with status 1 when a check failed.
function finish(out) {
  console.log(`screenshots: ${out}`);
  if (failures) {
    console.log(`${failures} check(s) failed`);
    process.exit(1);
  }
}

async function waitFor(condition, timeoutMs = 5000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await condition()) return true;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return condition();
}

module.exports = { options, launchChromium, check, finish, waitFor };
