// SPDX-License-Identifier: GPL-3.0-or-later
// The page's csv is the batch tool's, byte for byte: each case opens the
// page with a link, runs it in headless Chromium, and compares the csv it
// offers for download with duvadovudiva-sweep --format csv given the same
// options (DUVA_SWEEP, default ../build/bin/duvadovudiva-sweep).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { RunAndTakeCsv, Start } from "./harness.mjs";

const kSweep = process.env.DUVA_SWEEP ?? join(import.meta.dirname, "..", "..", "build", "bin", "duvadovudiva-sweep");

const kCases = [
  ["Si n-type", "material=si&donor-level=45&donor-density=1e16"],
  ["Ge p-type", "material=ge&acceptor-level=10&acceptor-density=1e15"],
  ["GaAs n-type", "material=gaas&donor-level=5.8&donor-density=1e17&start=20&end=800&step=5"],
  ["Si compensated", "material=si&donor-level=45&donor-density=1e16&acceptor-level=45&acceptor-density=4e15"],
  ["Si intrinsic", "material=si"],
  ["Si n-type, Fermi-Dirac", "material=si&donor-level=45&donor-density=1e19&statistics=fermi-dirac"],
  ["Ge compensated, Fermi-Dirac", "material=ge&donor-level=12&donor-density=2e15&acceptor-level=10&acceptor-density=5e15&statistics=fermi-dirac"],
  ["GaAs p-type, Fermi-Dirac", "material=gaas&acceptor-level=26&acceptor-density=3e18&statistics=fermi-dirac"],
  ["Si transport values edited", "material=si&donor-level=45&donor-density=1e15&electron-mobility=1200&hall-factor=1.18&permittivity=11.9"],
  ["Si 10,000 points", "material=si&donor-level=45&donor-density=1e16&start=10&end=1009.9&step=0.1"],
  ["Ge compensated, textbook degeneracy", "material=ge&donor-level=12&donor-density=2e15&acceptor-level=10&acceptor-density=5e15&degeneracy=textbook"],
  ["Ge compensated, typed degeneracy", "material=ge&donor-level=12&donor-density=2e15&acceptor-level=10&acceptor-density=5e15&degeneracy=1,3"],
  ["Si n-type, Masetti mobility and r_Hp", "material=si&donor-level=45&donor-density=1e17&acceptor-level=45&acceptor-density=1e15&mobility=masetti&hole-hall-factor=0.87"],
];

let session;
before(async () => {
  session = await Start();
});
after(async () => {
  await session?.Stop();
});

function Differs(a, b) {
  const la = a.toString("utf8").split("\n");
  const lb = b.toString("utf8").split("\n");
  for (let i = 0; i < Math.max(la.length, lb.length); ++i)
    if (la[i] !== lb[i]) return `line ${i + 1}:\n  page: ${la[i]}\n  tool: ${lb[i]}`;
  return "same lines, different bytes";
}

for (const [name, query] of kCases) {
  test(`page csv is the tool's: ${name}`, async () => {
    const page = await session.Open(`?${query}`);
    const args = await page.evaluate(() => window.duvaPage.form.Args());
    // The model's choices of the link reach the tool's arguments.
    for (const [name, value] of new URLSearchParams(query))
      if (name === "statistics" || name === "degeneracy" || name === "mobility")
        assert.ok(args.includes(`--${name}=${value}`), `${name}=${value} not in ${args}`);
    const csv = await RunAndTakeCsv(page);
    assert.ok(csv, `the page made no csv: ${await page.$eval("#form-message", (e) => e.textContent)}`);
    const tool = execFileSync(kSweep, ["--format", "csv", ...args], { maxBuffer: 1 << 30 });
    assert.ok(csv.equals(tool), Differs(csv, tool));
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
}

// The text result (テキストで保存) is the tool's --format text, which is what
// the window's 保存 writes.
test("page text result is the tool's", async () => {
  const page = await session.Open("?material=ge&donor-level=12&donor-density=2e15&statistics=fermi-dirac");
  const args = await page.evaluate(() => window.duvaPage.form.Args().filter((a) => !a.startsWith("--columns")));
  await RunAndTakeCsv(page);
  const text = Buffer.from(await page.evaluate(async () => [...new Uint8Array(await (await window.duvaPage.TextResult()).arrayBuffer())]));
  const tool = execFileSync(kSweep, ["--format", "text", ...args]);
  assert.ok(text.equals(tool), Differs(text, tool));
  await page.browserContext().close();
});
