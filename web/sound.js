// The game's sounds in Web Audio. Each sound of the content is decoded once
// (while the launcher waits); the engine plays them as voices that follow
// its own sound graphs: started at a position and rate with a gain for
// each channel, or stopped.
import { runtime } from './engine.js';
import { PROGRAM_FOLDER, filesBelow } from './files.js';

const sounds = new Map(); // file path -> AudioBuffer
const voices = new Map(); // voice id -> its nodes
const AudioContextType = window.AudioContext || window.webkitAudioContext;
// Null in a browser without Web Audio: the game plays silent.
export const audio = AudioContextType ? new AudioContextType() : null;
let decoded = Promise.resolve();

export const audioState = () => (audio ? audio.state : 'none');

// Starts decoding every sound of the content.
export function decodeSounds() {
  if (!audio) return;
  const names = filesBelow(PROGRAM_FOLDER).filter((path) => /\.wma$/i.test(path));
  decoded = Promise.all(names.map(async (path) => {
    const bytes = runtime.FS.readFile(path);
    try {
      sounds.set(path, await audio.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length)));
    } catch {
      console.warn('A sound this browser cannot decode:', path);
    }
  }));
}

// Resolves once every sound is decoded (or could not be).
export const soundsDecoded = () => decoded;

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

export function soundDuration(path) {
  const buffer = sounds.get(path);
  return buffer ? buffer.duration : -1;
}

export function soundStop(voice) {
  const nodes = voices.get(voice);
  if (!nodes) return;
  voices.delete(voice);
  nodes.source.onended = null;
  try {
    nodes.source.stop();
  } catch {
    // Never started: nothing to stop.
  }
  nodes.output.disconnect();
}

// Each voice: source -> two channels -> a gain for each -> the speakers.
export function soundStart(voice, path, offset, rate, leftGain, rightGain) {
  soundStop(voice);
  const buffer = sounds.get(path);
  if (!buffer || !audio) return;
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.playbackRate.value = rate;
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
  source.onended = () => {
    if (voices.get(voice) && voices.get(voice).source === source) {
      voices.delete(voice);
      merge.disconnect();
    }
  };
  voices.set(voice, { source, output: merge });
  source.start(0, Math.max(0, Math.min(offset, buffer.duration)));
}

export function silenceAll() {
  for (const voice of Array.from(voices.keys())) soundStop(voice);
}

// The page hidden: sound paused; shown again with a game: resumed.
export function suspendSound() {
  if (audio && audio.state === 'running') audio.suspend();
}

export function resumeSound() {
  if (audio) audio.resume();
}
