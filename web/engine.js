// The engine in wasm: started with the content's files, and every call the
// page makes into it bound once, at load. A call the build does not export
// stops the load with its name, rather than failing when first used.
//
// How it loads: pimbrook.js (or pimbrook-simd.js, engine_build.js chooses)
// is emscripten's output built as an ES module
// whose default export makes a module (MODULARIZE, EXPORT_ES6); game-data.js
// is the content package's loader, wrapped at build time as an ES module
// whose default export adds the package's files to a module before it
// starts. Both are imported when the page asks for the engine, after its
// files are fetched, so neither leaves a global behind.

// Emscripten's module: its file system, memory and run dependencies.
export let runtime = null;
// The engine's calls, by the page's names (null until loaded).
export let engine = null;

const CALLS = {
  load: 'pimbrook_load',
  chooseSafeMode: 'pimbrook_choose_safe_mode',
  start: 'pimbrook_start',
  end: 'pimbrook_end',
  advance: 'pimbrook_advance',
  frame: 'pimbrook_frame',
  pointerMove: 'pimbrook_pointer_move',
  pointerDown: 'pimbrook_pointer_down',
  pointerLifted: 'pimbrook_pointer_lifted',
  keyEscape: 'pimbrook_key_escape',
  switchKey: 'pimbrook_switch_key',
  pageHidden: 'pimbrook_page_hidden',
  pageShown: 'pimbrook_page_shown',
  running: 'pimbrook_running',
  optionDifficulty: 'pimbrook_option_difficulty',
  optionPhoto: 'pimbrook_option_photo',
  optionColorDepth: 'pimbrook_option_color_depth',
  applyOptions: 'pimbrook_apply_options',
  optionSwitchAccess: 'pimbrook_option_switch_access',
  optionScanSeconds: 'pimbrook_option_scan_seconds',
  applySwitchAccess: 'pimbrook_apply_switch_access',
  asksAgeGroup: 'pimbrook_asks_age_group',
  applyAgeGroup: 'pimbrook_apply_age_group',
  checkSavedGame: 'pimbrook_check_saved_game',
  malloc: 'malloc',
  free: 'free',
};
// Calls that answer with text.
const TEXT_CALLS = {
  productPage: 'pimbrook_product_page',
  makerHomePage: 'pimbrook_maker_home_page',
  makerName: 'pimbrook_maker_name',
  makerWebAddress: 'pimbrook_maker_web_address',
  supportEmail: 'pimbrook_support_email',
};
const WIZARD_CALLS = {
  setPicture: 'pimbrook_wizard_set_picture',
  addPoint: 'pimbrook_wizard_add_point',
  undoLine: 'pimbrook_wizard_undo_line',
  resetLines: 'pimbrook_wizard_reset_lines',
  pointCount: 'pimbrook_wizard_point_count',
  pointX: 'pimbrook_wizard_point_x',
  pointY: 'pimbrook_wizard_point_y',
  compositePicture: 'pimbrook_wizard_composite_picture',
  moveHead: 'pimbrook_wizard_move_head',
  composite: 'pimbrook_wizard_composite',
  done: 'pimbrook_wizard_done',
};
const WIZARD_TEXT_CALLS = {
  cutOut: 'pimbrook_wizard_cut_out',
  saveComposite: 'pimbrook_wizard_save_composite',
};

function bindAll(module, calls, textCalls) {
  const bound = {};
  const missing = [];
  const find = (name) => {
    const call = module['_' + name];
    if (typeof call !== 'function') missing.push(name);
    return call;
  };
  for (const [key, name] of Object.entries(calls)) bound[key] = find(name);
  for (const [key, name] of Object.entries(textCalls)) {
    const call = find(name);
    bound[key] = () => runtime.UTF8ToString(call());
  }
  return { bound, missing };
}

// The wasm exports as the page's calls, through emscripten's wrappers (an
// optimised build renames the wasm's own exports; the wrappers keep the C
// names, and exist only for what the build exports). Throws naming every
// export that is missing.
function bindEngine(module) {
  const main = bindAll(module, CALLS, TEXT_CALLS);
  const wizard = bindAll(module, WIZARD_CALLS, WIZARD_TEXT_CALLS);
  const missing = main.missing.concat(wizard.missing);
  if (missing.length) throw new Error('the engine does not export ' + missing.join(', '));
  return { ...main.bound, wizard: wizard.bound };
}

// Starts the engine, the build whose module is script, on its fetched wasm
// and the content package. settings are
// emscripten's module settings (preRun, print, the page's calls); resolves
// once its main has run and every call is bound.
export async function loadEngine(script, wasm, data, settings) {
  const [{ default: createEngine }, { default: addContent }] =
    await Promise.all([import(script), import('./game-data.js')]);
  const module = {
    ...settings,
    preRun: [...(settings.preRun || [])],
    wasmBinary: wasm,
    getPreloadedPackage: () => data.buffer,
  };
  // preRun's callbacks read the file system through runtime.
  runtime = module;
  addContent(module);
  await createEngine(module);
  engine = bindEngine(module);
}
