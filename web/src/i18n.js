// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: Japanese as written, English from the window's
// translation file (converted at build time into gen/texts_en.json, only the
// texts the page uses). Chosen by ?lang=, else by what was chosen last
// (localStorage), else Japanese.
import english from "../gen/texts_en.json";

const kStorageKey = "duvadovudiva.lang";
let current = "ja";

export function Language() {
  return current;
}

// The language asked for by `params` or remembered; "ja" or "en".
export function InitialLanguage(params) {
  const asked = params.get("lang");
  if (asked === "ja" || asked === "en") return asked;
  try {
    const kept = localStorage.getItem(kStorageKey);
    if (kept === "ja" || kept === "en") return kept;
  } catch {
    // Storage may be refused (private windows, file pages): Japanese.
  }
  return "ja";
}

// Marks a text for the translation table without translating it here.
export function N_(japanese) {
  return japanese;
}

// `japanese` in the current language.
export function tr(japanese) {
  return current === "en" && english[japanese] !== undefined ? english[japanese] : japanese;
}

// "%1 ... %2" with the values put in.
export function Fill(text, ...values) {
  return text.replace(/%(\d)/g, (m, i) => (values[i - 1] !== undefined ? String(values[i - 1]) : m));
}

// Sets the language, remembers it and rewrites every marked text.
export function UseLanguage(lang, root = document) {
  current = lang === "en" ? "en" : "ja";
  try {
    localStorage.setItem(kStorageKey, current);
  } catch {
    // Not remembered; the URL still says it.
  }
  document.documentElement.lang = current;
  for (const el of root.querySelectorAll("[data-tr]")) el.textContent = tr(el.dataset.tr);
  for (const el of root.querySelectorAll("[data-tr-title]")) el.title = tr(el.dataset.trTitle);
}
