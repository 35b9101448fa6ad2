// The game's sounds in Web Audio. A sound is decoded when the engine says
// it may play soon (its screen, or the global sounds, were built), into a
// cache kept to a budget of bytes (sound_cache.js); a long sound (the
// music) is never decoded but streamed by a media element. The engine
// plays them as voices that follow its own sound graphs: started at a
// position and rate with a gain for each channel, or stopped. A voice
// started before its sound is decoded starts when it is, from where its
// graph has got to, or not at all once the graph is past the sound's end.
import { runtime } from './engine.js';
import { SoundCache, positionAfterWaiting } from './sound_cache.js';
import { recordedRate } from './sound_rate.js';

// Decoded at its recorded rate, a second of mono sound at 22.05 kHz (the
// sample game's) is 86 KB: the budget holds about a minute and a half of
// the game's speech and effects.
const DECODED_BUDGET_BYTES = 8 * 1024 * 1024;
// Longer sounds stream instead: decoded, the music alone would be 65 MB.
const STREAM_LONGER_THAN_SECONDS = 30;

const voices = new Map(); // voice id -> { path, output?, source?, stream? }
const streams = new Map(); // path -> { element, node, voice }
const longSounds = new Set();
const AudioContextType = window.AudioContext || window.webkitAudioContext;
// Null in a browser without Web Audio: the game plays silent.
export const audio = AudioContextType ? new AudioContextType() : null;

export const audioState = () => (audio ? audio.state : 'none');

// The content keeps each sound's header under its own name (the engine
// times sounds by it) and the sound itself beside it as NAME.mp3.
function encodedBytes(path) {
  for (const name of [path + '.mp3', path]) {
    if (runtime.FS.analyzePath(name).exists) return runtime.FS.readFile(name);
  }
  return null;
}

// A sound is decoded at the rate it was recorded at, not the speakers'
// (often 48 kHz, over twice the bytes of the game's 22.05 kHz sounds): by
// an offline context at that rate, whose buffers any context plays.
const decoders = new Map(); // rate -> the context that decodes at it
function decoderFor(bytes) {
  const rate = recordedRate(bytes);
  const Offline = window.OfflineAudioContext;
  if (!rate || !Offline || rate === audio.sampleRate) return audio;
  if (!decoders.has(rate)) {
    let decoder = audio;
    try {
      decoder = new Offline(1, 1, rate);
    } catch {
      // A rate this browser's offline contexts refuse: decoded at the speakers'.
    }
    decoders.set(rate, decoder);
  }
  return decoders.get(rate);
}

const cache = new SoundCache({
  budgetBytes: DECODED_BUDGET_BYTES,
  read: encodedBytes,
  decode: (bytes) => decoderFor(bytes).decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length)),
  inUse: (path) => Array.from(voices.values()).some((voice) => voice.path === path),
});

// What the tests and the memory benchmark read.
export const soundsHeld = () => ({
  decodedBytes: cache.decodedBytes,
  decoded: cache.decodedPaths(),
  decodedRates: Array.from(new Set(cache.decodedBuffers().map((buffer) => buffer.sampleRate))),
  streamed: Array.from(streams.keys()),
  // The voices heard now (a voice waiting for its decoding is not).
  sounding: Array.from(voices.values()).filter((voice) => voice.source || voice.stream).map((voice) => voice.path),
  budgetBytes: DECODED_BUDGET_BYTES,
});

// The engine: the sound at path, lasting seconds, may be played soon.
export function soundPrepare(path, seconds) {
  if (!audio) return;
  if (seconds > STREAM_LONGER_THAN_SECONDS) longSounds.add(path);
  else cache.entry(path);
}

// Sound may start only inside a tap: called from the tap's handler.
export function wakeSound() {
  if (navigator.audioSession) {
    try {
      navigator.audioSession.type = 'playback';
    } catch {
      // Older Safari: the silent switch may mute the game.
    }
  }
  if (audio && audio.state !== 'running') audio.resume();
}

// Each voice: source -> two channels -> a gain for each -> the speakers.
function connectVoice(source, leftGain, rightGain) {
  const stereo = audio.createGain();
  stereo.channelCount = 2;
  stereo.channelCountMode = 'explicit';
  stereo.channelInterpretation = 'speakers';
  const split = audio.createChannelSplitter(2);
  const merge = audio.createChannelMerger(2);
  const left = audio.createGain();
  const right = audio.createGain();
  left.gain.value = leftGain;
  right.gain.value = rightGain;
  source.connect(stereo);
  stereo.connect(split);
  split.connect(left, 0);
  split.connect(right, 1);
  left.connect(merge, 0, 0);
  right.connect(merge, 0, 1);
  merge.connect(audio.destination);
  return merge;
}

export function soundStop(id) {
  const voice = voices.get(id);
  if (!voice) return;
  voices.delete(id);
  if (voice.source) {
    voice.source.onended = null;
    try {
      voice.source.stop();
    } catch {
      // Never started: nothing to stop.
    }
  }
  if (voice.stream && voice.stream.voice === id) {
    voice.stream.element.pause();
    voice.stream.node.disconnect();
    voice.stream.voice = null;
  }
  if (voice.output) voice.output.disconnect();
}

function playBuffer(id, voice, buffer, offset, rate, leftGain, rightGain) {
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.playbackRate.value = rate;
  voice.source = source;
  voice.output = connectVoice(source, leftGain, rightGain);
  source.onended = () => {
    if (voices.get(id) === voice) {
      voices.delete(id);
      voice.output.disconnect();
    }
  };
  source.start(0, offset);
}

// The long sound's element, made the first time it plays; it holds only
// the encoded bytes, which the browser decodes as it plays.
function streamOf(path) {
  let stream = streams.get(path);
  if (stream) return stream;
  const bytes = encodedBytes(path);
  if (!bytes) return null;
  const element = new Audio();
  element.preload = 'auto';
  element.preservesPitch = false;
  element.src = URL.createObjectURL(new Blob([bytes], { type: 'audio/mpeg' }));
  stream = { element, node: audio.createMediaElementSource(element), voice: null };
  streams.set(path, stream);
  return stream;
}

function playStream(id, voice, offset, rate, leftGain, rightGain) {
  const stream = streamOf(voice.path);
  if (!stream) return;
  if (stream.voice !== null) soundStop(stream.voice);
  stream.voice = id;
  voice.stream = stream;
  stream.node.disconnect();
  voice.output = connectVoice(stream.node, leftGain, rightGain);
  const { element } = stream;
  element.playbackRate = rate;
  // Before its metadata has loaded, this is where it will start.
  element.currentTime = offset;
  // Now, while inside the tap that may have started the game (Safari lets
  // an element sound only so).
  element.play().catch(() => {
    // Not allowed yet, or stopped meanwhile: silent.
  });
}

export function soundStart(id, path, offset, rate, leftGain, rightGain) {
  soundStop(id);
  if (!audio) return;
  const voice = { path };
  voices.set(id, voice);
  if (longSounds.has(path)) {
    playStream(id, voice, offset, rate, leftGain, rightGain);
    return;
  }
  const entry = cache.entry(path);
  if (entry.buffer) {
    playBuffer(id, voice, entry.buffer, Math.min(offset, entry.buffer.duration), rate, leftGain, rightGain);
    return;
  }
  const asked = performance.now();
  entry.ready.then((buffer) => {
    if (voices.get(id) !== voice) return;
    const waited = (performance.now() - asked) / 1000;
    const position = buffer ? positionAfterWaiting(offset, rate, waited, buffer.duration) : null;
    if (position === null) {
      voices.delete(id);
      return;
    }
    playBuffer(id, voice, buffer, position, rate, leftGain, rightGain);
  });
}

export function silenceAll() {
  for (const id of Array.from(voices.keys())) soundStop(id);
}

// The page hidden: sound paused; shown again with a game: resumed.
export function suspendSound() {
  if (audio && audio.state === 'running') audio.suspend();
}

export function resumeSound() {
  if (audio) audio.resume();
}
