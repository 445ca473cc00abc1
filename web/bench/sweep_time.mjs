// SPDX-License-Identifier: GPL-3.0-or-later
// By hand, not a test: a 1,000,000-point sweep in the page (headless
// Chromium) against the native batch tool with the same options, side by
// side in one run (the tool before and after the page, its csv written to
// a file); the longest task on the page's main thread meanwhile
// (PerformanceObserver "longtask"); the time from opening the page to its
// first chart; the site's size with gzip; the machine's load.
//
//   node bench/sweep_time.mjs [DUVA_SWEEP] [--end=1009.999]
import { execFileSync } from "node:child_process";
import { closeSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { kSite, Start } from "../test/harness.mjs";

const given = process.argv.slice(2);
const sweep = given.find((a) => !a.startsWith("--")) ??
  join(import.meta.dirname, "..", "..", "build", "bin", "duvadovudiva-sweep");
const end = (given.find((a) => a.startsWith("--end=")) ?? "--end=1009.999").slice(6);
const query = `?material=si&donor-level=45&donor-density=1e16&start=10&end=${end}&step=0.001`;
const seconds = (t) => `${t.toFixed(2)} s`;

// The batch tool's time for `args`, its csv written to a file.
function Native(args) {
  const folder = mkdtempSync(join(tmpdir(), "duva-bench-"));
  const fd = openSync(join(folder, "sweep.csv"), "w");
  try {
    const t = performance.now();
    execFileSync(sweep, ["--format", "csv", ...args], { stdio: ["ignore", fd, "inherit"] });
    return (performance.now() - t) / 1000;
  } finally {
    closeSync(fd);
    rmSync(folder, { recursive: true, force: true });
  }
}

const session = await Start();
// The first chart: fresh pages (each in its own browser context, as a new
// visitor) from the local server, the time from the navigation's start to
// the first curves drawn; the first open also starts the browser's page
// process.
const openings = [];
for (let i = 0; i < 5; ++i) {
  const fresh = await session.Open();
  await fresh.waitForFunction(() => performance.getEntriesByName("duva-first-chart").length, { timeout: 30000 });
  openings.push(await fresh.evaluate(() => performance.getEntriesByName("duva-first-chart")[0].startTime));
  await fresh.browserContext().close();
}

const page = await session.Open(query);
const args = await page.evaluate(() => window.duvaPage.form.Args());
const before = Native(args);
await page.evaluate(() => {
  window.longest = 0;
  window.longTasks = 0;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) {
      window.longest = Math.max(window.longest, e.duration);
      ++window.longTasks;
    }
  }).observe({ type: "longtask", buffered: false });
});
const t0 = performance.now();
await page.click("#run");
await page.waitForFunction(() => document.body.dataset.run === "running", { timeout: 60000 });
// Done once the charts are drawn.
await page.waitForFunction(() => /^(done|failed)$/.test(document.body.dataset.run), { timeout: 900000, polling: 200 });
const inPage = (performance.now() - t0) / 1000;
await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const { longest, longTasks, rows, state } = await page.evaluate(() => ({
  longest: window.longest,
  longTasks: window.longTasks,
  rows: window.duvaPage.charts.table?.rows,
  state: document.body.dataset.run,
}));
await session.Stop();
const after = Native(args);
const native = (before + after) / 2;

let gzip = 0;
for (const f of readdirSync(kSite)) gzip += gzipSync(readFileSync(join(kSite, f)), { level: 9 }).length;
console.log(`load average ${loadavg().map((l) => l.toFixed(2)).join(" ")} (1, 5, 15 min)`);
console.log(`rows ${rows} (${state}); page ${seconds(inPage)} (sweep, csv, charts), native ${seconds(before)} before and ${seconds(after)} after; ratio ${(inPage / native).toFixed(2)}`);
console.log(`main-thread tasks over 50 ms during the run: ${longTasks}, the longest ${longest.toFixed(0)} ms`);
const sorted = [...openings].sort((a, b) => a - b);
console.log(`first chart after opening: ${openings.map((t) => t.toFixed(0)).join(", ")} ms (median ${sorted[2].toFixed(0)})`);
console.log(`site with gzip: ${(gzip / 1024).toFixed(0)} KiB`);
