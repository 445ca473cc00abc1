// SPDX-License-Identifier: GPL-3.0-or-later
// What a run leaves on the page, in headless Chromium: the report table
// (its cells are the csv's, and a run of 10^6 points keeps a few dozen rows
// in the document while it scrolls), the runs kept under the charts
// (前回の結果を残す, at most five, 重ね表示を消去), and the charts as SVG
// images another program reads.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { RunAndTakeCsv, Start } from "./harness.mjs";

let session;
before(async () => {
  session = await Start();
});
after(async () => {
  await session?.Stop();
});

// Shows a page of the results once its charts are drawn (each in a task of
// its own) and the frames after.
async function ShowTab(page, id) {
  await page.click(`#${id}`);
  await page.evaluate(() => window.duvaPage.charts.drawing);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// The rows in the report's document: [aria-rowindex, cells...].
function ReportRows(page) {
  return page.$$eval("#report .report-body > [role=row]", (rows) =>
    rows.map((r) => [Number(r.getAttribute("aria-rowindex")), ...[...r.children].map((c) => c.textContent)]));
}

test("report table: the csv's numbers, first rows and last", async () => {
  const page = await session.Open("?material=ge&donor-level=12&donor-density=2e15&start=20&end=400&step=0.5");
  const csv = (await RunAndTakeCsv(page)).toString("utf8").trim().split("\n").filter((l) => !l.startsWith("#"));
  const titles = csv[0].split(",");
  const columns = ["T(K)", "n(cm^-3)", "p(cm^-3)", "EF(eV)", "Eg(eV)"].map((t) => titles.indexOf(t));
  const expected = (row) => columns.map((c) => csv[row].split(",")[c]);
  await ShowTab(page, "tab-report");
  let rows = await ReportRows(page);
  assert.ok(rows.length > 5 && rows.length < 60, `${rows.length} rows in the document`);
  assert.deepEqual(rows[0], [2, ...expected(1)]);
  await page.$eval("#report .report-viewport", (v) => (v.scrollTop = v.scrollHeight));
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  rows = await ReportRows(page);
  assert.deepEqual(rows.at(-1), [csv.length, ...expected(csv.length - 1)]);
  await page.browserContext().close();
});

// The table of a 10^6-point run, made up here (a run that long takes minutes
// on a small machine); its cells are tested against the csv above.
test("report table: 10^6 rows, a few dozen in the document while scrolling", async () => {
  const page = await session.Open();
  await ShowTab(page, "tab-report");
  const result = await page.evaluate(async () => {
    const rows = 1000000;
    const values = {};
    for (const c of ["T(K)", "n(cm^-3)", "p(cm^-3)", "EF(eV)", "Eg(eV)"]) values[c] = new Float64Array(rows);
    for (let i = 0; i < rows; ++i) values["T(K)"][i] = 10 + i / 1000;
    window.duvaPage.report.Show({ rows, values });
    // Scroll through the table in steps; every redraw is timed.
    const viewport = document.querySelector("#report .report-viewport");
    const frame = () => new Promise((r) => requestAnimationFrame(r));
    let longest = 0;
    let most = 0;
    for (let k = 0; k <= 40; ++k) {
      viewport.scrollTop = ((viewport.scrollHeight - viewport.clientHeight) * k) / 40;
      const t = performance.now();
      window.duvaPage.report.Render();
      longest = Math.max(longest, performance.now() - t);
      most = Math.max(most, document.querySelectorAll("#report [role=row]").length);
      await frame();
    }
    const last = [...document.querySelectorAll("#report .report-body > [role=row]")].at(-1);
    return { longest, most, lastIndex: Number(last.getAttribute("aria-rowindex")), lastT: last.firstChild.textContent };
  });
  assert.ok(result.most < 60, `${result.most} rows in the document`);
  assert.ok(result.longest < 16, `a redraw took ${result.longest} ms`);
  assert.equal(result.lastIndex, 1000001);
  assert.equal(result.lastT, "1009.999");
  await page.browserContext().close();
});

test("kept runs: 前回の結果を残す keeps up to five, 重ね表示を消去 drops them", async () => {
  const page = await session.Open("?material=si&donor-level=45&donor-density=1e15&start=100&end=600&step=10");
  await page.click("#keep-runs");
  const densities = ["1e15", "2e15", "4e15", "8e15", "1.6e16", "3.2e16", "6.4e16"];
  for (const d of densities) {
    await page.$eval("#donor-density", (e, v) => (e.value = v), d);
    await RunAndTakeCsv(page);
  }
  const kept = await page.$$eval("#kept-runs li", (items) => items.map((i) => i.textContent));
  // The last run is shown, the five before it are kept: the oldest went.
  assert.deepEqual(kept.map((k) => /donor-density=([^,]+)/.exec(k)[1]), densities.slice(1, 6));
  const series = await page.evaluate(() => window.duvaPage.charts.plots.get("chart-carriers").series.length);
  assert.equal(series, 1 + 5 * 6, "n, p, ni, Nd+, Na- of six runs");
  await page.click("#clear-kept");
  assert.equal(await page.$$eval("#kept-runs li", (items) => items.length), 0);
  // The charts are drawn again in tasks of their own after the click.
  await page.evaluate(() => window.duvaPage.charts.drawing);
  assert.equal(await page.evaluate(() => window.duvaPage.charts.plots.get("chart-carriers").series.length), 1 + 5);
  assert.ok(await page.$eval("#clear-kept", (b) => b.disabled));
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test("charts as SVG: each chart of the page shown, read by another program", async () => {
  const page = await session.Open("?material=ge&donor-level=12&donor-density=2e15&start=20&end=400&step=5");
  await page.click("#keep-runs");
  await RunAndTakeCsv(page);
  await page.$eval("#donor-density", (e) => (e.value = "2e16"));
  await RunAndTakeCsv(page);
  await ShowTab(page, "tab-conduction");
  // What the button hands to the browser's download: each file's name and
  // bytes.
  const files = await page.evaluate(async () => {
    const blobs = new Map();
    const taken = [];
    const createObjectURL = URL.createObjectURL;
    const click = HTMLAnchorElement.prototype.click;
    URL.createObjectURL = (blob) => {
      const url = createObjectURL(blob);
      blobs.set(url, blob);
      return url;
    };
    HTMLAnchorElement.prototype.click = function () {
      const blob = blobs.get(this.href);
      taken.push(blob.text().then((text) => ({ name: this.download, type: blob.type, text })));
    };
    document.getElementById("download-svg").click();
    HTMLAnchorElement.prototype.click = click;
    URL.createObjectURL = createObjectURL;
    return Promise.all(taken);
  });
  assert.deepEqual(files.map((f) => f.name).sort(), ["duvadovudiva-mobility.svg", "duvadovudiva-resistivity.svg"]);
  const folder = mkdtempSync(join(tmpdir(), "duva-svg-"));
  try {
    for (const f of files) {
      assert.equal(f.type, "image/svg+xml");
      writeFileSync(join(folder, f.name), f.text);
      // xmllint reads it as XML; the curves of both runs are in it.
      execFileSync("xmllint", ["--noout", join(folder, f.name)]);
      assert.match(f.text, /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg"/);
      assert.ok((f.text.match(/<path d="M/g) ?? []).length >= 4, `${f.name}: too few curves`);
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  assert.match(files.find((f) => f.name.includes("resistivity")).text, /抵抗率とホール係数の温度依存性/);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

// Before the first run the charts show a coarse sweep of the inputs, marked
// as a preview, offered for no download and never kept; the run replaces it.
test("preview: the link's curves before 実行, nothing run, kept or offered", async () => {
  const page = await session.Open("?material=ge&donor-level=12&donor-density=2e15&start=20&end=400&step=0.5");
  await page.waitForFunction(() => performance.getEntriesByName("duva-first-chart").length, { timeout: 10000 });
  const state = () => page.evaluate(() => ({
    note: !document.getElementById("preview-note").hidden,
    points: window.duvaPage.charts.plots.get("chart-carriers").data[0].length,
    run: document.body.dataset.run ?? null,
    csv: document.getElementById("download-csv").disabled,
  }));
  const before = await state();
  assert.deepEqual({ ...before, points: before.points > 100 && before.points <= 201 }, { note: true, points: true, run: null, csv: true });
  await page.click("#keep-runs");
  await RunAndTakeCsv(page);
  const after = await state();
  assert.deepEqual(after, { note: false, points: 761, run: "done", csv: false });
  assert.equal(await page.$$eval("#kept-runs li", (items) => items.length), 0);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

// Two fingers (Chromium's touch emulation): the values under them stay
// under them, so spreading them zooms in about their middle.
test("pinch zoom: spreading two fingers on a chart zooms its x axis", async () => {
  const page = await session.Open("?material=si&donor-level=45&donor-density=1e16&start=20&end=600&step=1", { width: 412, height: 915 });
  await page.waitForFunction(() => performance.getEntriesByName("duva-first-chart").length, { timeout: 10000 });
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await page.$eval("#chart-carriers", (e) => e.scrollIntoView());
  const box = await page.$eval("#chart-carriers .u-over", (o) => {
    const r = o.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const middle = box.left + box.width / 2;
  const y = box.top + box.height / 2;
  const read = (xs) => page.evaluate((xs, left) => {
    const u = window.duvaPage.charts.plots.get("chart-carriers");
    return { at: xs.map((x) => u.posToVal(x - left, "x")), x: [u.scales.x.min, u.scales.x.max] };
  }, xs, box.left);
  const start = [middle - 40, middle + 40];
  const end = [middle - 100, middle + 100];
  const before = await read(start);
  const touch = (type, xs) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: xs.map((x, id) => ({ x, y, id })) });
  await touch("touchStart", start);
  await touch("touchMove", [middle - 70, middle + 70]);
  await touch("touchMove", end);
  await touch("touchEnd", []);
  const after = await read(end);
  const width = (r) => r.x[1] - r.x[0];
  assert.ok(Math.abs(width(after) / width(before) - 0.4) < 0.01, `x range ${before.x} -> ${after.x}`);
  for (const k of [0, 1]) assert.ok(Math.abs(after.at[k] - before.at[k]) < width(after) * 0.01, "the values stay under the fingers");
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
