// The game in the canvas: the frames, the game's time on the browser's
// clock, pointer and key input, and the game put away while the page is
// hidden.
'use strict';

(function (P) {
  const canvas = P.element('game');
  const context = canvas.getContext('2d');
  let playing = false;
  let starting = false;
  let putAway = false;
  let lastFrameTime = null;

  P.playing = () => playing;

  P.showFrame = () => {
    const pointer = P.engine.frame();
    if (!pointer) return;
    const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, pointer, P.GAME_WIDTH * P.GAME_HEIGHT * 4);
    context.putImageData(new ImageData(pixels, P.GAME_WIDTH, P.GAME_HEIGHT), 0, 0);
    if (window.pimbrookFirstFrameAt === undefined) window.pimbrookFirstFrameAt = performance.now();
  };

  function step(time) {
    if (!playing) return;
    if (!putAway && !P.manualClock) {
      const elapsed = lastFrameTime === null ? 0 : time - lastFrameTime;
      lastFrameTime = time;
      if (elapsed > 0 && P.engine.advance(Math.round(elapsed))) P.showFrame();
    }
    requestAnimationFrame(step);
  }

  // Called inside the tap that asks for the game (Play Game, or the age
  // group's OK): the game starts as the launcher's Play starts it.
  P.startGame = async () => {
    if (starting || playing) return;
    starting = true;
    P.wakeSound();
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    context.clearRect(0, 0, P.GAME_WIDTH, P.GAME_HEIGHT);
    P.showView('game-view');
    await P.soundsReady;
    starting = false;
    if (!P.engine.start()) {
      P.showLauncher();
      return;
    }
    playing = true;
    putAway = false;
    document.body.classList.add('playing');
    lastFrameTime = null;
    requestAnimationFrame(step);
  };

  // The module's end of a game (the exit question's yes). Called from inside
  // the module's own call: only note it here, act after it returned.
  P.gameEnded = () => {
    playing = false;
    document.body.classList.remove('playing');
    setTimeout(() => {
      P.silenceAll();
      context.clearRect(0, 0, P.GAME_WIDTH, P.GAME_HEIGHT);
      P.showLauncher();
    }, 0);
  };

  // ------------------------------------------------------------ input

  // Canvas pixels to game pixels, as the desktop window maps: floor, clamp.
  function gamePoint(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * P.GAME_WIDTH) / box.width);
    const y = Math.floor(((event.clientY - box.top) * P.GAME_HEIGHT) / box.height);
    return {
      x: Math.min(Math.max(x, 0), P.GAME_WIDTH - 1),
      y: Math.min(Math.max(y, 0), P.GAME_HEIGHT - 1),
    };
  }

  canvas.addEventListener('pointermove', (event) => {
    event.preventDefault();
    if (!playing) return;
    const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    const point = gamePoint(events.length ? events[events.length - 1] : event);
    P.engine.pointerMove(point.x, point.y);
  });
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (!playing) return;
    // A tap is a move to the point and then a press.
    const point = gamePoint(event);
    P.engine.pointerMove(point.x, point.y);
    P.engine.pointerDown(point.x, point.y);
  });
  for (const type of ['contextmenu', 'selectstart', 'dragstart']) {
    document.addEventListener(type, (event) => {
      if (!(event.target instanceof Element) || !event.target.closest('.scrolls')) event.preventDefault();
    });
  }
  // No scrolling or zooming by touch, but inside what scrolls (a tall panel
  // on a phone, the wizard's picture).
  document.addEventListener('touchmove', (event) => {
    if (!(event.target instanceof Element) || !event.target.closest('.scrolls')) event.preventDefault();
  }, { passive: false });
  document.addEventListener('gesturestart', (event) => event.preventDefault());
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && playing) {
      event.preventDefault();
      P.engine.keyEscape();
    }
  });

  // ------------------------------------------------------------ hidden page

  function hidePage() {
    if (!P.engine || putAway) return;
    putAway = true;
    if (playing) P.engine.pageHidden();
    if (P.audio && P.audio.state === 'running') P.audio.suspend();
  }

  function showPage() {
    if (!P.engine || !putAway || document.hidden) return;
    putAway = false;
    if (playing) {
      P.engine.pageShown();
      if (P.audio) P.audio.resume();
    }
    lastFrameTime = null;
  }

  document.addEventListener('visibilitychange', () => (document.hidden ? hidePage() : showPage()));
  window.addEventListener('pagehide', hidePage);
  window.addEventListener('pageshow', showPage);

  // Tests step the game's time themselves.
  P.advanceByHand = (ms) => {
    let drawn = false;
    for (let left = ms; left > 0; left -= 200) drawn = P.engine.advance(Math.min(left, 200)) || drawn;
    if (drawn) P.showFrame();
    return drawn;
  };
})(window.Pimbrook);
