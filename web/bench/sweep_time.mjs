// SPDX-License-Identifier: GPL-3.0-or-later
// By hand, not a test: a 1,000,000-point sweep in the page (headless
// Chromium) against the native batch tool with the same options, one after
// the other in one run; the longest task on the page's main thread
// meanwhile (PerformanceObserver "longtask"); the time to the first chart
// after opening; the site's size with gzip.
//
//   node bench/sweep_time.mjs [DUVA_SWEEP]
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { kSite, RunAndTakeCsv, Start } from "../test/harness.mjs";

const sweep = process.argv[2] ?? join(import.meta.dirname, "..", "..", "build", "bin", "duvadovudiva-sweep");
const query = "?material=si&donor-level=45&donor-density=1e16&start=10&end=1009.999&step=0.001";

const session = await Start();
const opened = performance.now();
const page = await session.Open(query);
const firstChart = await page.evaluate(() => {
  const paint = performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint");
  return paint ? paint.startTime : NaN;
});
const loaded = performance.now() - opened;
const args = await page.evaluate(() => window.duvaPage.form.Args());
await page.evaluate(() => {
  window.longest = 0;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longest = Math.max(window.longest, e.duration);
  }).observe({ type: "longtask", buffered: false });
  window.sweepDone = null;
  const run = document.getElementById("run");
  run.addEventListener("click", () => (window.sweepStart = performance.now()));
});
const t0 = performance.now();
await page.click("#run");
await page.waitForFunction(() => document.body.dataset.run === "running", { timeout: 60000 });
await page.waitForFunction(() => document.body.dataset.run !== "running", { timeout: 600000, polling: 200 });
const inPage = (performance.now() - t0) / 1000;
const longest = await page.evaluate(() => window.longest);
const rows = await page.evaluate(() => window.duvaPage.charts.table?.rows);
await session.Stop();

const t1 = performance.now();
execFileSync(sweep, ["--format", "csv", ...args], { maxBuffer: 2 ** 31 });
const native = (performance.now() - t1) / 1000;

let gzip = 0;
for (const f of readdirSync(kSite)) gzip += gzipSync(readFileSync(join(kSite, f)), { level: 9 }).length;
console.log(`rows ${rows}; page ${inPage.toFixed(2)} s (sweep, csv and charts), native ${native.toFixed(2)} s, ratio ${(inPage / native).toFixed(2)}`);
console.log(`longest main-thread task during the run: ${longest.toFixed(0)} ms`);
console.log(`page opened (inputs ready) in ${loaded.toFixed(0)} ms, first paint ${firstChart.toFixed(0)} ms`);
console.log(`site with gzip: ${(gzip / 1024).toFixed(0)} KiB`);
