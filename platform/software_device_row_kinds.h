#pragma once
// Which rows of a picture are opaque throughout and which keyed out
// throughout, worked out once per texture: a background drawn every frame
// is then copied row by row without its texels being searched each time.
// A texture does not change once it is handed to the device.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/device.h"

namespace pimbrook {

enum class RowKind : std::uint8_t { Mixed, Opaque, KeyedOut };

class RowKinds {
 public:
  // One kind per row of texture.
  const std::vector<RowKind>& Of(const std::shared_ptr<const Texture>& texture);

 private:
  struct Entry {
    // Alive, the texture is the one at this address.
    std::weak_ptr<const Texture> texture;
    std::vector<RowKind> kinds;
  };
  std::unordered_map<const Texture*, Entry> entries_;
  std::size_t sizeAfterSweep_ = 0;
};

}  // namespace pimbrook
