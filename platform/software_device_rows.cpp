#include "platform/software_device_rows.h"

#include <algorithm>
#include <cstring>

#include "platform/software_device_words.h"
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

using words::Word;

// A pixel-by-pixel landing on words: software_device_pixels.h's Land.
template <Landing landing>
[[gnu::always_inline]] inline void LandWord(std::uint32_t &destination, Word source) {
  if (landing == Landing::Replace) {
    destination = words::Opaque(source);
    return;
  }
  const std::uint32_t a = words::Alpha(source);
  if (a == 0) return;
  if (landing == Landing::Over) {
    destination = words::Opaque(a == 255 ? source : words::Over(source, words::Spread(destination), a));
  } else {
    destination = words::Opaque(words::Add(source, words::Spread(destination), a));
  }
}

template <Landing landing>
void PlainSpriteRow(std::uint32_t *line, long count, const SpriteColumns &columns, const SpriteRow &row,
                    std::uint32_t diffuse) {
  const bool tinted = diffuse != kWhite;
  const words::Tint tint(diffuse);
  const std::uint32_t fy = row.fraction;
  for (long x = 0; x < count; ++x) {
    const std::uint32_t t00 = row.upper[columns.first[x]];
    const std::uint32_t t10 = row.upper[columns.second[x]];
    const std::uint32_t t01 = row.lower[columns.first[x]], t11 = row.lower[columns.second[x]];
    // Texels with no alpha mix to none, and none lands.
    if (landing != Landing::Replace && ((t00 | t10 | t01 | t11) >> 24) == 0) continue;
    Word texel = words::Bilinear(words::Spread(t00), words::Spread(t10), words::Spread(t01),
                                 words::Spread(t11), columns.fraction[x], fy);
    if (tinted) texel = words::Modulate(texel, tint);
    LandWord<landing>(line[x], texel);
  }
}

// A picture as it is (white, source alpha over inverse), over line or over
// *cleared where the row waits for its clear. Runs of opaque texels (most
// pictures are opaque throughout) are copied in one go without reading
// what was there; a run all keyed out leaves it; only a run with a partly
// transparent texel goes pixel by pixel. Texels are tested two at a time
// in 64-bit words.
void PlainPictureOver(std::uint32_t *line, const std::uint32_t *texels, long count,
                      const std::uint32_t *cleared) {
  constexpr long kRun = 32;
  constexpr Word kAlphas = 0xFF000000FF000000ull;
  long opaqueFrom = 0;  // start of the opaque runs not yet copied
  for (long start = 0; start < count; start += kRun) {
    const long n = std::min(kRun, count - start);
    const std::uint32_t *run = texels + start;
    Word all = ~Word{0}, any = 0;
    long i = 0;
    for (; i + 4 <= n; i += 4) {
      Word a, b;
      std::memcpy(&a, run + i, sizeof a);
      std::memcpy(&b, run + i + 2, sizeof b);
      all &= a & b;
      any |= a | b;
    }
    for (; i < n; ++i) {
      all &= run[i] | 0xFFFFFFFF00000000ull;
      any |= run[i];
    }
    if ((all & kAlphas) == kAlphas) continue;
    std::copy(texels + opaqueFrom, run, line + opaqueFrom);
    opaqueFrom = start + n;
    std::uint32_t *out = line + start;
    if ((any & kAlphas) == 0) {
      if (cleared) std::fill(out, out + n, *cleared);
      continue;
    }
    const auto one = [&](long at) {
      const std::uint32_t texel = run[at];
      const std::uint32_t a = texel >> 24;
      if (a == 255) {
        out[at] = texel;
      } else if (a == 0) {
        if (cleared) out[at] = *cleared;
      } else {
        out[at] =
            words::Opaque(words::Over(words::Spread(texel), words::Spread(cleared ? *cleared : out[at]), a));
      }
    };
    // Two at a time where both are opaque or both keyed out, as along most
    // of a keyed picture's outline.
    for (i = 0; i + 2 <= n; i += 2) {
      Word pair;
      std::memcpy(&pair, run + i, sizeof pair);
      const Word alphas = pair & kAlphas;
      if (alphas == kAlphas) {
        std::memcpy(out + i, &pair, sizeof pair);
      } else if (alphas != 0 || cleared) {
        one(i);
        one(i + 1);
      }
    }
    if (i < n) one(i);
  }
  std::copy(texels + opaqueFrom, texels + count, line + opaqueFrom);
}

template <Landing landing>
void PlainPictureRow(std::uint32_t *line, const std::uint32_t *texels, long count, std::uint32_t diffuse,
                     const std::uint32_t *cleared) {
  const bool tinted = diffuse != kWhite;
  const words::Tint tint(diffuse);
  for (long x = 0; x < count; ++x) {
    if (cleared) line[x] = *cleared;
    Word texel = words::Spread(texels[x]);
    if (tinted) texel = words::Modulate(texel, tint);
    LandWord<landing>(line[x], texel);
  }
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
  switch (landing) {
    case Landing::Replace:
      return PlainSpriteRow<Landing::Replace>(line, count, columns, row, diffuse);
    case Landing::Over:
      return PlainSpriteRow<Landing::Over>(line, count, columns, row, diffuse);
    case Landing::Add:
      return PlainSpriteRow<Landing::Add>(line, count, columns, row, diffuse);
  }
}

void DrawPictureRow(bool vectors, std::uint32_t *line, const std::uint32_t *texels, long count,
                    std::uint32_t diffuse, Landing landing, const std::uint32_t *cleared) {
#if PIMBROOK_VECTOR128
  if (vectors) return VectorPictureRow(line, texels, count, diffuse, landing, cleared);
#endif
  switch (landing) {
    case Landing::Replace:
      return PlainPictureRow<Landing::Replace>(line, texels, count, diffuse, cleared);
    case Landing::Over:
      if (diffuse == kWhite) return PlainPictureOver(line, texels, count, cleared);
      return PlainPictureRow<Landing::Over>(line, texels, count, diffuse, cleared);
    case Landing::Add:
      return PlainPictureRow<Landing::Add>(line, texels, count, diffuse, cleared);
  }
}

}  // namespace pimbrook::rows
