// Decoded sounds kept to a budget of bytes, the least recently used leaving
// first; a sound a voice is playing, or one still decoding, stays. Nothing
// here knows Web Audio: the page gives the decoding (and the tests a fake).
//
// A decoding that neither ends nor fails in time counts as a failure:
// WebKit's decodeAudioData never settles on bytes it cannot decode.

// Bytes a decoded buffer holds: 32-bit float samples for each channel.
export const bytesOf = (buffer) => buffer.length * buffer.numberOfChannels * 4;

export class SoundCache {
  // budgetBytes: decoded bytes kept at most (while nothing in use holds more)
  // read(path): the sound's encoded bytes, or null when there are none
  // decode(bytes): resolves to a buffer ({ length, numberOfChannels, duration })
  // inUse(path): whether a voice is playing it
  constructor({ budgetBytes, read, decode, inUse, timeoutMs = 10000, warn = console.warn }) {
    Object.assign(this, { budgetBytes, read, decode, inUse, timeoutMs, warn });
    this.entries = new Map(); // path -> { buffer, bytes, ready }, the least recently used first
    this.decodedBytes = 0;
  }

  // The cache's entry for path, its decoding started when it is new; its
  // ready resolves to the buffer, or null when there is none.
  entry(path) {
    let entry = this.entries.get(path);
    if (entry) {
      this.entries.delete(path);
      this.entries.set(path, entry);
      return entry;
    }
    entry = { buffer: null, bytes: 0, ready: null };
    this.entries.set(path, entry);
    entry.ready = this.decoded(path).then((buffer) => {
      if (!buffer || this.entries.get(path) !== entry) return buffer;
      entry.buffer = buffer;
      entry.bytes = bytesOf(buffer);
      this.decodedBytes += entry.bytes;
      this.evict();
      return buffer;
    });
    return entry;
  }

  async decoded(path) {
    const bytes = this.read(path);
    if (!bytes) return null;
    let timer;
    const late = new Promise((resolve) => {
      timer = setTimeout(() => resolve('late'), this.timeoutMs);
    });
    try {
      const buffer = await Promise.race([this.decode(bytes), late]);
      if (buffer !== 'late') return buffer;
      this.warn('A sound this browser did not decode in time:', path);
    } catch {
      this.warn('A sound this browser cannot decode:', path);
    } finally {
      clearTimeout(timer);
    }
    return null;
  }

  evict() {
    for (const [path, entry] of this.entries) {
      if (this.decodedBytes <= this.budgetBytes) return;
      if (!entry.buffer || this.inUse(path)) continue;
      this.entries.delete(path);
      this.decodedBytes -= entry.bytes;
    }
  }

  // The paths decoded and kept, the least recently used first.
  decodedPaths() {
    return Array.from(this.entries).filter(([, entry]) => entry.buffer).map(([path]) => path);
  }

  decodedBuffers() {
    return Array.from(this.entries.values()).filter((entry) => entry.buffer).map((entry) => entry.buffer);
  }
}

// Where a voice asked to start at offset (seconds, at rate) waitedSeconds
// ago starts now that its buffer of duration seconds is ready: where its
// graph has got to meanwhile, or null once that is past the sound's end.
export function positionAfterWaiting(offset, rate, waitedSeconds, duration) {
  const position = Math.max(0, offset + waitedSeconds * rate);
  return position < duration ? position : null;
}
