// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a user meets it, in headless Chromium: refused input gets the
// window's message beside its field and runs nothing; a link the page
// cannot take names its problem and changes nothing else; the language
// switch; 中止; the phone layout.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { RunAndTakeCsv, Start } from "./harness.mjs";

let session;
before(async () => {
  session = await Start();
});
after(async () => {
  await session?.Stop();
});

async function Value(page, id) {
  return page.$eval(`#${id}`, (e) => e.value);
}

async function Type(page, id, text) {
  await page.$eval(`#${id}`, (e) => (e.value = ""));
  await page.type(`#${id}`, text);
}

const kRefused = [
  // field, text, the message's start (Japanese, as the window shows it)
  ["donor-density", "abc", "'abc' は浮動小数点数ではありません"],
  ["donor-density", "1e15,1e16", "'1e15,1e16' は浮動小数点数ではありません"],
  ["step", "0", null],
  ["electron-mobility", "-3", null],
  ["gap", "", null],
];

for (const [field, text, message] of kRefused) {
  test(`refused input: ${field}=${JSON.stringify(text)}`, async () => {
    const page = await session.Open();
    await Type(page, field, text);
    await RunAndTakeCsv(page).catch(() => null);
    const note = await page.$(`#message-${field}`);
    assert.ok(note, `no message beside ${field}`);
    const shown = await page.evaluate((e) => e.textContent, note);
    if (message) assert.ok(shown.startsWith(message), shown);
    else assert.ok(shown.length > 0);
    assert.equal(await page.$eval(`#${field}`, (e) => e.getAttribute("aria-invalid")), "true");
    assert.equal(await page.evaluate(() => window.duvaPage.csv), null, "nothing ran");
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
}

// Typed degeneracy factors: the choice "値を入力" with the two values, in the
// link as the tool takes them; a value the model refuses gets its message
// beside the choice and nothing runs.
test("typed degeneracy factors: in the link, refused beside the choice", async () => {
  const page = await session.Open("?material=ge&degeneracy=1,3");
  assert.equal(await Value(page, "degeneracy"), "typed");
  assert.equal(await Value(page, "donor-degeneracy"), "1");
  assert.equal(await Value(page, "acceptor-degeneracy"), "3");
  assert.ok((await page.evaluate(() => window.duvaPage.form.Args())).includes("--degeneracy=1,3"));
  // Back to a named choice: its values, read only.
  await page.select("#degeneracy", "textbook");
  assert.equal(await Value(page, "donor-degeneracy"), "2");
  assert.ok(await page.$eval("#donor-degeneracy", (e) => e.disabled));
  await page.select("#degeneracy", "typed");
  assert.ok(!(await page.$eval("#donor-degeneracy", (e) => e.disabled)));
  await Type(page, "donor-degeneracy", "0");
  await RunAndTakeCsv(page).catch(() => null);
  const shown = await page.$eval("#message-degeneracy", (e) => e.textContent);
  assert.ok(shown.includes("g_D") || shown.includes("GD"), shown);
  assert.equal(await page.evaluate(() => window.duvaPage.csv), null, "nothing ran");
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

const kBadLinks = [
  ["unknown name", "?material=ge&colour=red", "colour"],
  ["repeated name", "?material=ge&donor-density=1e15&donor-density=1e16", "donor-density"],
  ["overlong value", `?material=ge&donor-density=${"1".repeat(5000)}`, "donor-density"],
  ["unknown material", "?material=diamond", "diamond"],
  ["unknown statistics", "?material=ge&statistics=bose", "bose"],
  ["unknown degeneracy", "?material=ge&degeneracy=constructor", "constructor"],
  ["degeneracy, three values", "?material=ge&degeneracy=1,2,3", "1,2,3"],
  ["non-numeric value, then run", "?material=ge&donor-density=lots&run=1", "lots"],
];

for (const [name, query, named] of kBadLinks) {
  test(`bad link: ${name}`, async () => {
    const page = await session.Open(query);
    if (query.includes("run=1")) {
      await page.waitForSelector(".message:not([hidden])");
    }
    const messages = await page.$$eval(".message:not([hidden])", (els) => els.map((e) => e.textContent).join("\n"));
    assert.ok(messages.includes(named), `message: ${messages}`);
    // Everything else is as the link or the start-up gives it.
    if (!name.startsWith("unknown material")) assert.equal(await Value(page, "material"), "ge");
    else assert.equal(await Value(page, "material"), "si");
    if (name === "repeated name") assert.equal(await Value(page, "donor-density"), "1e15");
    if (name === "overlong value") assert.equal(await Value(page, "donor-density"), "0");
    if (name.includes("degeneracy")) assert.equal(await Value(page, "degeneracy"), "original");
    assert.equal(await page.evaluate(() => window.duvaPage.csv), null);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
}

test("a run the model stops at gets its message and keeps no csv", async () => {
  const page = await session.Open("?material=si&start=-5");
  await RunAndTakeCsv(page);
  assert.equal(await page.$eval("body", (b) => b.dataset.run), "failed");
  assert.match(await page.$eval("#form-message", (e) => e.textContent), /-5 K/);
  assert.equal(await page.evaluate(() => window.duvaPage.csv), null);
  await page.browserContext().close();
});

test("a shared link fills the form, runs only when asked, and keeps the language", async () => {
  const page = await session.Open("?material=ge&donor-density=2e15&statistics=fermi-dirac&lang=en");
  assert.equal(await Value(page, "material"), "ge");
  assert.equal(await Value(page, "donor-density"), "2e15");
  assert.equal(await page.$eval('input[value="fermi-dirac"]', (e) => e.checked), true);
  assert.equal(await page.$eval("#run", (e) => e.textContent), "Run");
  assert.equal(await page.evaluate(() => window.duvaPage.csv), null, "did not run");
  const csv = await RunAndTakeCsv(page);
  assert.ok(csv.length > 1000);
  assert.equal(await page.$eval("#status", (e) => e.textContent), "Finished");
  await page.browserContext().close();
});

test("the language switch is remembered", async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`${session.origin}/index.html`);
  await page.waitForSelector("body[data-ready]");
  assert.equal(await page.$eval("#run", (e) => e.textContent), "実行");
  await page.click("#language");
  assert.equal(await page.$eval("#run", (e) => e.textContent), "Run");
  assert.match(page.url(), /lang=en/);
  await page.goto(`${session.origin}/index.html`);
  await page.waitForSelector("body[data-ready]");
  assert.equal(await page.$eval("#run", (e) => e.textContent), "Run");
  await context.close();
});

test("中止 stops a long run and the page takes the next one", async () => {
  const page = await session.Open("?material=si&donor-level=45&donor-density=1e16&start=10&end=1000&step=0.001");
  await page.click("#run");
  await page.waitForFunction(() => document.getElementById("progress").value > 0, { timeout: 60000 });
  await page.click("#stop");
  assert.equal(await page.$eval("#status", (e) => e.textContent), "中止しました");
  assert.equal(await page.$eval("#run", (e) => e.disabled), false);
  await Type(page, "step", "10");
  const csv = await RunAndTakeCsv(page);
  assert.ok(csv && csv.length > 0);
  await page.browserContext().close();
});

test("phone width: one column, every control reachable", async () => {
  const page = await session.Open("", { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  assert.ok(overflow <= 0, `page wider than the screen by ${overflow}px`);
  const outside = await page.$$eval("input, select, button", (els) =>
    els.filter((e) => {
      const r = e.getBoundingClientRect();
      return r.width > 0 && (r.left < 0 || r.right > window.innerWidth);
    }).map((e) => e.id || e.name));
  assert.deepEqual(outside, []);
  await RunAndTakeCsv(page);
  const chart = await page.$eval("#chart-carriers", (e) => e.getBoundingClientRect().width);
  assert.ok(chart >= 300 && chart <= 360, `chart width ${chart}`);
  await page.browserContext().close();
});
