// Touch gestures through the DevTools protocol (touch emulation on).
'use strict';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Two fingers on a line through centre, from `from` to `to` pixels apart.
async function pinch(client, centre, from, to) {
  const points = (apart) => [{ x: centre.x - apart / 2, y: centre.y, id: 1 }, { x: centre.x + apart / 2, y: centre.y, id: 2 }];
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from) });
  for (let i = 1; i <= 10; ++i) {
    await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(from + ((to - from) * i) / 10) });
    await sleep(16);
  }
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  // Until a click that might follow the lift has come and gone.
  await sleep(450);
}

// One finger from `from` by (dx, dy) in twelve steps.
async function drag(client, from, dx, dy) {
  const at = (i) => [{ x: from.x + (dx * i) / 12, y: from.y + (dy * i) / 12, id: 1 }];
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let i = 1; i <= 12; ++i) {
    await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(i) });
    await sleep(16);
  }
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(450);
}

module.exports = { pinch, drag, sleep };
