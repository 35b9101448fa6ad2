// The tests serve the page as `./run.sh web` does: compressed copies made
// at build, no-cache with ETags, Content-Length (tools/web/serve.js).
'use strict';
module.exports = require('../../../tools/web/serve');
