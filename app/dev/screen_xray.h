#pragma once
// The X-ray of a screen: over its drawn frame, each visible object's box
// and name, the regions of its current frames, and a cross at the middle
// of each region and each scripted object, with its screen coordinates:
// the spots a click of the pointer acts on.

#include "canvas.h"

namespace pimbrook {
class GameObject;
}

namespace pimbrook::dev {

void DrawXray(Canvas& canvas, const GameObject& screen);

}  // namespace pimbrook::dev
