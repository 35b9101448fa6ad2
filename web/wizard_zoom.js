// The wizard's picture at any size: the whole picture in view when the
// outline stage opens; two fingers pinch to zoom and move it, one finger
// moves it, and a tap adds a point (wizard.js maps it through the shown
// size, so a point is the picture pixel under the finger at any zoom). The
// mouse keeps the scroll bars and zooms with the wheel; the keyboard
// scrolls the focused view with the arrows and zooms with + and -.
import { element } from './views.js';

const view = element('wizard-view');
const canvas = element('wizard-picture');
const outline = element('wizard-outline');
const LARGEST_SCALE = 8;
// A finger that moves further than this moves the picture; less is a tap.
const TAP_SLOP = 8;

let scale = 1;
let smallest = 1;

// The shown size of the picture (CSS pixels per picture pixel), keeping the
// picture point under (x, y) of the view where it is.
function zoomTo(wanted, x = view.clientWidth / 2, y = view.clientHeight / 2) {
  const width = canvas.width;
  const height = canvas.height;
  if (!width || !height) return;
  const next = Math.min(Math.max(wanted, smallest), LARGEST_SCALE);
  const before = canvas.getBoundingClientRect();
  const frame = view.getBoundingClientRect();
  const pictureX = (frame.left + x - before.left) / scale;
  const pictureY = (frame.top + y - before.top) / scale;
  scale = next;
  const shownWidth = width * scale;
  const shownHeight = height * scale;
  canvas.style.width = shownWidth + 'px';
  canvas.style.height = shownHeight + 'px';
  outline.setAttribute('width', shownWidth);
  outline.setAttribute('height', shownHeight);
  const after = canvas.getBoundingClientRect();
  view.scrollLeft += after.left - frame.left + pictureX * scale - x;
  view.scrollTop += after.top - frame.top + pictureY * scale - y;
  view.dataset.scale = String(scale);
}

// Called once the outline stage is on screen: the whole picture in view,
// never enlarged past its own size at first.
export function fitPicture() {
  const width = canvas.width;
  const height = canvas.height;
  if (!width || !height) return;
  const fit = Math.min((view.clientWidth - 2) / width, (view.clientHeight - 2) / height);
  smallest = Math.min(1, fit);
  scale = 1;
  zoomTo(Math.min(1, fit), 0, 0);
  view.scrollTo(0, 0);
}

// ------------------------------------------------------------ touch

const fingers = new Map(); // pointerId -> { x, y }
let gesture = null; // { distance, centre, moved }
let swallowClick = false;

function centreAndDistance() {
  const points = Array.from(fingers.values());
  if (points.length === 1) return { centre: points[0], distance: 0 };
  const [a, b] = points;
  return { centre: { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 }, distance: Math.hypot(a.x - b.x, a.y - b.y) };
}

view.addEventListener('pointerdown', (event) => {
  if (event.pointerType !== 'touch') return;
  fingers.set(event.pointerId, { x: event.clientX, y: event.clientY });
  if (fingers.size > 2) return;
  const { centre, distance } = centreAndDistance();
  gesture = { centre, distance, moved: fingers.size > 1, start: centre };
  if (fingers.size > 1) swallowClick = true;
});

view.addEventListener('pointermove', (event) => {
  if (event.pointerType !== 'touch' || !fingers.has(event.pointerId) || !gesture) return;
  fingers.set(event.pointerId, { x: event.clientX, y: event.clientY });
  const { centre, distance } = centreAndDistance();
  if (!gesture.moved && Math.hypot(centre.x - gesture.start.x, centre.y - gesture.start.y) <= TAP_SLOP) return;
  gesture.moved = true;
  swallowClick = true;
  const frame = view.getBoundingClientRect();
  if (fingers.size > 1 && gesture.distance > 0 && distance > 0) {
    zoomTo(scale * (distance / gesture.distance), gesture.centre.x - frame.left, gesture.centre.y - frame.top);
  }
  view.scrollLeft -= centre.x - gesture.centre.x;
  view.scrollTop -= centre.y - gesture.centre.y;
  gesture.centre = centre;
  gesture.distance = distance;
});

function fingerUp(event) {
  if (!fingers.delete(event.pointerId)) return;
  if (fingers.size === 0) {
    gesture = null;
    // The click of a finger that moved comes right after its lift, if at all.
    if (swallowClick) setTimeout(() => { swallowClick = false; }, 400);
    return;
  }
  const { centre, distance } = centreAndDistance();
  gesture = { centre, distance, moved: true, start: centre };
}
view.addEventListener('pointerup', fingerUp);
view.addEventListener('pointercancel', fingerUp);

// A finger that moved or pinched adds no point.
view.addEventListener('click', (event) => {
  if (!swallowClick) return;
  event.stopPropagation();
  event.preventDefault();
}, true);

// ------------------------------------------------------------ mouse and keys

view.addEventListener('wheel', (event) => {
  if (!canvas.width) return;
  event.preventDefault();
  const frame = view.getBoundingClientRect();
  const steps = event.deltaMode === 1 ? event.deltaY * 16 : event.deltaY;
  zoomTo(scale * Math.exp(-steps * 0.002), event.clientX - frame.left, event.clientY - frame.top);
}, { passive: false });

view.addEventListener('keydown', (event) => {
  if (event.key === '+' || event.key === '=') zoomTo(scale * 1.25);
  else if (event.key === '-' || event.key === '_') zoomTo(scale / 1.25);
  else return;
  event.preventDefault();
});

// Tests and the outline read the shown scale.
export const pictureScale = () => scale;
