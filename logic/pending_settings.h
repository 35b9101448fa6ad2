#pragma once
// Stand-in for the launcher's in-memory photo option until the settings
// module provides it; the logic layer only reads it.

namespace pimbrook {

// The photo option: the child's photo hero follows the mouse during play.
extern bool g_bPersonalize;

}  // namespace pimbrook
