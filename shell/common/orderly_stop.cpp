/*
 * Holds one process-wide stop flag and an optional handler. The first request after a clear sets
 * the flag and calls the handler, and later requests do nothing until ClearOrderlyStop is called.
 */
#include "shell/common/orderly_stop.h"

namespace pimbrook {

namespace {
bool g_stopRequested = false;
std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void RequestOrderlyStop() {
  if (g_stopRequested) return;
  g_stopRequested = true;
  if (Handler()) Handler()();
}

bool OrderlyStopRequested() { return g_stopRequested; }
void ClearOrderlyStop() { g_stopRequested = false; }
void SetOrderlyStopHandler(std::function<void()> handler) { Handler() = std::move(handler); }

}  // namespace pimbrook
