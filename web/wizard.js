// The photo wizard in the page: choose a picture (a file, or on a phone or
// tablet the camera), draw the outline around the face with clicks or
// taps, move the head onto the suit, done. The page decodes the picture the
// right way up and draws the stages; the outline, the cut-out, the face,
// the head's place and the composite are the engine's, the desktop
// wizard's own code.
import { engine, runtime } from './engine.js';
import { showMessage } from './messages.js';
import { testHook } from './test_hook.js';
import { fitPicture } from './wizard_zoom.js';
import { element, showLauncher, showView } from './views.js';

const TITLE = 'Wubbet';
// Outline points are kept in 1/15 pixel as 16-bit values: no point can lie
// further than this from the picture's left or top edge.
const LARGEST_SIDE = Math.floor(32767 / 15);
const COMPOSITE_WIDTH = 64;
const COMPOSITE_HEIGHT = 128;
let chosen = null; // { name, width, height, rgba, note }

export const showWizard = () => showView('wizard-1');

// ------------------------------------------------------------ stage 1

function drawnOnCanvas(source, width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  context.drawImage(source, 0, 0, width, height);
  return context.getImageData(0, 0, width, height).data;
}

// The picture as the browser shows it (an orientation tag obeyed), or
// null when it cannot be decoded.
async function decodedPicture(file) {
  let source;
  try {
    source = await createImageBitmap(file, { imageOrientation: 'from-image', colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  } catch {
    // Browsers without these options decode through an image element,
    // which obeys the orientation tag by itself.
    const address = URL.createObjectURL(file);
    try {
      const image = new Image();
      image.src = address;
      await image.decode();
      source = image;
    } catch {
      return null;
    } finally {
      URL.revokeObjectURL(address);
    }
  }
  const fullWidth = source.width || source.naturalWidth;
  const fullHeight = source.height || source.naturalHeight;
  if (!fullWidth || !fullHeight) return null;
  let width = fullWidth;
  let height = fullHeight;
  let note = '';
  if (width > LARGEST_SIDE || height > LARGEST_SIDE) {
    const scale = Math.min(LARGEST_SIDE / width, LARGEST_SIDE / height);
    width = Math.max(1, Math.floor(width * scale));
    height = Math.max(1, Math.floor(height * scale));
    note = `The picture is ${fullWidth} x ${fullHeight} pixels, more than an outline can reach, ` +
      `so it was made smaller, to ${width} x ${height}. All of it is still there.`;
  }
  const rgba = drawnOnCanvas(source, width, height);
  if (source.close) source.close();
  return { name: file.name, width, height, rgba, note };
}

function showPreview() {
  const preview = element('wizard-preview');
  const context = preview.getContext('2d');
  context.clearRect(0, 0, preview.width, preview.height);
  if (!chosen) return;
  const full = document.createElement('canvas');
  full.width = chosen.width;
  full.height = chosen.height;
  full.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(chosen.rgba), chosen.width, chosen.height), 0, 0);
  // Stretched to the box whatever its shape, as the desktop's preview.
  context.drawImage(full, 0, 0, preview.width, preview.height);
  const note = element('wizard-note');
  note.textContent = chosen.note;
  note.classList.toggle('hidden', !chosen.note);
}

async function pictureChosen(event) {
  const file = event.target.files[0];
  event.target.value = '';
  if (!file) return;
  const picture = await decodedPicture(file);
  if (!picture) {
    showMessage(`The file ${file.name} is not a picture that can be read. Please choose another one.`, TITLE);
    return;
  }
  chosen = picture;
  testHook.wizardPictureSize = [picture.width, picture.height];
  showPreview();
}

element('select-picture').addEventListener('click', () => element('picture-file').click());
element('take-photo').addEventListener('click', () => element('camera-file').click());
element('picture-file').addEventListener('change', pictureChosen);
element('camera-file').addEventListener('change', pictureChosen);
element('wizard-1-previous').addEventListener('click', showLauncher);
element('wizard-1-close').addEventListener('click', showLauncher);
element('wizard-1-next').addEventListener('click', () => {
  const bytes = chosen ? chosen.rgba : new Uint8Array(0);
  const at = engine.malloc(Math.max(1, bytes.length));
  runtime.HEAPU8.set(bytes, at);
  engine.wizard.setPicture(at, chosen ? chosen.width : 0, chosen ? chosen.height : 0);
  engine.free(at);
  showPicture();
  showView('wizard-2');
  fitPicture();
});

// ------------------------------------------------------------ stage 2

function showPicture() {
  const canvas = element('wizard-picture');
  const outline = element('wizard-outline');
  const width = chosen ? chosen.width : 0;
  const height = chosen ? chosen.height : 0;
  canvas.width = width;
  canvas.height = height;
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
  outline.setAttribute('width', width);
  outline.setAttribute('height', height);
  outline.setAttribute('viewBox', `0 0 ${width} ${height}`);
  if (chosen) canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(chosen.rgba), width, height), 0, 0);
  drawOutline();
}

// The outline as drawn so far: connected segments, never closed on screen.
function drawOutline() {
  const count = engine.wizard.pointCount();
  const points = [];
  for (let i = 0; i < count; ++i) points.push(`${engine.wizard.pointX(i) / 15},${engine.wizard.pointY(i) / 15}`);
  element('wizard-line').setAttribute('points', points.join(' '));
  element('wizard-line-halo').setAttribute('points', points.join(' '));
  element('wizard-points').textContent = count ? `${count} point${count === 1 ? '' : 's'}` : '';
}

// A click or a tap (a finger that moved or pinched does not) adds a point
// exactly where it is on the picture. The press gives the place: a tap's
// click event has it rounded to whole pixels.
let pressedAt = null;
element('wizard-picture').addEventListener('pointerdown', (event) => {
  pressedAt = { x: event.clientX, y: event.clientY };
});
element('wizard-picture').addEventListener('click', (event) => {
  const canvas = event.currentTarget;
  const near = pressedAt && Math.abs(pressedAt.x - event.clientX) <= 1 && Math.abs(pressedAt.y - event.clientY) <= 1;
  const at = near ? pressedAt : { x: event.clientX, y: event.clientY };
  pressedAt = null;
  const box = canvas.getBoundingClientRect();
  const x = Math.floor(((at.x - box.left) * canvas.width) / box.width);
  const y = Math.floor(((at.y - box.top) * canvas.height) / box.height);
  if (engine.wizard.addPoint(x, y)) drawOutline();
});
element('wizard-2-undo').addEventListener('click', () => {
  engine.wizard.undoLine();
  drawOutline();
});
element('wizard-2-clear').addEventListener('click', () => {
  engine.wizard.resetLines();
  drawOutline();
});
element('wizard-2-previous').addEventListener('click', () => showView('wizard-1'));
element('wizard-2-close').addEventListener('click', showLauncher);
element('wizard-2-next').addEventListener('click', () => {
  const problem = engine.wizard.cutOut();
  if (problem) {
    showMessage(problem, TITLE);
    return;
  }
  engine.wizard.compositePicture();
  showComposite();
  showView('wizard-3');
});

// ------------------------------------------------------------ stage 3

function showComposite() {
  const bytes = new Uint8ClampedArray(runtime.HEAPU8.buffer, engine.wizard.composite(), COMPOSITE_WIDTH * COMPOSITE_HEIGHT * 4);
  element('wizard-composite').getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes), COMPOSITE_WIDTH, COMPOSITE_HEIGHT), 0, 0);
}

for (const [id, dx, dy] of [['head-up', 0, -1], ['head-down', 0, 1], ['head-left', -1, 0], ['head-right', 1, 0]]) {
  element(id).addEventListener('click', () => {
    engine.wizard.moveHead(dx, dy);
    showComposite();
  });
}
element('wizard-3-previous').addEventListener('click', () => {
  // The outline must be drawn again.
  engine.wizard.resetLines();
  drawOutline();
  showView('wizard-2');
});
element('wizard-3-close').addEventListener('click', showLauncher);
element('wizard-3-next').addEventListener('click', () => {
  const problem = engine.wizard.saveComposite();
  if (problem) {
    showMessage(problem, TITLE);
    return;
  }
  showView('wizard-4');
});

// ------------------------------------------------------------ stage 4

function done() {
  engine.wizard.done();
  showLauncher();
}
element('wizard-4-done').addEventListener('click', done);
element('wizard-4-close').addEventListener('click', done);
