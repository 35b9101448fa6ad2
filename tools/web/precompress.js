// Writes NAME.br and NAME.gz beside each file of the site that compresses
// (the page's text), so a server sends them
// without compressing on every request. A copy that saves too little is
// not kept; an existing copy newer than its file is kept as it is, an
// older one written again. A copy left from an earlier build whose file is
// gone, or no longer compressed, is removed: a server would send it.
// Usage: node precompress.js SITE_FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// The page counts the downloads of the wasm and the content package against
// their length, so those two are sent as they are (the content's pictures
// and sounds are compressed already).
const COMPRESSIBLE = /\.(html|js|css|json|webmanifest|svg|txt)$/;
// Below this share of the original, a compressed copy is worth a request's
// decoding time.
const WORTH = 0.9;

const ENCODERS = {
  '.br': (bytes) => zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }),
  '.gz': (bytes) => zlib.gzipSync(bytes, { level: 9 }),
};

function filesBelow(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(folder, entry.name);
    return entry.isDirectory() ? filesBelow(full) : [full];
  });
}

// Copies whose file is gone (a page file of an earlier build) or is one
// this build sends as it is.
function removeLeftovers(files) {
  const present = new Set(files);
  for (const copy of files) {
    const suffix = Object.keys(ENCODERS).find((ending) => copy.endsWith(ending));
    if (!suffix) continue;
    const file = copy.slice(0, -suffix.length);
    const left = present.has(file) ? !COMPRESSIBLE.test(file) : COMPRESSIBLE.test(file);
    if (left) fs.rmSync(copy, { force: true });
  }
}

function precompress(site) {
  const files = filesBelow(site);
  removeLeftovers(files);
  for (const file of files.filter((name) => COMPRESSIBLE.test(name))) {
    const modified = fs.statSync(file).mtimeMs;
    let bytes = null;
    for (const [suffix, encode] of Object.entries(ENCODERS)) {
      const copy = file + suffix;
      if (fs.existsSync(copy) && fs.statSync(copy).mtimeMs >= modified) continue;
      bytes = bytes || fs.readFileSync(file);
      const packed = encode(bytes);
      if (packed.length < bytes.length * WORTH) {
        fs.writeFileSync(copy, packed);
      } else {
        fs.rmSync(copy, { force: true });
      }
    }
  }
}

module.exports = { precompress };

if (require.main === module) precompress(path.resolve(process.argv[2]));
