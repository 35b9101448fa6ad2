// What the browser tests share: their command-line options, Debian's
// Chromium started headless without touching the network, a page of the
// game opened for the mouse or for touch, checks that are counted and
// printed, and waiting for a condition.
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

// Errors on the page's console, its uncaught exceptions and failed requests
// are collected in errors.
function watchErrors(page, errors) {
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push('console: ' + message.text());
  });
  page.on('pageerror', (error) => errors.push('page error: ' + error.message));
  page.on('requestfailed', (request) => errors.push('request failed: ' + request.url()));
}

// A page in a browser profile of its own: a desktop window for the mouse,
// or a tablet for touch. With errors, the page's errors are collected there.
async function openPage(browser, touch, errors) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (errors) watchErrors(page, errors);
  const client = await page.createCDPSession();
  if (touch) {
    await page.setViewport({ width: 1024, height: 768, hasTouch: true, isMobile: true });
    await client.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  } else {
    await page.setViewport({ width: 1280, height: 800 });
  }
  return { context, page, client };
}

// Until the page's module has loaded and its launcher is up.
function waitReady(page) {
  return page.waitForFunction('window.pimbrookTest !== undefined && window.pimbrookTest.ready === true', { timeout: 30000 });
}

let failures = 0;
function check(condition, what) {
  console.log((condition ? 'ok   ' : 'FAIL ') + what);
  if (!condition) failures += 1;
}

// Prints where the screenshots are and ends with status 1 when a check failed.
function finish(out) {
  if (out) console.log(`screenshots: ${out}`);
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

module.exports = { options, launchChromium, watchErrors, openPage, waitReady, check, finish, waitFor };
