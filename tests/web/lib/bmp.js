// Reads the 24-bit bottom-up Windows bitmaps the wizard writes into RGB
// rows from the top, enough to compare two of them channel by channel.
'use strict';

function readBmp(bytes) {
  const buffer = Buffer.from(bytes);
  if (buffer.toString('latin1', 0, 2) !== 'BM') throw new Error('not a bitmap');
  const offset = buffer.readUInt32LE(10);
  const width = buffer.readInt32LE(18);
  const height = buffer.readInt32LE(22);
  const bits = buffer.readUInt16LE(28);
  if (bits !== 24 || height <= 0) throw new Error('not a 24-bit bottom-up bitmap');
  const stride = Math.ceil((width * 3) / 4) * 4;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const row = offset + (height - 1 - y) * stride;
    for (let x = 0; x < width; ++x) {
      rgb[(y * width + x) * 3] = buffer[row + x * 3 + 2];
      rgb[(y * width + x) * 3 + 1] = buffer[row + x * 3 + 1];
      rgb[(y * width + x) * 3 + 2] = buffer[row + x * 3];
    }
  }
  return { width, height, rgb };
}

// The largest difference of any channel of any pixel.
function largestDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return Infinity;
  let largest = 0;
  for (let i = 0; i < a.rgb.length; ++i) largest = Math.max(largest, Math.abs(a.rgb[i] - b.rgb[i]));
  return largest;
}

module.exports = { readBmp, largestDifference };
