#include "platform/software_device_rows.h"

#include <algorithm>

#include "platform/vector128.h"

namespace pimbrook::rows {

using pixels::kOpaque;
using pixels::kWhite;

void SpriteColumns::Set(int column, int firstTexel, int secondTexel, std::uint32_t fractionOf256) {
  first[column] = firstTexel;
  second[column] = secondTexel;
  fraction[column] = fractionOf256;
  spread[2 * column] = spread[2 * column + 1] = fractionOf256 * 0x10001u;
}

namespace {

// Copies the opaque texels over out; true when some texel is partly
// transparent. Runs of opaque texels (most pictures are opaque throughout)
// are copied without reading what was there. Kept out of line so the
// compiler vectorises it.
[[gnu::noinline]] bool CopyOpaque(std::uint32_t *__restrict out, const std::uint32_t *__restrict texels,
                                  long count) {
  constexpr long kRun = 64;
  std::uint32_t partial = 0;
  for (long start = 0; start < count; start += kRun) {
    const long n = std::min(kRun, count - start);
    std::uint32_t all = 0xFF000000u;
    for (long i = 0; i < n; ++i) all &= texels[start + i];
    if ((all >> 24) == 0xFF) {
      std::copy(texels + start, texels + start + n, out + start);
      continue;
    }
    for (long i = start; i < start + n; ++i) {
      const std::uint32_t texel = texels[i];
      const std::uint32_t alpha = texel >> 24;
      const std::uint32_t opaque = 0u - static_cast<std::uint32_t>(alpha == 0xFF);
      out[i] = (texel & opaque) | (out[i] & ~opaque);
      partial |= static_cast<std::uint32_t>(alpha - 1 < 0xFE);
    }
  }
  return partial != 0;
}

void PlainSpriteRow(std::uint32_t *line, long count, const SpriteColumns &columns, const SpriteRow &row,
                    std::uint32_t diffuse, Landing landing) {
  for (long x = 0; x < count; ++x) {
    const std::uint32_t t00 = row.upper[columns.first[x]];
    const std::uint32_t t10 = row.upper[columns.second[x]];
    const std::uint32_t t01 = row.lower[columns.first[x]], t11 = row.lower[columns.second[x]];
    // Texels with no alpha mix to none, and none lands.
    if (landing != Landing::Replace && ((t00 | t10 | t01 | t11) >> 24) == 0) continue;
    const std::uint32_t texel = columns.fraction[x] == 0 && row.fraction == 0
                                    ? t00
                                    : pixels::Bilinear(t00, t10, t01, t11, columns.fraction[x], row.fraction);
    pixels::Land(landing, line[x], pixels::Modulate(texel, diffuse));
  }
}

void PlainPictureRow(std::uint32_t *line, const std::uint32_t *texels, long count, std::uint32_t diffuse,
                     Landing landing, const std::uint32_t *cleared) {
  if (cleared) std::fill(line, line + count, *cleared);
  if (landing == Landing::Over && diffuse == kWhite) {
    // Opaque texels copied in one pass, the few partly transparent ones
    // blended after.
    if (CopyOpaque(line, texels, count)) {
      for (long x = 0; x < count; ++x)
        if (texels[x] < 0xFF000000u) pixels::Land(landing, line[x], texels[x]);
    }
    return;
  }
  for (long x = 0; x < count; ++x) pixels::Land(landing, line[x], pixels::Modulate(texels[x], diffuse));
}

#if PIMBROOK_VECTOR128
using namespace vec;

// Two pixels in 16-bit lanes: (x + 127) / 255 for x up to 255 * 255,
// exactly, as (t + t / 256) / 256 with t = x + 128.
inline V Divide255(V x) {
  const V t = Add16(x, Splat16(128));
  return Shr16<8>(Add16(t, Shr16<8>(t)));
}

// Texel times vertex colour, two pixels in 16-bit lanes.
inline V Modulate2(V texel, V diffuse) { return Divide255(Mul16(texel, diffuse)); }

// Source s landed on destination d, two pixels in 16-bit lanes, as bytes
// (the high half zero). The alpha channel comes out opaque.
inline V Land2(Landing landing, V s, V d) {
  if (landing == Landing::Replace) return Or(Narrow(s, Zero()), Splat32(kOpaque));
  const V a = SpreadAlpha16(s);
  V c;
  if (landing == Landing::Over) {
    c = Divide255(Add16(Mul16(s, a), Mul16(d, Sub16(Splat16(255), a))));
  } else {
    c = Add16(d, Divide255(Mul16(s, a)));  // above 255 saturates when narrowed
  }
  return Or(Narrow(c, Zero()), Splat32(kOpaque));
}

// Two bilinear samples: each pixel's texels above (t00 left, t10 right)
// and below (t01, t11), the columns' fractions wx1, the row's wy0 and wy1.
// The weights are products of the two fractions; the sum of texel times
// weight is split into its high and low bytes so every step stays within
// 16 bits, and rounds as the plain sum does.
inline V Bilinear2(V t00, V t10, V t01, V t11, V wx1, V wy0, V wy1) {
  const V wx0 = Sub16(Splat16(256), wx1);
  const V upper = Add16(Mul16(t00, wx0), Mul16(t10, wx1));
  const V lower = Add16(Mul16(t01, wx0), Mul16(t11, wx1));
  const V high = Add16(Mul16(Shr16<8>(upper), wy0), Mul16(Shr16<8>(lower), wy1));
  const V byte = Splat16(255);
  const V low = Add16(Mul16(And(upper, byte), wy0), Mul16(And(lower, byte), wy1));
  return Shr16<8>(Add16(Add16(high, Shr16<8>(low)), Splat16(128)));
}

inline V Diffuse16(std::uint32_t diffuse) { return Widen(Splat32(diffuse)); }

void VectorSpriteRow(std::uint32_t *line, long count, const SpriteColumns &columns, const SpriteRow &row,
                     std::uint32_t diffuse, Landing landing) {
  const V wy1 = Splat16(static_cast<std::uint16_t>(row.fraction));
  const V wy0 = Splat16(static_cast<std::uint16_t>(256 - row.fraction));
  const bool modulate = diffuse != kWhite;
  const V color = Diffuse16(diffuse);
  const std::uint32_t *upper = row.upper;
  const std::uint32_t *lower = row.lower;
  const V alphas = Splat32(kOpaque);
  for (long x = 0; x < count; x += 2) {
    // An odd last pixel goes with a copy of itself; only its own lane is
    // stored.
    const bool pair = x + 1 < count;
    const long y = pair ? x + 1 : x;
    const int a0 = columns.first[x], a1 = columns.second[x], b0 = columns.first[y], b1 = columns.second[y];
    const V p00 = Two32(upper[a0], upper[b0]), p10 = Two32(upper[a1], upper[b1]);
    const V p01 = Two32(lower[a0], lower[b0]), p11 = Two32(lower[a1], lower[b1]);
    // Texels with no alpha mix to none, and none lands.
    if (landing != Landing::Replace && Equal32(And(Or(Or(p00, p10), Or(p01, p11)), alphas), Zero())) continue;
    const V t00 = Widen(p00), t10 = Widen(p10), t01 = Widen(p01), t11 = Widen(p11);
    const V wx1 = pair ? Load4(columns.spread + 2 * x) : Two32(columns.spread[2 * x], columns.spread[2 * x]);
    V s = Bilinear2(t00, t10, t01, t11, wx1, wy0, wy1);
    if (modulate) s = Modulate2(s, color);
    if (pair) {
      Store2(line + x, Land2(landing, s, Widen(Load2(line + x))));
    } else {
      Store1(line + x, Land2(landing, s, Widen(Two32(line[x], line[x]))));
    }
  }
}

// Four texels of a picture as they are (white, source alpha over inverse)
// over line, or over fill where the row waits for its clear. Opaque texels
// are copied, keyed-out ones leave what is there; only a block with a
// partly transparent texel is blended.
inline void PictureOver4(std::uint32_t *line, V t, bool cleared, V fill) {
  const V opaque = Splat32(kOpaque);
  const V alpha = And(t, opaque);
  const V whole = Same32(alpha, opaque);
  const V d = cleared ? fill : Load4(line);
  if (Equal32(Or(whole, Same32(alpha, Zero())), Splat32(~0u))) return Store4(line, Select(whole, t, d));
  Store4(line,
         Join(Land2(Landing::Over, Widen(t), Widen(d)), Land2(Landing::Over, WidenHigh(t), WidenHigh(d))));
}

void VectorPictureRow(std::uint32_t *line, const std::uint32_t *texels, long count, std::uint32_t diffuse,
                      Landing landing, const std::uint32_t *cleared) {
  const V opaque = Splat32(kOpaque);
  const V zero = Zero();
  const V fill = Splat32(cleared ? *cleared : 0);
  long x = 0;
  if (landing == Landing::Over && diffuse == kWhite) {
    // Pictures as they are, the usual case: sixteen texels at a time,
    // copied when all are opaque, passed over when all are keyed out.
    for (; x + 16 <= count; x += 16) {
      const V t0 = Load4(texels + x), t1 = Load4(texels + x + 4);
      const V t2 = Load4(texels + x + 8), t3 = Load4(texels + x + 12);
      if (Equal32(And(And(And(t0, t1), And(t2, t3)), opaque), opaque)) {
        Store4(line + x, t0);
        Store4(line + x + 4, t1);
        Store4(line + x + 8, t2);
        Store4(line + x + 12, t3);
        continue;
      }
      if (Equal32(And(Or(Or(t0, t1), Or(t2, t3)), opaque), zero)) {
        if (cleared) {
          for (int i = 0; i < 16; i += 4) Store4(line + x + i, fill);
        }
        continue;
      }
      PictureOver4(line + x, t0, cleared, fill);
      PictureOver4(line + x + 4, t1, cleared, fill);
      PictureOver4(line + x + 8, t2, cleared, fill);
      PictureOver4(line + x + 12, t3, cleared, fill);
    }
    for (; x + 4 <= count; x += 4) PictureOver4(line + x, Load4(texels + x), cleared, fill);
  } else {
    const bool modulate = diffuse != kWhite;
    const V color = Diffuse16(diffuse);
    for (; x + 4 <= count; x += 4) {
      V t = Load4(texels + x);
      if (modulate) t = Narrow(Modulate2(Widen(t), color), Modulate2(WidenHigh(t), color));
      const V alpha = And(t, opaque);
      if (landing == Landing::Replace || (landing == Landing::Over && Equal32(alpha, opaque))) {
        Store4(line + x, Or(t, opaque));
        continue;
      }
      if (Equal32(alpha, zero)) {
        // Nothing lands: what was there stays.
        if (cleared) Store4(line + x, fill);
        continue;
      }
      const V d = cleared ? fill : Load4(line + x);
      Store4(line + x, Join(Land2(landing, Widen(t), Widen(d)), Land2(landing, WidenHigh(t), WidenHigh(d))));
    }
  }
  for (; x < count; ++x) {
    if (cleared) line[x] = *cleared;
    pixels::Land(landing, line[x], pixels::Modulate(texels[x], diffuse));
  }
}
#endif

}  // namespace

bool VectorsBuiltIn() { return PIMBROOK_VECTOR128 != 0; }

void DrawSpriteRow(bool vectors, std::uint32_t *line, long count, const SpriteColumns &columns,
                   const SpriteRow &row, std::uint32_t diffuse, Landing landing) {
#if PIMBROOK_VECTOR128
  if (vectors) return VectorSpriteRow(line, count, columns, row, diffuse, landing);
#endif
  PlainSpriteRow(line, count, columns, row, diffuse, landing);
}

void DrawPictureRow(bool vectors, std::uint32_t *line, const std::uint32_t *texels, long count,
                    std::uint32_t diffuse, Landing landing, const std::uint32_t *cleared) {
#if PIMBROOK_VECTOR128
  if (vectors) return VectorPictureRow(line, texels, count, diffuse, landing, cleared);
#endif
  PlainPictureRow(line, texels, count, diffuse, landing, cleared);
}

}  // namespace pimbrook::rows
