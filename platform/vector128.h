#pragma once
// 128-bit integer vectors for the drawing device's pixel loops: SSE2 on
// x86-64 (always there), wasm SIMD in a page built with -msimd128. Only
// the few operations the pixel loops need; every one is exact integer
// arithmetic, so the same loop gives the same pixels on both. Where
// neither exists PIMBROOK_VECTOR128 is 0 and the device keeps to its plain
// loops.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define PIMBROOK_VECTOR128 1
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#define PIMBROOK_VECTOR128 1
#else
#define PIMBROOK_VECTOR128 0
#endif

#if PIMBROOK_VECTOR128
namespace pimbrook::vec {

#if defined(__SSE2__)
using V = __m128i;

inline V Load4(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store4(std::uint32_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline V Load2(const std::uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
inline void Store2(std::uint32_t* p, V v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); }
inline void Store1(std::uint32_t* p, V v) { *p = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v)); }
// Lanes 0 and 1 of 32 bits; the rest zero.
inline V Two32(std::uint32_t a, std::uint32_t b) {
  return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)), _mm_cvtsi32_si128(static_cast<int>(b)));
}
inline V Splat32(std::uint32_t a) { return _mm_set1_epi32(static_cast<int>(a)); }
inline V Splat16(std::uint16_t a) { return _mm_set1_epi16(static_cast<short>(a)); }
inline V Zero() { return _mm_setzero_si128(); }
// The low eight bytes widened to 16-bit lanes.
inline V Widen(V bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }
inline V WidenHigh(V bytes) { return _mm_unpackhi_epi8(bytes, _mm_setzero_si128()); }
// 16-bit lanes (0..32767) to bytes, above 255 saturated: a's lanes first.
inline V Narrow(V a, V b) { return _mm_packus_epi16(a, b); }
// The low eight bytes of a, then those of b.
inline V Join(V a, V b) { return _mm_unpacklo_epi64(a, b); }
inline V Add16(V a, V b) { return _mm_add_epi16(a, b); }
inline V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
inline V Mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
template <int n>
inline V Shr16(V a) {
  return _mm_srli_epi16(a, n);
}
inline V And(V a, V b) { return _mm_and_si128(a, b); }
inline V Or(V a, V b) { return _mm_or_si128(a, b); }
// Lane 3 of each group of four 16-bit lanes (a pixel's alpha) in all four.
inline V SpreadAlpha16(V a) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
inline bool Equal32(V a, V b) { return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF; }
// All ones in each 32-bit lane where a equals b, else zero.
inline V Same32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
// a's bits where mask is set, b's elsewhere.
inline V Select(V mask, V a, V b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }

#else
using V = v128_t;

inline V Load4(const std::uint32_t* p) { return wasm_v128_load(p); }
inline void Store4(std::uint32_t* p, V v) { wasm_v128_store(p, v); }
inline V Load2(const std::uint32_t* p) { return wasm_v128_load64_zero(p); }
inline void Store2(std::uint32_t* p, V v) { wasm_v128_store64_lane(p, v, 0); }
inline void Store1(std::uint32_t* p, V v) { wasm_v128_store32_lane(p, v, 0); }
inline V Two32(std::uint32_t a, std::uint32_t b) {
  return wasm_i32x4_make(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b), 0, 0);
}
inline V Splat32(std::uint32_t a) { return wasm_i32x4_splat(static_cast<std::int32_t>(a)); }
inline V Splat16(std::uint16_t a) { return wasm_i16x8_splat(static_cast<std::int16_t>(a)); }
inline V Zero() { return wasm_i32x4_const(0, 0, 0, 0); }
inline V Widen(V bytes) { return wasm_u16x8_extend_low_u8x16(bytes); }
inline V WidenHigh(V bytes) { return wasm_u16x8_extend_high_u8x16(bytes); }
inline V Narrow(V a, V b) { return wasm_u8x16_narrow_i16x8(a, b); }
inline V Join(V a, V b) { return wasm_i64x2_shuffle(a, b, 0, 2); }
inline V Add16(V a, V b) { return wasm_i16x8_add(a, b); }
inline V Sub16(V a, V b) { return wasm_i16x8_sub(a, b); }
inline V Mul16(V a, V b) { return wasm_i16x8_mul(a, b); }
template <int n>
inline V Shr16(V a) {
  return wasm_u16x8_shr(a, n);
}
inline V And(V a, V b) { return wasm_v128_and(a, b); }
inline V Or(V a, V b) { return wasm_v128_or(a, b); }
inline V SpreadAlpha16(V a) { return wasm_i16x8_shuffle(a, a, 3, 3, 3, 3, 7, 7, 7, 7); }
inline bool Equal32(V a, V b) { return wasm_i32x4_all_true(wasm_i32x4_eq(a, b)); }
inline V Same32(V a, V b) { return wasm_i32x4_eq(a, b); }
inline V Select(V mask, V a, V b) { return wasm_v128_bitselect(a, b, mask); }
#endif

}  // namespace pimbrook::vec
#endif
