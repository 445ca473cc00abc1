// SPDX-License-Identifier: GPL-3.0-or-later
// 開く, in headless Chromium: a saved text result (the tool's --format text,
// the bytes the window's 保存 writes) restores the inputs and runs; a file
// that is not one gets the window's message and changes nothing: no input,
// no run.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { Start } from "./harness.mjs";

const kSweep = process.env.DUVA_SWEEP ?? join(import.meta.dirname, "..", "..", "build", "bin", "duvadovudiva-sweep");

let session;
before(async () => {
  session = await Start();
});
after(async () => {
  await session?.Stop();
});

// Chooses a file of `bytes` named `name` in 開く's file input; waits until
// the page has taken or refused it.
async function OpenFile(page, bytes, name) {
  await page.$eval("body", (b) => delete b.dataset.open);
  await page.evaluate((b64, fileName) => {
    const data = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([data], fileName, { type: "text/plain" }));
    const input = document.getElementById("open-file");
    input.files = transfer.files;
    input.dispatchEvent(new Event("change"));
  }, Buffer.from(bytes).toString("base64"), name);
  await page.waitForFunction(() => document.body.dataset.open, { timeout: 60000 });
  return page.$eval("body", (b) => b.dataset.open);
}

const kNumbers = "12\n2e15\n0\n0\n0.22\n0.31\n4\n0.7412\n4.561\n210\n";
const kFileFormat = "「bad.txt」の形式が正しくありません。\n";
const kAsk = "\n計算結果を保存したテキストファイルを選んでください。";

const kBadFiles = [
  // name, bytes, the message (Japanese, as the window words it)
  ["empty", "", `${kFileFormat}先頭に入力値の数値が11個必要です。${kAsk}`],
  ["five numbers", "1 2 3 4 5\n", `${kFileFormat}先頭に入力値の数値が11個必要です。${kAsk}`],
  ["a word for the third number", "45\n1e16\nabc\n", `${kFileFormat}3個目の数値の位置にある「abc」を数値として読めません。${kAsk}`],
  ["binary", Buffer.from([0x7f, 0x45, 0x4c, 0x46, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00]), `「bad.txt」はテキストファイルではありません。${kAsk}`],
  ["not UTF-8", Buffer.concat([Buffer.from("45\n"), Buffer.from([0xff, 0xfe, 0x41])]),
    `${kFileFormat}2個目の数値の位置に、文字として表示できないデータがあります（UTF-8 のテキストではないか、制御文字を含んでいます）。${kAsk}`],
  ["long white space", `45\n${" ".repeat(70000)}1e16\n`, `${kFileFormat}2個目の数値の前に空白や改行ばかりが長く続いています。${kAsk}`],
  ["a number of 3 MB", "9".repeat(3 << 20), null],
  ["material number 7", `${kNumbers}7\n`, "「bad.txt」の材料番号 7 は 1 (Si)、2 (Ge)、3 (GaAs) のどれでもありません。"],
];

for (const [name, bytes, message] of kBadFiles) {
  test(`開く refuses: ${name}`, async () => {
    const page = await session.Open("?material=gaas&donor-density=3e17");
    const before = await page.evaluate(() => window.duvaPage.form.Args());
    assert.equal(await OpenFile(page, bytes, "bad.txt"), "refused");
    const shown = await page.$eval("#form-message", (e) => (e.hidden ? "" : e.textContent));
    if (message) assert.equal(shown, message);
    else assert.ok(shown.startsWith(kFileFormat), shown);
    assert.deepEqual(await page.evaluate(() => window.duvaPage.form.Args()), before);
    assert.equal(await page.evaluate(() => window.duvaPage.csv), null, "nothing ran");
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
}

test("開く restores a saved text result's inputs and runs them", async () => {
  const options = ["--material=ge", "--donor-level=12", "--donor-density=2e15", "--acceptor-level=10", "--acceptor-density=5e14"];
  const saved = execFileSync(kSweep, ["--format", "text", ...options]);
  const page = await session.Open("?material=si&start=50&end=500&step=5");
  assert.equal(await OpenFile(page, saved, "ge.txt"), "restored");
  await page.waitForFunction(() => document.body.dataset.run === "done", { timeout: 120000 });
  const args = await page.evaluate(() => window.duvaPage.form.Args());
  // The file's inputs, written as the window writes the numbers it reads
  // back, with the page's own temperatures, as the window keeps its
  // temperature fields.
  const restored = ["--material=ge", "--donor-level=12", "--donor-density=2E15", "--acceptor-level=10",
    "--acceptor-density=500000000000000", "--start=50", "--end=500", "--step=5"];
  assert.deepEqual(args.filter((a) => !a.startsWith("--columns")), restored);
  assert.match(await page.evaluate(() => location.search), /material=ge&donor-level=12&donor-density=2E15/);
  const csv = Buffer.from(await page.evaluate(async () => [...new Uint8Array(await window.duvaPage.csv.arrayBuffer())]));
  assert.ok(csv.equals(execFileSync(kSweep, ["--format", "csv", ...args])));
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
