// The page's compressed copies in a build folder that is not fresh: the
// build writes again a copy older than its file and removes copies an
// earlier build left (a file gone, a file now sent as it is), and the
// page's server never sends a copy older than its file.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { check, finish } = require('./lib/harness');
const { precompress } = require('../../tools/web/precompress');
const { serve } = require('../../tools/web/serve');

const text = (words) => (words + ' ').repeat(400);

function setTime(file, seconds) {
  fs.utimesSync(file, seconds, seconds);
}

function get(port, name, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: '/' + name, headers: { 'Accept-Encoding': acceptEncoding } }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => {
        const body = Buffer.concat(chunks);
        const encoding = response.headers['content-encoding'] || '';
        const plain = encoding === 'br' ? zlib.brotliDecompressSync(body) : encoding === 'gzip' ? zlib.gunzipSync(body) : body;
        resolve({ encoding, text: plain.toString() });
      });
    }).on('error', reject);
  });
}

async function main() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-precompressed-'));
  const at = (name) => path.join(site, name);
  fs.writeFileSync(at('index.html'), text('first page'));
  fs.writeFileSync(at('pimbrook.wasm'), text('engine'));
  // Left by earlier builds: a module since removed, a compressed engine.
  fs.writeFileSync(at('removed.js.br'), zlib.brotliCompressSync(text('gone')));
  fs.writeFileSync(at('pimbrook.wasm.br'), zlib.brotliCompressSync(text('old engine')));
  // Not a copy of the page's: nothing of the build's to remove.
  fs.writeFileSync(at('notes.tar.gz'), zlib.gzipSync('kept'));
  precompress(site);
  check(fs.existsSync(at('index.html.br')) && fs.existsSync(at('index.html.gz')), 'a page file gets its .br and .gz');
  check(!fs.existsSync(at('removed.js.br')), 'a copy whose file is gone is removed');
  check(!fs.existsSync(at('pimbrook.wasm.br')), 'a copy of a file now sent as it is is removed');
  check(fs.existsSync(at('notes.tar.gz')), 'a .gz that is no copy of a page file stays');

  const server = await serve(site, 0);
  const port = server.address().port;
  try {
    for (const [accept, encoding] of [['br, gzip', 'br'], ['gzip', 'gzip'], ['identity', '']]) {
      const got = await get(port, 'index.html', accept);
      check(got.encoding === encoding && got.text === text('first page'),
        `accepting "${accept}", the page comes ${encoding || 'plain'} with its bytes (${got.encoding || 'plain'})`);
    }
    const engine = await get(port, 'pimbrook.wasm', 'br, gzip');
    check(engine.encoding === '' && engine.text === text('engine'), 'the engine comes plain, as it is now');

    // The page file changes after its copies were written, as in a
    // rebuild before they are written again.
    const now = Date.now() / 1000;
    fs.writeFileSync(at('index.html'), text('second page'));
    setTime(at('index.html'), now - 50);
    for (const copy of ['index.html.br', 'index.html.gz']) setTime(at(copy), now - 100);
    const stale = await get(port, 'index.html', 'br, gzip');
    check(stale.encoding === '' && stale.text === text('second page'),
      `a copy older than its file is not sent; the file is (${stale.encoding || 'plain'})`);
    precompress(site);
    for (const [accept, encoding] of [['br', 'br'], ['gzip', 'gzip']]) {
      const got = await get(port, 'index.html', accept);
      check(got.encoding === encoding && got.text === text('second page'),
        `after the next build the ${encoding} copy holds the new page`);
    }
  } finally {
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
  finish();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
