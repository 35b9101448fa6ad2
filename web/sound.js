// The game's sounds in Web Audio. Each sound of the content is decoded once
// (while the launcher waits); the module plays them as voices that follow
// its own sound graphs: started at a position and rate with a gain for
// each channel, or stopped.
'use strict';

(function (P) {
  const sounds = new Map(); // file path -> AudioBuffer
  const voices = new Map(); // voice id -> its nodes
  const AudioContextType = window.AudioContext || window.webkitAudioContext;
  P.audio = AudioContextType ? new AudioContextType() : null;
  P.soundsReady = Promise.resolve();

  P.decodeSounds = () => {
    if (!P.audio) return Promise.resolve();
    const names = P.filesBelow(P.PROGRAM_FOLDER).filter((path) => /\.wma$/i.test(path));
    return Promise.all(names.map(async (path) => {
      const bytes = Module.FS.readFile(path);
      try {
        sounds.set(path, await P.audio.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length)));
      } catch (error) {
        console.warn('A sound this browser cannot decode:', path);
      }
    }));
  };

  // Sound may start only inside a tap: called from the tap's handler.
  P.wakeSound = () => {
    if (navigator.audioSession) {
      try {
        navigator.audioSession.type = 'playback';
      } catch (error) {
        // Older Safari: the silent switch may mute the game.
      }
    }
    if (P.audio && P.audio.state !== 'running') P.audio.resume();
  };

  P.soundDuration = (path) => {
    const buffer = sounds.get(path);
    return buffer ? buffer.duration : -1;
  };

  P.soundStop = (voice) => {
    const nodes = voices.get(voice);
    if (!nodes) return;
    voices.delete(voice);
    nodes.source.onended = null;
    try {
      nodes.source.stop();
    } catch (error) {
      // Never started: nothing to stop.
    }
    nodes.output.disconnect();
  };

  // Each voice: source -> two channels -> a gain for each -> the speakers.
  P.soundStart = (voice, path, offset, rate, leftGain, rightGain) => {
    P.soundStop(voice);
    const buffer = sounds.get(path);
    const audio = P.audio;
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
  };

  P.silenceAll = () => {
    for (const voice of Array.from(voices.keys())) P.soundStop(voice);
  };
})(window.Pimbrook);
