// Which of the engine's two builds this browser runs: the one on 128-bit
// wasm SIMD where the browser accepts a SIMD instruction, the plain one
// otherwise (an older tablet loads as before). ?engine=plain or
// ?engine=simd chooses by hand, for tests and comparisons.

// A module of one function that uses i8x16.splat and i8x16.popcnt.
const SIMD_PROBE = new Uint8Array([
  0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11,
]);

function browserHasSimd() {
  try {
    return WebAssembly.validate(SIMD_PROBE);
  } catch {
    return false;
  }
}

// 'simd' or 'plain'.
export function chosenBuild(search = location.search) {
  const asked = new URLSearchParams(search).get('engine');
  if (asked === 'plain' || asked === 'simd') return asked;
  return browserHasSimd() ? 'simd' : 'plain';
}

// The build's emscripten module and its wasm, as the site names them.
export function buildFiles(build) {
  const name = build === 'simd' ? 'pimbrook-simd' : 'pimbrook';
  return { script: `./${name}.js`, wasm: `${name}.wasm` };
}
