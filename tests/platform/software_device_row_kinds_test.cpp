// What the device remembers of a picture's rows: opaque throughout, keyed
// out throughout, or neither, and a new texture worked out afresh.

#include "platform/software_device_row_kinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace pimbrook {
namespace {

std::shared_ptr<Texture> OneRowEach(int width, const std::vector<std::vector<std::uint32_t>>& rows) {
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = static_cast<int>(rows.size());
  for (const auto& row : rows) texture->pixels.insert(texture->pixels.end(), row.begin(), row.end());
  return texture;
}

TEST(SoftwareDeviceRowKindsTest, EachRowIsOpaqueKeyedOutOrMixed) {
  constexpr std::uint32_t kOpaque = 0xFF102030u, kKeyed = 0x00C8C8C8u, kHalf = 0x80102030u;
  // Odd widths, so the last texel is looked at on its own too.
  for (int width : {1, 2, 5, 8}) {
    SCOPED_TRACE(width);
    std::vector<std::uint32_t> opaque(width, kOpaque), keyed(width, kKeyed), lastKeyed(width, kOpaque),
        lastHalf(width, kKeyed), firstOpaque(width, kKeyed);
    lastKeyed.back() = kKeyed;
    lastHalf.back() = kHalf;
    firstOpaque.front() = kOpaque;
    RowKinds kinds;
    const auto& found = kinds.Of(OneRowEach(width, {opaque, keyed, lastKeyed, lastHalf, firstOpaque}));
    const bool one = width == 1;
    EXPECT_EQ(found, (std::vector<RowKind>{RowKind::Opaque, RowKind::KeyedOut,
                                           one ? RowKind::KeyedOut : RowKind::Mixed, RowKind::Mixed,
                                           one ? RowKind::Opaque : RowKind::Mixed}));
  }
}

TEST(SoftwareDeviceRowKindsTest, ANewTextureIsWorkedOutAfresh) {
  RowKinds kinds;
  for (int round = 0; round < 100; ++round) {
    // Let go each round: the next one may well come at the same address.
    const bool opaque = round % 2 == 0;
    auto texture = OneRowEach(3, {std::vector<std::uint32_t>(3, opaque ? 0xFF000000u : 0u)});
    ASSERT_EQ(kinds.Of(texture).front(), opaque ? RowKind::Opaque : RowKind::KeyedOut) << round;
    ASSERT_EQ(kinds.Of(texture).front(), opaque ? RowKind::Opaque : RowKind::KeyedOut) << round;
  }
}

}  // namespace
}  // namespace pimbrook
