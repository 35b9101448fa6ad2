#include "render/frame.h"

#include "platform/device.h"

namespace pimbrook {

bool DrawFrame(Device& device, const std::shared_ptr<Drawable>& current,
               const std::shared_ptr<Drawable>& tools, const std::shared_ptr<Drawable>& cursors,
               Drawable* overlay) {
  if (!current) return false;
  // The screens are held for the whole frame, whatever their drawing does.
  const std::shared_ptr<Drawable> screens[] = {current, tools, cursors};
  device.Clear(0);
  device.BeginScene();
  for (const auto& screen : screens)
    if (screen) screen->RefreshDirectX(device, 0, 0);
  if (overlay) overlay->RefreshDirectX(device, 0, 0);
  device.EndScene();
  device.Present();
  return true;
}

}  // namespace pimbrook
