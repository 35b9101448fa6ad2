// Input to the game's page as a person gives it: points of the game mapped
// onto the canvas, a press by mouse or by a finger, the launcher's Play
// Game, and the canvas's pixels read back.
'use strict';
const { waitFor } = require('./harness');

const GAME_WIDTH = 800;
const GAME_HEIGHT = 600;

async function pagePoint(page, x, y) {
  const box = await page.$eval('#game', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + ((x + 0.5) * box.width) / GAME_WIDTH, y: box.top + ((y + 0.5) * box.height) / GAME_HEIGHT };
}

async function tap(page, client, point) {
  const touch = [{ x: point.x, y: point.y, id: 1 }];
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: touch });
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function press(page, client, touch, point) {
  if (touch) {
    await tap(page, client, point);
  } else {
    await page.mouse.move(point.x, point.y);
    await page.mouse.down();
    await page.mouse.up();
  }
}

async function canvasPixels(page) {
  const bytes = await page.$eval('#game', (canvas) =>
    Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data));
  return Uint8Array.from(bytes);
}

async function view(page) {
  return page.evaluate(() => document.body.dataset.view);
}

async function centreOf(page, selector) {
  return page.$eval(selector, (element) => {
    const r = element.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
}

// Play Game from the launcher; the first time the age group is asked
// ("5 - 7 Years Old"), and its OK starts the game.
async function playGame(page, client, touch) {
  await press(page, client, touch, await centreOf(page, '#play-game'));
  if ((await view(page)) === 'age-group') {
    await press(page, client, touch, await centreOf(page, 'input[name="age-group"][value="1"]'));
    await press(page, client, touch, await centreOf(page, '#age-group-ok'));
  }
  return waitFor(() => page.evaluate(() => window.pimbrookTest.playing()));
}

// One command of a session (wait, move, click, key) done in the page, its
// time advanced by hand (?manual-clock); false for any other command.
async function perform(page, client, touch, command) {
  const [a, b] = command.args.map(Number);
  if (command.verb === 'wait') {
    await page.evaluate((ms) => window.pimbrookTest.advance(ms), a);
  } else if (command.verb === 'move') {
    const point = await pagePoint(page, a, b);
    await page.mouse.move(point.x, point.y);
  } else if (command.verb === 'click') {
    await press(page, client, touch, await pagePoint(page, a, b));
  } else if (command.verb === 'key') {
    await page.keyboard.press('Escape');
  } else {
    return false;
  }
  return true;
}

module.exports = { GAME_WIDTH, GAME_HEIGHT, pagePoint, tap, press, canvasPixels, view, centreOf, playGame, perform };
