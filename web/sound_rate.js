// The sample rate a sound was recorded at, read from its encoded bytes: an
// MP3's first frame header (after an ID3v2 tag) or a WAV's format chunk.
// Null when the bytes are neither.

// By the MPEG version bits (2.5, reserved, 2, 1) and the rate index.
const MPEG_RATES = [[11025, 12000, 8000], null, [22050, 24000, 16000], [44100, 48000, 32000]];
// How far past the tag a first frame is looked for.
const SYNC_SEARCH_BYTES = 4096;

const text = (bytes, at, length) => String.fromCharCode(...bytes.subarray(at, at + length));

function id3Length(bytes) {
  if (bytes.length < 10 || text(bytes, 0, 3) !== 'ID3') return 0;
  const size = ((bytes[6] & 0x7f) << 21) | ((bytes[7] & 0x7f) << 14) | ((bytes[8] & 0x7f) << 7) | (bytes[9] & 0x7f);
  const footer = bytes[5] & 0x10 ? 10 : 0;
  return 10 + size + footer;
}

function mp3Rate(bytes) {
  const start = id3Length(bytes);
  const end = Math.min(bytes.length - 3, start + SYNC_SEARCH_BYTES);
  for (let at = start; at < end; ++at) {
    if (bytes[at] !== 0xff || (bytes[at + 1] & 0xe0) !== 0xe0) continue;
    const rates = MPEG_RATES[(bytes[at + 1] >> 3) & 3];
    const layer = (bytes[at + 1] >> 1) & 3;
    const rateIndex = (bytes[at + 2] >> 2) & 3;
    const bitrateIndex = bytes[at + 2] >> 4;
    if (rates && layer !== 0 && rateIndex !== 3 && bitrateIndex !== 15) return rates[rateIndex];
  }
  return null;
}

function wavRate(bytes) {
  if (bytes.length < 12 || text(bytes, 0, 4) !== 'RIFF' || text(bytes, 8, 4) !== 'WAVE') return null;
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  for (let at = 12; at + 8 <= bytes.length;) {
    const size = view.getUint32(at + 4, true);
    if (text(bytes, at, 4) === 'fmt ') return at + 16 <= bytes.length && size >= 8 ? view.getUint32(at + 12, true) || null : null;
    at += 8 + size + (size & 1);
  }
  return null;
}

export function recordedRate(bytes) {
  return wavRate(bytes) || mp3Rate(bytes);
}
