#pragma once
// The switch-access highlight: a thick ring around a box, dark, bright and
// dark again, so it shows on light and dark pictures alike.

namespace pimbrook {

class Device;

// The box in screen pixels, both corners included. The ring lies outside
// it, kept on the screen where the box touches an edge. False when the
// device refused.
bool DrawHighlightRing(Device& device, int left, int top, int right, int bottom);

}  // namespace pimbrook
