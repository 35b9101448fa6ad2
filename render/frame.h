#pragma once
// One frame of the game: the current screen, the tools screen while it is
// shown, the cursors screen on top of everything.

#include <memory>

#include "render/drawable.h"

namespace pimbrook {

class Device;

// Clears to black, begins the scene, draws current, then tools and cursors
// where given, each at offset (0, 0), then the overlay over all of them,
// ends the scene and presents. Without a current screen nothing happens and
// the answer is false.
bool DrawFrame(Device& device, const std::shared_ptr<Drawable>& current,
               const std::shared_ptr<Drawable>& tools, const std::shared_ptr<Drawable>& cursors,
               Drawable* overlay = nullptr);

}  // namespace pimbrook
