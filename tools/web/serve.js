// Serves the page's folder on localhost (a service worker needs localhost
// or HTTPS), as a static host should:
// - the copy compressed at build (NAME.br, NAME.gz) when the browser
//   accepts it, with Content-Encoding and Vary: Accept-Encoding; never a
//   copy older than NAME, which an earlier build left;
// - "Cache-Control: no-cache" and a strong ETag on every file: the page's
//   files keep their names from build to build, and the service worker's
//   install must fetch the new ones, never a copy the browser's HTTP cache
//   kept; asking again costs a 304 when nothing changed;
// - Content-Length, so the page can count the bytes of a download.
// Usage: node serve.js SITE_FOLDER [PORT]
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

// Preferred first.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encodings the request accepts (a q of 0 refuses one).
function accepted(header) {
  const names = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) names.add(name);
  }
  return names;
}

// A file's bytes and tag, read again only when it changed.
const known = new Map();
function read(file) {
  const stat = fs.statSync(file);
  const hit = known.get(file);
  if (hit && hit.mtimeMs === stat.mtimeMs && hit.size === stat.size) return hit;
  const body = fs.readFileSync(file);
  const entry = { mtimeMs: stat.mtimeMs, size: stat.size, body,
    tag: '"' + crypto.createHash('sha256').update(body).digest('base64url').slice(0, 27) + '"' };
  known.set(file, entry);
  return entry;
}

function isFile(file) {
  try {
    return fs.statSync(file).isFile();
  } catch (error) {
    return false;
  }
}

// A compressed copy written after its file (a copy from before the file
// last changed holds the old bytes).
function isFreshCopy(file, copy) {
  try {
    const stat = fs.statSync(copy);
    return stat.isFile() && stat.mtimeMs >= fs.statSync(file).mtimeMs;
  } catch (error) {
    return false;
  }
}

function handler(root) {
  return (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' });
      response.end();
      return;
    }
    let relative;
    try {
      const url = new URL(request.url, 'http://localhost');
      relative = decodeURIComponent(url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname);
    } catch (error) {
      relative = null;
    }
    const file = relative === null ? null : path.resolve(root, '.' + relative);
    if (!file || !file.startsWith(root + path.sep) || !isFile(file)) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not found');
      return;
    }
    const wanted = accepted(request.headers['accept-encoding']);
    const [encoding, suffix] = ENCODINGS.find(([name, ending]) => wanted.has(name) && isFreshCopy(file, file + ending)) || [];
    const { body, tag: plainTag } = read(encoding ? file + suffix : file);
    const tag = encoding ? plainTag.slice(0, -1) + '-' + encoding + '"' : plainTag;
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: tag,
      Vary: 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    const asked = String(request.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
    if (asked.includes(tag)) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  };
}

// Resolves to the listening server; port 0 picks a free one.
function serve(folder, port, host = '127.0.0.1') {
  const server = http.createServer(handler(path.resolve(folder)));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { serve, accepted };

if (require.main === module) {
  const [folder, port = '8080'] = process.argv.slice(2);
  serve(folder, Number(port))
    .then(() => console.log(`The game's page: http://localhost:${port}/ (Ctrl+C stops the server)`))
    .catch((error) => {
      console.error(`Cannot serve ${folder} on port ${port}: ${error.message}`);
      process.exit(1);
    });
}
