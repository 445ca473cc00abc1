// SPDX-License-Identifier: GPL-3.0-or-later
// What the charts draw of a run, without the page: each chart's design (its
// x column, log or linear y, curves) and its data, taken from the run's
// columns through at most kMostPoints points. The worker prepares the data
// as the run ends, so the page's thread only draws.
import { N_ } from "./i18n.js";

export const kMostPoints = 2000;

// Each chart: its x column, y scale, axis title and curves (a column, or a
// function of the columns, with its legend text and colour).
export const kDesigns = [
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

// The chart's data for one run: x ascending, then each curve, through at
// most kMostPoints of the run's points.
export function RunData(design, table) {
  const xs = table.values[design.x] ?? new Float64Array(0);
  // uPlot wants x ascending: 1000/T falls as T rises. A long run is drawn
  // through every k-th point (and its last), at most kMostPoints: the
  // curves are smooth in T, a few points to a pixel, and drawing them
  // stays well inside a frame.
  const stride = Math.max(1, Math.ceil(table.rows / kMostPoints));
  const order = [];
  for (let i = 0; i < table.rows; i += stride) order.push(i);
  if (table.rows && order[order.length - 1] !== table.rows - 1) order.push(table.rows - 1);
  if (xs.length > 1 && xs[0] > xs[xs.length - 1]) order.reverse();
  const data = [order.map((r) => xs[r])];
  for (const c of design.curves) data.push(CurveValues(c, table, order, design.log));
  return data;
}

// {chart id: data} for every chart, from a run's columns ({rows, values}).
export function ChartData(table) {
  return Object.fromEntries(kDesigns.map((d) => [d.id, RunData(d, table)]));
}
