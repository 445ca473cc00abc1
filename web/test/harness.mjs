// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: the built site served on 127.0.0.1 (as
// serve.mjs serves it) and Debian's Chromium, headless, driven by
// puppeteer-core. DUVA_SITE names the site folder (default
// ../build-web/site), CHROMIUM the browser (default /usr/bin/chromium).
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { Serve } from "../serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const kSite = resolve(process.env.DUVA_SITE ?? join(here, "..", "..", "build-web", "site"));

export async function Start() {
  const server = await Serve(kSite, 0);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    // A long run (the benchmark's 10^6 points) is waited for in one call.
    protocolTimeout: 900000,
    args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run"],
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    browser,
    // A fresh page (its own browser context: no remembered language) at
    // `query`, once the page has its inputs.
    async Open(query = "", viewport = { width: 1280, height: 900 }) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      const errors = [];
      page.on("pageerror", (e) => errors.push(String(e)));
      page.on("request", (r) => {
        if (!r.url().startsWith(origin) && !r.url().startsWith("blob:") && !r.url().startsWith("data:"))
          errors.push(`request outside the origin: ${r.url()}`);
      });
      await page.goto(`${origin}/index.html${query}`);
      await page.waitForSelector("body[data-ready]");
      page.errors = errors;
      return page;
    },
    async Stop() {
      await browser.close();
      await new Promise((r) => server.close(r));
    },
  };
}

// Clicks 実行 and waits until the run has ended; the csv's bytes, or null
// when the run made none.
export async function RunAndTakeCsv(page) {
  await page.$eval("body", (b) => delete b.dataset.run);
  await page.click("#run");
  // done, refused, failed or stopped
  await page.waitForFunction(() => /^(done|refused|failed|stopped)$/.test(document.body.dataset.run ?? ""),
    { timeout: 120000 });
  const bytes = await page.evaluate(async () => {
    const csv = window.duvaPage.csv;
    if (!csv) return null;
    const b = new Uint8Array(await csv.arrayBuffer());
    let s = "";
    for (let i = 0; i < b.length; i += 0x8000) s += String.fromCharCode(...b.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return bytes == null ? null : Buffer.from(bytes, "base64");
}
