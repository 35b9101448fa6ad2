// The page's one global, window.pimbrookTest: what the browser tests and the
// web benchmark read and drive. The page itself never reads it back.
//   ready, readyAt        the launcher is up, and when (performance.now())
//   firstFrameAt          when the first frame of a game was drawn
//   wizardPictureSize     [width, height] of the picture the wizard was given
//   wizardScale()         CSS pixels per picture pixel of stage 2's picture
//   engine                the engine's bound calls (engine.js)
//   engineBuild           'simd' or 'plain': the build the page loaded
//   memoryBytes()         the size of the engine's memory
//   view(), showView(id)  the view shown
//   playing(), audioState()
//   sounds()              the decoded sounds kept and their bytes, the streamed ones
//   savedFile(name), savedFiles(), savedBytes(name)   the player's files
//   messages()            every text the page's boxes have shown
//   advance(ms)           with ?manual-clock only: the game's time by hand
export const testHook = {
  ready: false,
  readyAt: undefined,
  firstFrameAt: undefined,
  wizardPictureSize: undefined,
};

window.pimbrookTest = testHook;
