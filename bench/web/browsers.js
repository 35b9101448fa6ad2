// The three browser engines of the frame benchmark behind one face:
// open(name) gives { name, simd(), run(url), close() }. run loads a page
// and waits until its #output says "done" (the benchmark page's last
// line), then gives that text; simd() says whether the browser validates
// a module that uses a SIMD instruction, the page's own probe.
// - chromium: Debian's Chromium through puppeteer-core (the tests' start);
// - firefox: Debian's firefox-esr through puppeteer-core (WebDriver BiDi);
// - webkit: WebKitGTK's MiniBrowser through WebKitWebDriver under Xvfb,
//   driven by selenium-webdriver.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const { launchChromium } = require(path.join(root, 'tests/web/lib/harness'));

// () => v128: i32.const 0, i8x16.splat, i8x16.popcnt.
const SIMD_PROBE = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11];
const probeScript = `return WebAssembly.validate(new Uint8Array(${JSON.stringify(SIMD_PROBE)}));`;
const outputScript = "const o = document.getElementById('output'); return o ? o.textContent : '';";
const FINISHED = /\bdone\b|did not start|abort/i;
const TIMEOUT_MS = 300000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitForOutput(read) {
  const end = Date.now() + TIMEOUT_MS;
  let text = '';
  while (Date.now() < end) {
    text = (await read()) || '';
    if (FINISHED.test(text)) return text;
    await sleep(250);
  }
  return text;
}

// Pages through puppeteer (Chromium and Firefox).
function puppeteerFace(name, browser) {
  const evaluate = async (url, script) => {
    const page = await browser.newPage();
    try {
      if (url) await page.goto(url);
      return await page.evaluate(new Function(script));
    } finally {
      await page.close();
    }
  };
  return {
    name,
    simd: () => evaluate(null, probeScript),
    run: async (url) => {
      const page = await browser.newPage();
      try {
        await page.goto(url);
        return await waitForOutput(() => page.evaluate(new Function(outputScript)));
      } finally {
        await page.close();
      }
    },
    close: () => browser.close(),
  };
}

async function openFirefox() {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-firefox-')),
    // No updates, telemetry or other calls out of this machine.
    extraPrefsFirefox: {
      'app.update.enabled': false,
      'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
      'toolkit.telemetry.enabled': false,
    },
    protocolTimeout: TIMEOUT_MS,
  });
  return puppeteerFace('firefox', browser);
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitUntil(condition, what, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await condition()) return;
    await sleep(100);
  }
  throw new Error('gave up waiting for ' + what);
}

async function openWebKit() {
  const { Builder } = require('selenium-webdriver');
  // A display of our own: the first free number from 90 on.
  let display = 90;
  while (fs.existsSync(`/tmp/.X11-unix/X${display}`) || fs.existsSync(`/tmp/.X${display}-lock`)) display += 1;
  const xvfb = childProcess.spawn('Xvfb', [`:${display}`, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: 'ignore' });
  const children = [xvfb];
  const stop = () => children.forEach((child) => child.exitCode === null && child.kill());
  try {
    await waitUntil(() => fs.existsSync(`/tmp/.X11-unix/X${display}`), 'Xvfb');
    const port = await freePort();
    const driverProcess = childProcess.spawn(process.env.WEBKIT_DRIVER || 'WebKitWebDriver', [`--port=${port}`],
      { stdio: 'ignore', env: { ...process.env, DISPLAY: `:${display}` } });
    children.push(driverProcess);
    await waitUntil(() => new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    }), 'WebKitWebDriver');
    const driver = await new Builder()
      .usingServer(`http://127.0.0.1:${port}`)
      .withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
          binary: process.env.WEBKIT_BROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
          args: ['--automation'],
        },
      })
      .build();
    return {
      name: 'webkit',
      simd: () => driver.executeScript(probeScript),
      run: async (url) => {
        await driver.get(url);
        return waitForOutput(() => driver.executeScript(outputScript));
      },
      close: async () => {
        try {
          await driver.quit();
        } finally {
          stop();
        }
      },
    };
  } catch (error) {
    stop();
    throw error;
  }
}

async function open(name) {
  if (name === 'chromium') return puppeteerFace('chromium', await launchChromium());
  if (name === 'firefox') return openFirefox();
  if (name === 'webkit') return openWebKit();
  throw new Error('no such browser: ' + name);
}

module.exports = { open, SIMD_PROBE };
