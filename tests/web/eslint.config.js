// Lint for the page's modules, the browser tests and the web benchmark:
// ESLint's recommended rules, run from the repository's top folder
// (tests/web/CMakeLists.txt's web_lint).
'use strict';
const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  js.configs.recommended,
  {
    files: ['web/**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: globals.browser },
  },
  {
    // Node scripts; the functions they send into the page run there.
    files: ['tests/web/**/*.js', 'bench/web/**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'commonjs', globals: { ...globals.node, ...globals.browser } },
  },
  { ignores: ['tests/web/node_modules/**'] },
];
