// The page's cache of decoded sounds (web/sound_cache.js) with a fake
// decoder: kept to its budget of bytes, the least recently used leaving
// first, a sound in use or still decoding staying; each sound decoded once;
// a decoding that fails or never settles gives no buffer (WebKit's never
// settles on bytes it cannot decode). And where a voice that waited for
// its decoding starts, or that it does not. And the rate a sound was
// recorded at (web/sound_rate.js), at which the page decodes it.
'use strict';
const path = require('path');
const { check, finish } = require('./lib/harness');

// A mono buffer of n samples: 4n bytes decoded.
const buffer = (samples, duration = 1) => ({ length: samples, numberOfChannels: 1, duration });

function makeCache(overrides = {}) {
  const decodes = [];
  const warnings = [];
  const playing = new Set();
  const cache = new overrides.SoundCache({
    budgetBytes: 100,
    read: (file) => (file.startsWith('missing') ? null : new Uint8Array([file.length])),
    decode: (bytes) => {
      decodes.push(bytes[0]);
      return Promise.resolve(buffer(10));
    },
    inUse: (file) => playing.has(file),
    timeoutMs: 50,
    warn: (...words) => warnings.push(words.join(' ')),
    ...overrides.settings,
  });
  return { cache, decodes, warnings, playing };
}

async function main() {
  const { SoundCache, positionAfterWaiting } = await import(path.join(__dirname, '../../web/sound_cache.js'));
  const { recordedRate } = await import(path.join(__dirname, '../../web/sound_rate.js'));
  const make = (settings) => makeCache({ SoundCache, settings });

  {
    const { cache, decodes } = make();
    const first = cache.entry('a');
    const again = cache.entry('a');
    const decoded = await first.ready;
    check(first === again && decodes.length === 1, 'a sound asked for twice is decoded once');
    check(decoded && cache.decodedBytes === 40 && cache.entry('a').buffer === decoded,
      `its buffer is kept and counted (${cache.decodedBytes} bytes)`);
  }

  // Budget 100 bytes, 40 a sound: the third pushes one out.
  const cases = [
    { asked: ['a', 'b', 'c'], playing: [], kept: ['b', 'c'], why: 'the least recently used leaves first' },
    { asked: ['a', 'b', 'a', 'c'], playing: [], kept: ['a', 'c'], why: 'asking again makes a sound recent' },
    { asked: ['a', 'b', 'c'], playing: ['a'], kept: ['a', 'c'], why: 'a sound being played stays' },
    { asked: ['a', 'b', 'c'], playing: ['a', 'b', 'c'], kept: ['a', 'b', 'c'], why: 'all in use: over the budget until one ends' },
  ];
  for (const c of cases) {
    const { cache, playing } = make();
    c.playing.forEach((file) => playing.add(file));
    for (const file of c.asked) await cache.entry(file).ready;
    const kept = cache.decodedPaths().sort();
    check(JSON.stringify(kept) === JSON.stringify(c.kept) && cache.decodedBytes === 40 * kept.length,
      `${c.why}: kept ${kept.join(', ')} (${cache.decodedBytes} bytes)`);
  }

  {
    // A decoding still running is not evicted by those that end first; the
    // voice waiting for it gets its buffer, and the others make room.
    let finishSlow;
    const { cache, playing } = make({
      decode: (bytes) => (bytes[0] === 4
        ? new Promise((resolve) => { finishSlow = () => resolve(buffer(10)); })
        : Promise.resolve(buffer(20))),
    });
    const slow = cache.entry('slow');
    await cache.entry('b').ready;
    await cache.entry('c').ready;
    const meanwhile = cache.decodedPaths().join(', ');
    playing.add('slow');
    finishSlow();
    const decoded = await slow.ready;
    check(meanwhile === 'c' && decoded && cache.decodedPaths().join(', ') === 'slow' && cache.decodedBytes === 40,
      `a sound still decoding keeps its place (kept ${meanwhile} meanwhile, then ${cache.decodedPaths().join(', ')}, ${cache.decodedBytes} bytes)`);
  }

  const failures = [
    { decode: () => new Promise(() => {}), warned: /in time/, why: 'a decoding that never settles' },
    { decode: () => Promise.reject(new Error('EncodingError')), warned: /cannot decode/, why: 'a decoding that fails' },
  ];
  for (const f of failures) {
    const { cache, warnings, decodes } = make({ decode: (bytes) => { decodes.push(bytes[0]); return f.decode(); } });
    const result = await cache.entry('bad').ready;
    const retried = await cache.entry('bad').ready;
    check(result === null && retried === null && decodes.length === 1 && cache.decodedBytes === 0,
      `${f.why} gives no buffer, counts nothing and is not tried again`);
    check(warnings.length === 1 && f.warned.test(warnings[0]) && warnings[0].includes('bad'), `${f.why} is warned of: ${warnings[0]}`);
  }
  {
    const { cache, decodes } = make();
    check((await cache.entry('missing').ready) === null && decodes.length === 0, 'a sound without bytes gives no buffer');
  }

  // offset, rate, seconds waited, duration -> where it starts (null: not at all)
  const waits = [
    [0, 1, 0.25, 2, 0.25],
    [1, 2, 0.25, 2, 1.5],
    [0.5, 0.5, 1, 2, 1],
    [0, 1, 2, 2, null],
    [1.5, 1, 0.75, 2, null],
    [0, 1, 0, 2, 0],
  ];
  for (const [offset, rate, waited, duration, expected] of waits) {
    const position = positionAfterWaiting(offset, rate, waited, duration);
    check(position === expected,
      `asked at ${offset} s at rate ${rate}, ready ${waited} s later, ${duration} s long: ${expected === null ? 'not played' : 'from ' + expected + ' s'} (${position})`);
  }

  const bytes = (...parts) => new Uint8Array(parts.flatMap((part) => (typeof part === 'string' ? Array.from(part, (c) => c.charCodeAt(0)) : part)));
  const le32 = (n) => [n & 0xff, (n >> 8) & 0xff, (n >> 16) & 0xff, n >>> 24];
  const fmt = (rate) => ['fmt ', le32(16), [1, 0, 1, 0], le32(rate), le32(rate * 2), [2, 0, 16, 0]];
  // An ID3v2 tag of 35 bytes, as the content's MP3s start, holding what
  // looks like a frame's sync.
  const id3 = ['ID3', [4, 0, 0, 0, 0, 0, 35], new Array(20).fill(0), [0xff, 0xfb, 0x90, 0x64], new Array(11).fill(0)];
  const rates = [
    [bytes([0xff, 0xf3, 0x70, 0xc4]), 22050, 'an MPEG-2 frame'],
    [bytes([0xff, 0xfb, 0x90, 0x64]), 44100, 'an MPEG-1 frame'],
    [bytes([0xff, 0xe3, 0x18, 0xc4]), 8000, 'an MPEG-2.5 frame'],
    [bytes(...id3, [0xff, 0xf3, 0x74, 0xc4]), 24000, 'a frame after an ID3 tag, not the sync inside it'],
    [bytes(0, 0, 0xff, 0xf3, 0x70, 0xc4), 22050, 'a frame after padding'],
    [bytes([0xff, 0xeb, 0x90, 0x64]), null, 'a reserved MPEG version'],
    [bytes('RIFF', le32(36), 'WAVE', ...fmt(22050), 'data', le32(0)), 22050, 'a WAV'],
    [bytes('RIFF', le32(48), 'WAVE', 'LIST', le32(3), [1, 2, 3, 0], ...fmt(11025)), 11025, 'a WAV with a chunk (odd, padded) before its format'],
    [bytes('RIFF', le32(4), 'WAVE'), null, 'a WAV without a format'],
    [bytes([0x30, 0x26, 0xb2, 0x75, 0x8e, 0x66, 0xcf, 0x11]), null, 'an ASF header'],
    [bytes(), null, 'no bytes'],
  ];
  for (const [data, expected, what] of rates) {
    const rate = recordedRate(data);
    check(rate === expected, `${what}: ${expected === null ? 'no rate' : expected + ' Hz'} (${rate})`);
  }
  finish();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
