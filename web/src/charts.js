// SPDX-License-Identifier: GPL-3.0-or-later
// The charts of the window, drawn with uPlot from the columns of a run:
// carrier densities, Fermi level with the band edges, band gap (against
// 1000/T, as the window draws them), and on the conduction page resistivity
// with |R_H| (against 1000/T) and the mobilities (against T). Drag zooms,
// the wheel zooms about the pointer, a double click shows everything; the
// legend reads the values under the pointer. Up to kMostKept kept runs are
// drawn under the current one, paler, their curves numbered as the list of
// kept runs numbers them.
import uPlot from "uplot";
import { ChartSvg } from "./chart_svg.js";
import { N_, tr } from "./i18n.js";

const kInverse = "1000/T (K)";
const kMostPoints = 20000;
export const kMostKept = 5;

// Each chart: its x column, y scale, axis title and curves (a column, or a
// function of the columns, with its legend text and colour).
const kDesigns = [
  {
    id: "chart-carriers", title: N_("半導体の温度依存性"), x: "1000/T(1/K)", log: true,
    yTitle: "n(T) & p(T) (cm^-3)",
    curves: [
      { label: N_("n(T) 電子濃度"), column: "n(cm^-3)", stroke: "#e00000" },
      { label: N_("p(T) 正孔濃度"), column: "p(cm^-3)", stroke: "#008000" },
      { label: N_("ni(T) 真性濃度"), column: "ni(cm^-3)", stroke: "#7030a0", dash: [6, 4] },
      { label: N_("Nd+(T) イオン化ドナー"), column: "Nd+(cm^-3)", stroke: "#0060c0", dash: [2, 3] },
      { label: N_("Na-(T) イオン化アクセプタ"), column: "Na-(cm^-3)", stroke: "#c06000", dash: [2, 3] },
    ],
  },
  {
    id: "chart-fermi", title: N_("フェルミ準位の温度依存性"), x: "1000/T(1/K)", log: false,
    yTitle: N_("フェルミ準位（eV）"),
    curves: [
      { label: N_("EF フェルミ準位"), column: "EF(eV)", stroke: "#e00000" },
      { label: N_("Ec 伝導帯の下端"), column: "Ec(eV)", stroke: "#404040" },
      { label: N_("Ev 価電子帯の上端"), value: () => 0, stroke: "#404040" },
      { label: N_("Ed ドナー準位"), column: "Ed(eV)", stroke: "#0060c0", dash: [6, 4] },
      { label: N_("Ea アクセプタ準位"), column: "Ea(eV)", stroke: "#c06000", dash: [6, 4] },
      { label: N_("Ei 真性フェルミ準位"), column: "Ei(eV)", stroke: "#7030a0", dash: [2, 3] },
    ],
  },
  {
    id: "chart-gap", title: N_("バンドギャップの温度依存性"), x: "1000/T(1/K)", log: false,
    yTitle: N_("バンドギャップ（eV)"),
    curves: [{ label: N_("Eg(T) バンドギャップ"), column: "Eg(eV)", stroke: "#e00000" }],
  },
  {
    id: "chart-resistivity", title: N_("抵抗率とホール係数の温度依存性"), x: "1000/T(1/K)", log: true,
    yTitle: N_("抵抗率 (Ω cm)"),
    curves: [
      { label: N_("ρ 抵抗率"), column: "rho(Ohm cm)", stroke: "#e00000" },
      { label: N_("|R_H|  R_H > 0 (正孔が優勢)"), column: "R_H(cm^3/C)", sign: 1, stroke: "#008000" },
      { label: N_("|R_H|  R_H < 0 (電子が優勢)"), column: "R_H(cm^3/C)", sign: -1, stroke: "#0060c0" },
    ],
  },
  {
    id: "chart-mobility", title: N_("移動度の温度依存性"), x: "T(K)", log: true,
    yTitle: N_("電子の移動度 (cm^2/(V s))"),
    curves: [
      { label: N_("μn 電子の移動度"), column: "mu_n(cm^2/Vs)", stroke: "#e00000" },
      { label: N_("μp 正孔の移動度"), column: "mu_p(cm^2/Vs)", stroke: "#008000" },
    ],
  },
];

// The curve's values at the rows, in `order`; null where a log axis cannot
// show them or the run has no such column.
function CurveValues(curve, table, order, log) {
  const column = curve.column ? table.values[curve.column] : null;
  const out = new Array(order.length);
  for (let i = 0; i < order.length; ++i) {
    const r = order[i];
    let v = column ? column[r] : curve.value ? curve.value(r) : NaN;
    if (curve.sign) v = Math.sign(v) === curve.sign ? Math.abs(v) : NaN;
    out[i] = Number.isFinite(v) && (!log || v > 0) ? v : null;
  }
  return out;
}

// A log axis from the decade under the smallest value to the one above the
// largest, at most kDecades decades (a density of 1e-110 cm^-3 says nothing).
const kDecades = 40;
function LogRange(u, min, max) {
  if (!(min > 0) || !(max > 0) || !Number.isFinite(min) || !Number.isFinite(max)) return [1, 10];
  const hi = Math.ceil(Math.log10(max));
  const lo = Math.max(Math.floor(Math.log10(min)), hi - kDecades);
  return [10 ** lo, 10 ** (lo === hi ? hi + 1 : hi)];
}

// Whole decades, at most about eight of them labelled.
function LogSplits(u, axis, min, max) {
  const lo = Math.ceil(Math.log10(min));
  const hi = Math.floor(Math.log10(max));
  if (!Number.isFinite(lo) || !Number.isFinite(hi) || hi < lo) return [min, max];
  const step = Math.max(1, Math.ceil((hi - lo) / 8));
  const splits = [];
  for (let e = lo; e <= hi; e += step) splits.push(10 ** e);
  return splits;
}

function Readout(u, v) {
  return v == null ? "—" : Math.abs(v) >= 1e4 || (v !== 0 && Math.abs(v) < 1e-3) ? v.toExponential(4) : v.toPrecision(5);
}

// Wheel: zoom the x range about the pointer.
function WheelZoom() {
  return {
    hooks: {
      ready(u) {
        u.over.addEventListener("wheel", (e) => {
          e.preventDefault();
          const { min, max } = u.scales.x;
          if (min == null) return;
          const at = u.posToVal(e.offsetX, "x");
          const f = e.deltaY < 0 ? 0.8 : 1.25;
          u.setScale("x", { min: at - (at - min) * f, max: at + (max - at) * f });
        }, { passive: false });
      },
    },
  };
}

// The chart's data for one run: x ascending, then each curve, through at
// most kMostPoints of the run's points.
function RunData(design, table) {
  const xs = table.values[design.x] ?? new Float64Array(0);
  // uPlot wants x ascending: 1000/T falls as T rises. A long run is drawn
  // through every k-th point (and its last), at most kMostPoints: the
  // curves are smooth in T, and the page stays responsive.
  const stride = Math.max(1, Math.ceil(table.rows / kMostPoints));
  const order = [];
  for (let i = 0; i < table.rows; i += stride) order.push(i);
  if (table.rows && order[order.length - 1] !== table.rows - 1) order.push(table.rows - 1);
  if (xs.length > 1 && xs[0] > xs[xs.length - 1]) order.reverse();
  const data = [order.map((r) => xs[r])];
  for (const c of design.curves) data.push(CurveValues(c, table, order, design.log));
  return data;
}

// "#e00000" at the given opacity, for a kept run's curves.
function Pale(stroke, opacity) {
  return `${stroke}${Math.round(opacity * 255).toString(16).padStart(2, "0")}`;
}

export class Charts {
  constructor() {
    this.plots = new Map();
    this.table = null;
    this.kept = [];
    this.observer = new ResizeObserver(() => this.Resize());
  }

  // Keeps the current run (its charts' data) to draw under the next run
  // shown; the oldest goes once kMostKept are kept. False without a run.
  Keep(description) {
    if (!this.table || !this.table.rows) return false;
    const data = new Map(kDesigns.map((d) => [d.id, RunData(d, this.table)]));
    this.kept.push({ description, data });
    if (this.kept.length > kMostKept) this.kept.shift();
    return true;
  }

  ClearKept() {
    this.kept = [];
    this.Redraw();
  }

  // The charts on the page shown, as {name, svg} (name without extension).
  Svgs(panel) {
    const out = [];
    for (const el of panel.querySelectorAll(".chart")) {
      const plot = this.plots.get(el.id);
      const design = kDesigns.find((d) => d.id === el.id);
      if (plot && design) out.push({ name: el.id.replace("chart-", "duvadovudiva-"), svg: ChartSvg(plot, tr(design.title)) });
    }
    return out;
  }

  // Draws `table` ({titles, rows, values}), or empty charts without one:
  // the charts on the page shown now, the others when their page is shown.
  Show(table) {
    this.table = table;
    this.drawn = new Set();
    this.DrawShown();
  }

  DrawShown() {
    for (const design of kDesigns) {
      const el = document.getElementById(design.id);
      if (!this.drawn.has(design.id) && !el.closest("[hidden]")) {
        this.#Draw(design);
        this.drawn.add(design.id);
      }
    }
  }

  Redraw() {
    this.Show(this.table);
  }

  Resize() {
    this.DrawShown();
    for (const [id, plot] of this.plots) {
      const el = document.getElementById(id);
      if (el.clientWidth > 0) plot.setSize(this.#Size(el));
    }
  }

  #Size(el) {
    const width = Math.max(240, el.clientWidth);
    return { width, height: Math.round(Math.min(420, Math.max(240, width * 0.7))) };
  }

  #Draw(design) {
    const el = document.getElementById(design.id);
    this.plots.get(design.id)?.destroy();
    const table = this.table ?? { rows: 0, values: {} };
    let data = RunData(design, table);
    const curveSeries = (c, label, stroke, width) => ({ label, stroke, dash: c.dash, width, value: Readout, spanGaps: false });
    const series = design.curves.map((c) => curveSeries(c, tr(c.label), c.stroke, 1.5));
    if (this.kept.length) {
      // One x for all runs: a run's curve passes over the others' points.
      data = uPlot.join([data, ...this.kept.map((k) => k.data.get(design.id))]);
      this.kept.forEach((k, i) => {
        for (const c of design.curves) series.push(curveSeries(c, `${tr(c.label)} (${i + 1})`, Pale(c.stroke, 0.45), 1));
      });
    }
    const opts = {
      title: tr(design.title),
      ...this.#Size(el),
      scales: { x: { time: false }, y: design.log ? { distr: 3, range: LogRange } : {} },
      axes: [
        { label: design.x === "T(K)" ? "T (K)" : kInverse },
        {
          label: tr(design.yTitle),
          size: 70,
          splits: design.log ? LogSplits : undefined,
          values: design.log ? (u, v) => v.map((x) => (x == null ? "" : x.toExponential(0))) : undefined,
        },
      ],
      series: [
        { label: design.x === "T(K)" ? "T (K)" : "1000/T", value: Readout },
        ...series,
      ],
      cursor: { drag: { x: true, y: true, uni: 20 } },
      plugins: [WheelZoom()],
    };
    const plot = new uPlot(opts, data, el);
    el.addEventListener("dblclick", () => plot.setData(plot.data, true));
    this.plots.set(design.id, plot);
    this.observer.observe(el);
  }
}
