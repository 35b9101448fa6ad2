// pimbrook-dev web in Debian's Chromium: the starter game and the starter
// game with the author's guide's recipes, each made into a site by the
// given pimbrook-dev (a build's, or an installed package's), open on the
// launcher; Play Game draws the intro as the native player draws it, and a
// click on the start button changes the screen to the room, as natively.
// The manifest carries the game's title and icons, and the site plays
// offline from its service worker. With --serve the tool serves it with
// the page's server, else a static server serves the folder it wrote.
//
// Usage: node site_test.js --tool PIMBROOK_DEV --guide CONTENT.md [--serve yes] [--out DIR]
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { options, launchChromium, openPage, waitReady, check, finish, waitFor } = require('./lib/harness');
const { serve } = require('./lib/static_server');
const { readPng, countDifferingPixels } = require('./lib/png');
const { asThePageGivesIt, playNatively } = require('./lib/session');
const { GAME_WIDTH, GAME_HEIGHT, canvasPixels, view, playGame, perform } = require('./lib/page_input');

const MOST_DIFFERING_PIXELS = (GAME_WIDTH * GAME_HEIGHT) / 1000;
const settings = options(['tool', 'guide'], 'pimbrook-site-');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-site-test-'));

function run(args, ok = true) {
  const result = childProcess.spawnSync(settings.tool, args, { encoding: 'utf8' });
  if (ok && result.status !== 0) throw new Error(`pimbrook-dev ${args.join(' ')}: ${result.stderr}${result.stdout}`);
  return result;
}

// The guide's recipe blocks, written into the game in order.
function addRecipes(game) {
  const text = fs.readFileSync(settings.guide, 'utf8');
  const block = /^```recipe:(\S+)\n([\s\S]*?)^```$/gm;
  let found = 0;
  for (let match = block.exec(text); match; match = block.exec(text)) {
    fs.mkdirSync(path.dirname(path.join(game, match[1])), { recursive: true });
    fs.writeFileSync(path.join(game, match[1]), match[2]);
    found += 1;
  }
  return found;
}

function games() {
  const starter = path.join(work, 'starter');
  run(['new', starter]);
  fs.writeFileSync(path.join(starter, 'web.txt'), 'Kitten Hospital\n\\screens\\kittenroom\\kitten\\kitten.png\n');
  const recipes = path.join(work, 'recipes');
  run(['new', recipes]);
  check(addRecipes(recipes) > 0, 'the guide has recipes');
  // Saved by a Windows editor: the page reads past the byte-order mark too.
  const children = path.join(recipes, 'screens', 'kittenroom', 'children.txt');
  fs.writeFileSync(children, '\ufeff' + fs.readFileSync(children, 'utf8').replace(/\n/g, '\r\n'));
  return [{ name: 'starter', folder: starter, title: 'Kitten Hospital' }, { name: 'recipes', folder: recipes, title: 'recipes' }];
}

// The site, and where it is served; stop() ends the serving.
async function publish(game, port) {
  if (settings.serve) {
    const server = childProcess.spawn(settings.tool, ['web', game.folder, '--serve', '--port', String(port)]);
    let said = '';
    server.stdout.on('data', (bytes) => { said += bytes; });
    server.stderr.on('data', (bytes) => { said += bytes; });
    // The page's server (tools/web/serve.js) says so once it listens.
    const up = await waitFor(() => said.includes(`The game's page: http://localhost:${port}/`), 120000);
    if (!up) throw new Error('pimbrook-dev web --serve did not start: ' + said);
    const site = said.match(/ and the page in (.*)\n/)[1];
    return { base: `http://localhost:${port}/`, site, said, stop: () => new Promise((resolve) => { server.on('exit', resolve); server.kill('SIGINT'); }) };
  }
  const site = path.join(work, game.name + '-site');
  const made = run(['web', game.folder, site]);
  const server = await serve(site, port);
  const stop = () => new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
  return { base: `http://localhost:${port}/`, site, said: made.stdout, stop };
}

async function playSite(browser, game, port) {
  const published = await publish(game, port);
  check(published.said.includes(`"${game.title}"`), `${game.name}: the site is named "${game.title}"`);
  const manifest = JSON.parse(fs.readFileSync(path.join(published.site, 'manifest.webmanifest'), 'utf8'));
  check(manifest.name === game.title && manifest.short_name === game.title, `${game.name}: the manifest carries the title`);
  for (const icon of manifest.icons) {
    const size = Number(icon.sizes.split('x')[0]);
    const picture = readPng(path.join(published.site, icon.src));
    check(picture.width === size && picture.height === size, `${game.name}: the ${icon.src} icon is ${size} pixels square`);
  }

  const commands = asThePageGivesIt([
    { verb: 'wait', args: ['1000'] }, { verb: 'shot', args: ['intro.png'] },
    { verb: 'click', args: ['400', '430'] }, { verb: 'wait', args: ['500'] }, { verb: 'shot', args: ['room.png'] },
  ], false);
  const reference = playNatively(settings.tool, game.folder, commands);
  const errors = [];
  const { context, page, client } = await openPage(browser, false, errors);
  await page.goto(published.base + '?manual-clock', { waitUntil: 'load' });
  await waitReady(page);
  check((await view(page)) === 'launcher', `${game.name}: the page opens on the launcher`);
  check(await playGame(page, client, false), `${game.name}: Play Game starts the game`);
  for (const command of commands) {
    if (await perform(page, client, false, command)) continue;
    if (command.verb === 'shot') {
      const name = command.args[0];
      await page.screenshot({ path: path.join(settings.out, `${game.name}-${name}`) });
      const expected = readPng(path.join(reference.shots, name));
      const differing = countDifferingPixels(await canvasPixels(page), expected.rgba);
      check(differing <= MOST_DIFFERING_PIXELS, `${game.name}: the canvas at ${name} is the native frame (${differing} pixels differ)`);
    }
  }
  const intro = readPng(path.join(reference.shots, 'intro.png'));
  const room = readPng(path.join(reference.shots, 'room.png'));
  check(countDifferingPixels(intro.rgba, room.rgba) > MOST_DIFFERING_PIXELS, `${game.name}: the click changed the screen`);

  // Offline: the service worker serves everything once it has been loaded.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await published.stop();
  await page.reload({ waitUntil: 'load' });
  await waitReady(page);
  check((await view(page)) === 'launcher', `${game.name}: the site opens again with its server gone`);
  check(errors.length === 0, `${game.name}: no errors on the console` + (errors.length ? ':\n  ' + errors.join('\n  ') : ''));
  await context.close();
  fs.rmSync(reference.work, { recursive: true, force: true });
}

(async () => {
  const browser = await launchChromium(['--autoplay-policy=no-user-gesture-required']);
  try {
    let port = 18700 + Math.floor(Math.random() * 200);
    for (const game of games()) await playSite(browser, game, port++);
  } finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  finish(settings.out);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
