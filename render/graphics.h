#pragma once
// Bringing the drawing up for a game run and taking it down again.

namespace pimbrook {

class Device;

// The fixed states every drawing relies on: picture blending (source alpha,
// inverse source alpha) on, point sprites off, stage 0 empty.
void SetRenderStates(Device& device);

// Sets the fixed states, loads the particle pictures from
// "\Info\GlobalReferences\Images\Particles\" (a picture that cannot be read
// is reported and its effects draw untextured) and makes "specialeffect"
// start real particle effects.
void InitGraphics(Device& device);

// Drops the particle textures; effects started later stand still.
void ReleaseGraphics();

}  // namespace pimbrook
