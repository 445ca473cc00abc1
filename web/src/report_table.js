// SPDX-License-Identifier: GPL-3.0-or-later
// The report table of a run: the window's report columns (temperature, n,
// p, Fermi level, band gap), one row per point, each number written as the
// tool writes it. Only the rows in view are in the document (a few dozen
// row elements, reused), so a run of 10^6 points scrolls as smoothly as one
// of ten: a spacer as tall as the table gives the scroll bar its length.
import { N_, tr } from "./i18n.js";

const kColumns = [
  { column: "T(K)", title: N_("温度Ｔ(K)") },
  { column: "n(cm^-3)", title: N_("電子濃度n(cm^-3)") },
  { column: "p(cm^-3)", title: N_("正孔濃度p(cm^-3)") },
  { column: "EF(eV)", title: N_("フェルミ準位(eV)") },
  { column: "Eg(eV)", title: N_("バンドギャップ(eV)") },
];
// The columns the table shows, by their titles in the csv.
export const kReportColumns = kColumns.map((c) => c.column);
export const kRowHeight = 22; // CSS pixels
// Browsers cap an element's height (Firefox near 1.8e7 px): a taller table
// scrolls through a spacer of this height, each pixel standing for more.
const kMostSpacer = 1.5e7;

// A number as the tool's FormatGeneral writes it: 15 significant digits,
// trailing zeros dropped, plain from 10^-4 to below 10^15, else "dE±x"
// ("1.5E16", "2E-5"); 0, NAN, INF, -INF.
export function FormatGeneral(v) {
  if (v === 0) return "0";
  if (Number.isNaN(v)) return "NAN";
  if (!Number.isFinite(v)) return v < 0 ? "-INF" : "INF";
  const sign = v < 0 ? "-" : "";
  const [mantissa, exp] = Math.abs(v).toExponential(14).split("e");
  let digits = mantissa.replace(".", "").replace(/0+$/, "");
  if (!digits) digits = "0";
  const e = Number(exp) + 1; // v = 0.d1d2... x 10^e
  if (e >= -3 && e <= 15) {
    if (e <= 0) return `${sign}0.${"0".repeat(-e)}${digits}`;
    const whole = digits.slice(0, e).padEnd(e, "0");
    const fraction = digits.slice(e);
    return `${sign}${whole}${fraction ? `.${fraction}` : ""}`;
  }
  return `${sign}${digits[0]}${digits.length > 1 ? `.${digits.slice(1)}` : ""}E${e - 1}`;
}

export class ReportTable {
  // `root`: an element to fill (the table's head and its scrolling body).
  constructor(root) {
    this.root = root;
    this.table = { rows: 0, values: {} };
    root.setAttribute("role", "table");
    this.head = document.createElement("div");
    this.head.className = "report-row report-head";
    this.head.setAttribute("role", "row");
    this.viewport = document.createElement("div");
    this.viewport.className = "report-viewport";
    this.viewport.tabIndex = 0;
    this.spacer = document.createElement("div");
    this.spacer.className = "report-spacer";
    this.body = document.createElement("div");
    this.body.className = "report-body";
    this.body.setAttribute("role", "rowgroup");
    this.spacer.append(this.body);
    this.viewport.append(this.spacer);
    root.replaceChildren(this.head, this.viewport);
    this.pending = false;
    this.viewport.addEventListener("scroll", () => this.#Schedule(), { passive: true });
    new ResizeObserver(() => this.#Schedule()).observe(this.viewport);
    this.Titles();
  }

  // The column titles in the page's language.
  Titles() {
    this.head.replaceChildren(...kColumns.map((c) => Cell(tr(c.title), "columnheader")));
  }

  // Shows `table` ({rows, values}); the view goes back to the first row.
  Show(table) {
    this.table = table ?? { rows: 0, values: {} };
    this.root.setAttribute("aria-rowcount", String(this.table.rows + 1));
    this.spacer.style.height = `${Math.min(this.table.rows * kRowHeight, kMostSpacer)}px`;
    this.viewport.scrollTop = 0;
    this.Render();
  }

  // Fills the row elements for the rows in view.
  Render() {
    this.pending = false;
    const { rows, values } = this.table;
    const view = this.viewport.clientHeight;
    const full = rows * kRowHeight;
    const spacer = Math.min(full, kMostSpacer);
    const top = this.viewport.scrollTop;
    // Where the view's top stands in the whole table.
    const virtualTop = spacer > view ? (top * (full - view)) / (spacer - view) : top;
    const first = Math.max(0, Math.min(rows, Math.floor(virtualTop / kRowHeight)));
    const count = Math.min(rows - first, Math.ceil(view / kRowHeight) + 2);
    while (this.body.children.length < count) {
      const row = document.createElement("div");
      row.className = "report-row";
      row.setAttribute("role", "row");
      row.append(...kColumns.map(() => Cell("", "cell")));
      this.body.append(row);
    }
    while (this.body.children.length > count) this.body.lastChild.remove();
    this.body.style.transform = `translateY(${top - (virtualTop - first * kRowHeight)}px)`;
    const columns = kColumns.map((c) => values[c.column]);
    for (let k = 0; k < count; ++k) {
      const row = this.body.children[k];
      const r = first + k;
      row.setAttribute("aria-rowindex", String(r + 2));
      for (let c = 0; c < columns.length; ++c)
        row.children[c].textContent = columns[c] ? FormatGeneral(columns[c][r]) : "";
    }
  }

  #Schedule() {
    if (this.pending) return;
    this.pending = true;
    requestAnimationFrame(() => this.Render());
  }
}

function Cell(text, role) {
  const cell = document.createElement("div");
  cell.setAttribute("role", role);
  cell.textContent = text;
  return cell;
}
