// Lighthouse's mobile audit of the page (its simulated slow 4G and slow
// phone) as `./run.sh web` serves it, in Debian's Chromium, on a first
// visit. Budgets: performance at least 90, largest contentful paint at
// most 2.5 s.
//
// Needs build/web (tools/build-web.sh) and this folder's npm packages
// (`npm ci` here; lighthouse is pinned to a release that runs on Node 20).
// Usage: node bench/web/lighthouse.js [--runs N] [--report FILE.html] [--site FOLDER]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const { serve } = require(path.join(root, 'tools/web/serve'));

const SCORE_BUDGET = 90;
const LCP_BUDGET_MS = 2500;
const CHROMIUM_FLAGS = ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-quic', '--disable-dev-shm-usage'];

function argument(name, fallback) {
  const at = process.argv.indexOf('--' + name);
  return at >= 0 ? process.argv[at + 1] : fallback;
}

async function audit(url, report) {
  const { default: lighthouse } = await import('lighthouse');
  const chromeLauncher = await import('chrome-launcher');
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROMIUM || '/usr/bin/chromium',
    chromeFlags: CHROMIUM_FLAGS,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'pimbrook-lighthouse-')),
  });
  try {
    const result = await lighthouse(url, { port: chrome.port, onlyCategories: ['performance'], output: report ? 'html' : 'json',
      logLevel: 'error' });
    if (report) fs.writeFileSync(report, result.report);
    const audits = result.lhr.audits;
    return {
      score: Math.round(result.lhr.categories.performance.score * 100),
      lcpMs: audits['largest-contentful-paint'].numericValue,
      fcpMs: audits['first-contentful-paint'].numericValue,
      tbtMs: audits['total-blocking-time'].numericValue,
      siMs: audits['speed-index'].numericValue,
      cls: audits['cumulative-layout-shift'].numericValue,
      lcpElement: (audits['largest-contentful-paint-element'].details?.items?.[0]?.items?.[0]?.node?.snippet) || '?',
      warnings: result.lhr.runWarnings,
    };
  } finally {
    await chrome.kill();
  }
}

async function main() {
  const runs = Number(argument('runs', 3));
  const server = await serve(path.resolve(argument('site', path.join(root, 'build/web/site'))), 0);
  const url = `http://localhost:${server.address().port}/`;
  const results = [];
  try {
    for (let i = 0; i < runs; ++i) results.push(await audit(url, i === 0 ? argument('report', null) : null));
  } finally {
    server.close();
  }
  console.log(`| run | performance (budget ${SCORE_BUDGET}) | LCP (budget ${LCP_BUDGET_MS / 1000} s) | FCP | TBT | speed index | CLS |`);
  console.log('|---|---|---|---|---|---|---|');
  results.forEach((r, i) => console.log(`| ${i + 1} | ${r.score} | ${(r.lcpMs / 1000).toFixed(2)} s | ${(r.fcpMs / 1000).toFixed(2)} s | ` +
    `${r.tbtMs.toFixed(0)} ms | ${(r.siMs / 1000).toFixed(2)} s | ${r.cls.toFixed(3)} |`));
  console.log(`largest contentful paint: ${results[0].lcpElement}`);
  for (const warning of results[0].warnings) console.log('lighthouse: ' + warning);
  const worst = results.reduce((w, r) => ({ score: Math.min(w.score, r.score), lcpMs: Math.max(w.lcpMs, r.lcpMs) }), { score: 100, lcpMs: 0 });
  if (worst.score < SCORE_BUDGET || worst.lcpMs > LCP_BUDGET_MS) {
    console.log(`over budget: performance ${worst.score}, LCP ${(worst.lcpMs / 1000).toFixed(2)} s`);
    process.exitCode = 1;
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
