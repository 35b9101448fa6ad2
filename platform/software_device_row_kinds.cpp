/*
 * Classifies each texture row by its alpha bytes and caches the kinds by texture address; a weak
 * pointer tells the cached texture from a new one at a freed address, and expired entries are
 * swept once the map outgrows twice its post-sweep size plus 64.
 */
#include "platform/software_device_row_kinds.h"

#include <cstring>

namespace pimbrook {

namespace {

RowKind KindOf(const std::uint32_t* row, int width) {
  // Two texels per 64-bit word: every alpha set, or none.
  constexpr std::uint64_t kAlphas = 0xFF000000FF000000ull;
  std::uint64_t all = ~std::uint64_t{0}, any = 0;
  int x = 0;
  for (; x + 2 <= width; x += 2) {
    std::uint64_t pair;
    std::memcpy(&pair, row + x, sizeof pair);
    all &= pair;
    any |= pair;
  }
  if (x < width) {
    // The lone last texel gets an all-ones high half, so the absent second texel cannot fail the
    // opaque test.
    all &= row[x] | 0xFFFFFFFF00000000ull;
    any |= row[x];
  }
  if ((all & kAlphas) == kAlphas) return RowKind::Opaque;
  if ((any & kAlphas) == 0) return RowKind::KeyedOut;
  return RowKind::Mixed;
}

}  // namespace

const std::vector<RowKind>& RowKinds::Of(const std::shared_ptr<const Texture>& texture) {
  Entry& entry = entries_[texture.get()];
  if (entry.texture.lock() == texture) return entry.kinds;
  entry.texture = texture;
  entry.kinds.clear();
  for (int y = 0; y < texture->height; ++y)
    entry.kinds.push_back(
        KindOf(texture->pixels.data() + static_cast<std::size_t>(y) * texture->width, texture->width));
  // Forget textures let go of, now and then.
  if (entries_.size() > 2 * sizeAfterSweep_ + 64) {
    std::erase_if(entries_, [&](const auto& item) { return item.second.texture.expired(); });
    sizeAfterSweep_ = entries_.size();
  }
  return entry.kinds;
}

}  // namespace pimbrook
