// SPDX-License-Identifier: GPL-3.0-or-later
// Every input in the page's address, with the batch tool's option names
// (?material=ge&donor-density=1e15&...), so a setting is shared as a link.
// A link fills the form and runs only with run=1. An item the page cannot
// take (unknown, repeated, too long, a material or statistics it does not
// know) changes nothing and is named in a message.

import { N_ } from "./i18n.js";

const kLongest = 64; // characters of one value
const kMostItems = 64;

// Fills `form` from `params`; returns the problems as {text, values}.
export function ReadLink(params, form) {
  const names = form.Names();
  const seen = new Set();
  const problems = [];
  let count = 0;
  for (const [name, value] of params) {
    if (++count > kMostItems) {
      problems.push({ text: N_("リンクの項目が多すぎます"), values: [] });
      break;
    }
    if (name === "lang" || name === "run") continue;
    if (!names.has(name)) problems.push({ text: N_("リンクの項目 %1 は使えません"), values: [name.slice(0, kLongest)] });
    else if (seen.has(name)) problems.push({ text: N_("リンクの項目 %1 が 2 回以上あります"), values: [name] });
    else if (value.length > kLongest) problems.push({ text: N_("リンクの項目 %1 の値が長すぎます"), values: [name] });
    else if (!form.Set(name, value)) problems.push({ text: N_("リンクの項目 %1 の値 %2 は使えません"), values: [name, value] });
    seen.add(name);
  }
  return problems;
}

// The link's settings as the tool's options plus `extra`, for a preview
// before the form is made; null where ReadLink would refuse an item the
// tool might take (repeated, too long, too many). The tool refuses unknown
// names and values itself.
export function LinkArgs(params, extra) {
  const items = [...params].filter(([name]) => name !== "lang" && name !== "run");
  const names = new Set(items.map(([name]) => name));
  if (items.length > kMostItems || names.size !== items.length || items.some(([, v]) => v.length > kLongest)) return null;
  return [...items.map(([name, value]) => `--${name}=${value}`), ...extra];
}

// The page's address for the form's settings and `lang`.
export function WriteLink(form, lang) {
  const params = new URLSearchParams(form.Settings());
  if (lang !== "ja") params.set("lang", lang);
  return `${location.pathname}?${params}`;
}
