// The three browser engines behind one small interface, each from Debian:
// Chromium and Firefox ESR driven by puppeteer-core (Firefox through
// WebDriver BiDi), WebKit (WebKitGTK's MiniBrowser) by selenium-webdriver
// through WebKitWebDriver under Xvfb. A page offers: goto, reload,
// evaluate, waitFor, mouse clicks and touch taps at page points, a key,
// file upload, screenshots and the errors the page reported.
//
// What an engine cannot do on this machine is said in its `limits`:
// - touch: Chromium's taps are real touch input; headless Firefox fails to
//   synthesize touch and WebKitGTK's driver sends touch actions as a mouse,
//   so there a tap is the pointer and click events of a finger, dispatched
//   in the page;
// - sound: headless Firefox keeps its AudioContext suspended (no sound
//   device here), whatever the tap.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { launchChromium, openPage } = require('./harness');

const scratch = (prefix) => fs.mkdtempSync(path.join(os.tmpdir(), prefix));
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What work gives, or HUNG once ms have passed without an answer.
const HUNG = Symbol('hung');
async function within(ms, work) {
  let timer;
  const hung = new Promise((resolve) => { timer = setTimeout(() => resolve(HUNG), ms); });
  try {
    return await Promise.race([work, hung]);
  } finally {
    clearTimeout(timer);
  }
}

// A finger's tap at a page point, as pointer events and the click that
// follows them, for engines whose drivers cannot touch.
function fingerTap(x, y) {
  const target = document.elementFromPoint(x, y);
  if (!target) return false;
  const common = { bubbles: true, cancelable: true, composed: true, clientX: x, clientY: y, pointerId: 7,
    pointerType: 'touch', isPrimary: true, width: 10, height: 10, pressure: 0.5 };
  target.dispatchEvent(new PointerEvent('pointerdown', { ...common, button: 0, buttons: 1 }));
  target.dispatchEvent(new PointerEvent('pointerup', { ...common, button: 0, buttons: 0, pressure: 0 }));
  if (typeof target.click === 'function') target.click();
  else target.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, clientX: x, clientY: y }));
  return true;
}

// Collects the page's errors where the driver cannot report them.
function listenForErrors() {
  if (window.pimbrookEngineErrors) return;
  window.pimbrookEngineErrors = [];
  window.addEventListener('error', (event) => window.pimbrookEngineErrors.push('page error: ' + event.message));
  window.addEventListener('unhandledrejection', (event) => window.pimbrookEngineErrors.push('unhandled rejection: ' + String(event.reason)));
  const original = console.error.bind(console);
  console.error = (...parts) => {
    window.pimbrookEngineErrors.push('console: ' + parts.join(' '));
    original(...parts);
  };
}

class PuppeteerPage {
  constructor(page, touch, realTouch, client) {
    this.page = page;
    this.touch = touch;
    this.realTouch = realTouch;
    this.client = client;
    this.errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push('console: ' + message.text());
    });
    page.on('pageerror', (error) => this.errors.push('page error: ' + error.message));
  }

  goto(url) { return this.page.goto(url, { waitUntil: 'load' }); }
  reload() { return this.page.reload({ waitUntil: 'load' }); }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }

  async press(x, y) {
    if (!this.touch) {
      await this.page.mouse.move(x, y);
      await this.page.mouse.down();
      await this.page.mouse.up();
    } else if (this.realTouch) {
      await this.client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
      await this.client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await this.page.evaluate(fingerTap, x, y);
    }
  }

  async moveTo(x, y) { if (!this.touch) await this.page.mouse.move(x, y); }
  key(name) { return this.page.keyboard.press(name); }
  async upload(selector, file) { await (await this.page.$(selector)).uploadFile(file); }
  screenshot(file) { return this.page.screenshot({ path: file }); }
  async close() { await this.context.close(); }
}

class SeleniumPage {
  constructor(driver, touch) {
    this.driver = driver;
    this.touch = touch;
  }

  get errors() { return this.seen || []; }

  async installErrorListener() {
    await this.driver.executeScript(`(${listenForErrors})()`);
  }

  async harvestErrors() {
    try {
      const found = await this.driver.executeScript('return window.pimbrookEngineErrors || []');
      this.seen = (this.seen || []).concat(found);
      await this.driver.executeScript('window.pimbrookEngineErrors = []');
    } catch {
      // A page on its way out.
    }
  }

  async goto(url) {
    await this.harvestErrors();
    await this.driver.get(url);
    await this.installErrorListener();
  }

  async reload() {
    await this.harvestErrors();
    await this.driver.navigate().refresh();
    await this.installErrorListener();
  }

  // Runs fn(...args) in the page; a promise it returns is awaited (the
  // driver gives null for undefined).
  evaluate(fn, ...args) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
  }

  async press(x, y) {
    if (this.touch) {
      await this.driver.executeScript(`return (${fingerTap})(arguments[0], arguments[1])`, x, y);
      return;
    }
    const { Origin } = require('selenium-webdriver');
    await this.driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).press().release().perform();
  }

  async moveTo(x, y) {
    if (this.touch) return;
    const { Origin } = require('selenium-webdriver');
    await this.driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).perform();
  }

  async key(name) {
    const { Key } = require('selenium-webdriver');
    await this.driver.actions().sendKeys(Key[name.toUpperCase()] || name).perform();
  }

  async upload(selector, file) {
    const { By } = require('selenium-webdriver');
    await this.driver.findElement(By.css(selector)).sendKeys(file);
  }

  async screenshot(file) { fs.writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), 'base64')); }

  async close() {
    await this.harvestErrors();
  }
}

async function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitForPort(port, timeoutMs) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.once('error', () => resolve(false));
    });
    if (open) return;
    await pause(100);
  }
  throw new Error(`nothing listens on port ${port}`);
}

// Chromium: one browser, a profile (context) for each page.
async function chromium() {
  const browser = await launchChromium();
  return {
    name: 'chromium',
    limits: { touch: 'real', sound: true },
    async newPage(touch) {
      const { context, page, client } = await openPage(browser, touch);
      const wrapped = new PuppeteerPage(page, touch, true, client);
      wrapped.context = context;
      return wrapped;
    },
    close: () => browser.close(),
  };
}

// Firefox ESR over WebDriver BiDi; its profile is the browser's, so a page
// each, closed before the next is opened.
async function firefox() {
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true, userDataDir: scratch('pimbrook-firefox-'), protocolTimeout: 120000,
    extraPrefsFirefox: {
      'media.autoplay.default': 0,
      'media.cubeb.backend': 'null',
      'network.proxy.type': 0,
      'app.update.enabled': false,
      'browser.safebrowsing.downloads.remote.enabled': false,
    } });
  return {
    name: 'firefox',
    limits: { touch: 'in-page', sound: false },
    async newPage(touch) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(touch ? { width: 1024, height: 768 } : { width: 1280, height: 800 });
      const wrapped = new PuppeteerPage(page, touch, false, null);
      wrapped.context = context;
      return wrapped;
    },
    close: () => browser.close(),
  };
}

// WebKitGTK's MiniBrowser under its own Xvfb; a session (a fresh,
// ephemeral profile) for each page.
async function webkit() {
  const { Builder } = require('selenium-webdriver');
  // Xvfb picks a free display itself and writes its number to fd 3: a
  // number chosen here could be another test's server.
  const xvfb = childProcess.spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1400x1000x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('Xvfb did not start in 15 s')), 15000);
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        clearTimeout(timer);
        resolve(`:${text.trim()}`);
      }
    });
    xvfb.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`Xvfb ended (status ${code}) before it started`));
    });
  });
  const port = await freePort();
  const env = { ...process.env, DISPLAY: display };
  const driverProcess = childProcess.spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore', env });
  await waitForPort(port, 15000);
  const sessions = [];
  return {
    name: 'webkit',
    limits: { touch: 'in-page', sound: true },
    async newPage(touch) {
      const starting = new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
          args: ['--automation'] },
      }).build();
      // A browser that never comes up fails the run here instead of hanging it.
      const driver = await within(90000, starting);
      if (driver === HUNG) throw new Error('WebKit did not start a session in 90 s');
      sessions.push(driver);
      const page = new SeleniumPage(driver, touch);
      const close = page.close.bind(page);
      page.close = async () => {
        await close();
        await driver.quit();
        sessions.splice(sessions.indexOf(driver), 1);
      };
      return page;
    },
    async close() {
      // A browser that stopped answering does not keep its driver and display alive.
      for (const driver of sessions.splice(0)) await within(10000, driver.quit().catch(() => {}));
      driverProcess.kill();
      xvfb.kill();
    },
  };
}

const ENGINES = { chromium, firefox, webkit };

// Starts the named engine.
function launch(name) {
  if (!ENGINES[name]) throw new Error('no browser engine named ' + name);
  return ENGINES[name]();
}

// Until fn() in the page gives something true, or timeoutMs passed.
async function waitInPage(page, fn, timeoutMs = 10000, ...args) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    let value = false;
    try {
      value = await page.evaluate(fn, ...args);
    } catch {
      // A page still loading.
    }
    if (value || Date.now() >= end) return Boolean(value);
    await pause(50);
  }
}

module.exports = { launch, waitInPage, within, HUNG, ENGINE_NAMES: Object.keys(ENGINES) };
