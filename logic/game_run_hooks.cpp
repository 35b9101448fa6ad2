/*
 * Keeps each hook in a function-local static std::function, which exists from first use until
 * exit. Setting a hook replaces the one before it, and a request made with no handler set does
 * nothing.
 */
#include "logic/game_run_hooks.h"

#include <utility>

namespace pimbrook {

namespace {
std::function<void()>& ShutdownHandler() {
  static std::function<void()> handler;
  return handler;
}
std::function<void(bool)>& PointerHandler() {
  static std::function<void(bool)> handler;
  return handler;
}
}  // namespace

void SetShutdownGameHandler(std::function<void()> handler) { ShutdownHandler() = std::move(handler); }

void RequestShutdownGame() {
  // A copy: the shutdown may replace the handler while it runs.
  const std::function<void()> handler = ShutdownHandler();
  if (handler) handler();
}

void SetSystemPointerHandler(std::function<void(bool)> handler) { PointerHandler() = std::move(handler); }

void ShowSystemPointer(bool visible) {
  // Copied for the same reason as the shutdown handler.
  const std::function<void(bool)> handler = PointerHandler();
  if (handler) handler(visible);
}

}  // namespace pimbrook
