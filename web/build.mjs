// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the page into a site folder (default ../build-web/site): the
// English texts taken from the window's translation file (only those the
// page uses), the scripts bundled with esbuild, the model's .js and .wasm
// from the WebAssembly build.
//
//   node build.mjs [--model DIR] [--out DIR]
import { build } from "esbuild";
import { copyFile, mkdir, readFile, readdir, writeFile } from "node:fs/promises";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, "..");

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? resolve(process.argv[i + 1]) : fallback;
}
const modelDir = option("--model", join(root, "build-web", "bin"));
const out = option("--out", join(root, "build-web", "site"));

function decodeXml(text) {
  return text.replace(/&(lt|gt|amp|quot|apos|#(\d+)|#x([0-9a-fA-F]+));/g, (m, name, dec, hex) => {
    if (dec) return String.fromCodePoint(Number(dec));
    if (hex) return String.fromCodePoint(parseInt(hex, 16));
    return { lt: "<", gt: ">", amp: "&", quot: '"', apos: "'" }[name];
  });
}

// Every finished translation of the .ts file: Japanese source -> English.
export function readTranslations(ts) {
  const texts = new Map();
  for (const m of ts.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(m[1]);
    const translation = /<translation(?: type="([a-z]+)")?>([\s\S]*?)<\/translation>/.exec(m[1]);
    if (!source || !translation || translation[1]) continue;
    const key = decodeXml(source[1]);
    const english = decodeXml(translation[2]);
    if (!texts.has(key)) texts.set(key, english);
    // A menu's text also without its accelerator: "開く(&O)" as "開く",
    // "&Open" as "Open".
    const plain = key.replace(/\(&[^)]\)/, "");
    if (plain !== key && !texts.has(plain)) texts.set(plain, english.replace(/&(?!&)/, ""));
  }
  return texts;
}

// The texts the page shows: data-tr="..." in the HTML, tr("...") and
// N_("...") in the scripts.
async function usedTexts() {
  const used = new Set();
  const html = await readFile(join(here, "src", "index.html"), "utf8");
  for (const m of html.matchAll(/data-tr(?:-[a-z]+)?="([^"]*)"/g)) used.add(decodeXml(m[1]));
  for (const file of await readdir(join(here, "src"))) {
    if (!file.endsWith(".js")) continue;
    const js = await readFile(join(here, "src", file), "utf8");
    for (const m of js.matchAll(/\b(?:tr|N_)\("((?:[^"\\]|\\.)*)"/g)) used.add(JSON.parse(`"${m[1]}"`));
  }
  return used;
}

async function main() {
  const ts = await readFile(join(root, "translations", "duvadovudiva_en.ts"), "utf8");
  const all = readTranslations(ts);
  const english = {};
  const missing = [];
  for (const text of [...(await usedTexts())].sort()) {
    if (all.has(text)) english[text] = all.get(text);
    else missing.push(text);
  }
  if (missing.length)
    console.warn(`no English in the translation file (shown in Japanese):\n  ${missing.join("\n  ")}`);
  await mkdir(join(here, "gen"), { recursive: true });
  await writeFile(join(here, "gen", "texts_en.json"), JSON.stringify(english, null, 1) + "\n");

  await mkdir(out, { recursive: true });
  const common = { bundle: true, minify: true, target: "chrome100", logLevel: "warning" };
  await build({ ...common, entryPoints: [join(here, "src", "main.js")], format: "esm",
    outfile: join(out, "main.js") });
  await build({ ...common, entryPoints: [join(here, "src", "worker.js")], format: "iife",
    outfile: join(out, "worker.js") });
  await build({ ...common, entryPoints: [join(here, "src", "style.css")],
    outfile: join(out, "style.css") });
  await copyFile(join(here, "src", "index.html"), join(out, "index.html"));
  await copyFile(join(here, "src", "boot.js"), join(out, "boot.js"));
  for (const f of ["duva_model.js", "duva_model.wasm"]) await copyFile(join(modelDir, f), join(out, f));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main();
