/*
 * Holds one stop request flag. The handler runs only on the first request, and requests made while
 * suspended are dropped rather than kept for later.
 */
#include "program/orderly_stop.h"

namespace pimbrook {

namespace {
bool g_stopRequested = false;
bool g_stopsSuspended = false;
std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void RequestOrderlyStop() {
  if (g_stopRequested || g_stopsSuspended) return;
  g_stopRequested = true;
  if (Handler()) Handler()();
}

bool OrderlyStopRequested() { return g_stopRequested; }
// After clearing, the next request runs the handler again.
void ClearOrderlyStop() { g_stopRequested = false; }
void SetOrderlyStopHandler(std::function<void()> handler) { Handler() = std::move(handler); }
void SetOrderlyStopsSuspended(bool suspended) { g_stopsSuspended = suspended; }
bool OrderlyStopsSuspended() { return g_stopsSuspended; }

}  // namespace pimbrook
