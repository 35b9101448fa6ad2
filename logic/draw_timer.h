#pragma once
// The callback of the 100 ms draw timer: one frame of the logic layer.

#include "platform/timer_service.h"

namespace pimbrook {

inline constexpr int kDrawIntervalMs = 100;

// Draws through g_objLogicLayer, only while the game is active.
void DrawTimerProc(TimerId id);

}  // namespace pimbrook
