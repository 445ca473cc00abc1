// SPDX-License-Identifier: GPL-3.0-or-later
// The charts of the window, drawn with uPlot from the columns of a run:
// carrier densities, Fermi level with the band edges, band gap (against
// 1000/T, as the window draws them), and on the conduction page resistivity
// with |R_H| (against 1000/T) and the mobilities (against T). Drag zooms,
// the wheel zooms about the pointer, two fingers pinch and pan, a double
// click shows everything; the
// legend reads the values under the pointer. Up to kMostKept kept runs are
// drawn under the current one, paler, their curves numbered as the list of
// kept runs numbers them.
import uPlot from "uplot";
import { ChartSvg } from "./chart_svg.js";
import { ChartData, kDesigns } from "./chart_data.js";
import { tr } from "./i18n.js";

const kInverse = "1000/T (K)";
export const kMostKept = 5;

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

// Two fingers: the values under them stay under them as they move, so
// spreading them zooms in and moving them pans, on each axis along which
// they stand apart (a log axis in decades). One finger still scrolls the
// page up and down.
const kLeastSpread = 24; // CSS pixels between the fingers along an axis
function PinchZoom() {
  return {
    hooks: {
      ready(u) {
        const over = u.over;
        over.style.touchAction = "pan-y";
        let start = null;
        const points = (touches) => {
          const r = over.getBoundingClientRect();
          return [...touches].slice(0, 2).map((t) => ({ x: t.clientX - r.left, y: t.clientY - r.top }));
        };
        over.addEventListener("touchstart", (e) => {
          start = null;
          if (e.touches.length !== 2) return;
          e.preventDefault();
          const [a, b] = points(e.touches);
          start = {};
          for (const [key, pos] of [["x", "x"], ["y", "y"]]) {
            if (u.scales[key]?.min == null || Math.abs(a[pos] - b[pos]) < kLeastSpread) continue;
            start[key] = [u.posToVal(a[pos], key), u.posToVal(b[pos], key)];
          }
        }, { passive: false });
        over.addEventListener("touchmove", (e) => {
          if (!start || e.touches.length !== 2) return;
          e.preventDefault();
          const [a, b] = points(e.touches);
          const size = { x: over.clientWidth, y: over.clientHeight };
          for (const key of Object.keys(start)) {
            const range = PinchRange(start[key], [a[key], b[key]], size[key], key === "y", u.scales[key].distr === 3);
            if (range) u.setScale(key, range);
          }
        }, { passive: false });
        over.addEventListener("touchend", (e) => {
          if (e.touches.length < 2) start = null;
        });
      },
    },
  };
}

// The axis range that puts values v = [v1, v2] at positions p = [p1, p2]
// (pixels from the left, or from the top for y) along `size` pixels; null
// where the fingers have come too close.
function PinchRange(v, p, size, fromTop, log) {
  if (Math.abs(p[1] - p[0]) < kLeastSpread / 2) return null;
  const f = log ? Math.log10 : (x) => x;
  const [w1, w2] = v.map(f);
  // Fractions of the axis from its minimum.
  const [q1, q2] = p.map((x) => (fromTop ? size - x : x) / size);
  const span = (w2 - w1) / (q2 - q1);
  const min = w1 - q1 * span;
  const range = log ? { min: 10 ** min, max: 10 ** (min + span) } : { min, max: min + span };
  return Number.isFinite(range.min) && Number.isFinite(range.max) && range.max > range.min ? range : null;
}

// "#e00000" at the given opacity, for a kept run's curves.
function Pale(stroke, opacity) {
  return `${stroke}${Math.round(opacity * 255).toString(16).padStart(2, "0")}`;
}

export class Charts {
  constructor() {
    this.plots = new Map();
    this.table = null;
    this.data = ChartData({ rows: 0, values: {} });
    this.kept = [];
    this.observer = new ResizeObserver(() => this.Resize());
    this.generation = 0;
    this.drawing = Promise.resolve();
  }

  // Keeps the current run (its charts' data) to draw under the next run
  // shown; the oldest goes once kMostKept are kept. False without a run.
  Keep(description) {
    if (!this.table || !this.table.rows) return false;
    this.kept.push({ description, data: this.data });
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
  // `data`: the charts' data (ChartData) where the worker made it already.
  // Returns DrawShown's promise.
  Show(table, data = ChartData(table ?? { rows: 0, values: {} })) {
    this.table = table;
    this.data = data;
    this.drawn = new Set();
    ++this.generation;
    return this.DrawShown();
  }

  // Draws the charts on the page shown that are not drawn yet, each in a
  // task of its own after this one (a chart takes a good part of a frame
  // to draw); the promise (also in `drawing`) is kept once they are drawn.
  DrawShown() {
    const pending = kDesigns.filter((d) => !this.drawn.has(d.id) && !document.getElementById(d.id).closest("[hidden]"));
    for (const d of pending) this.drawn.add(d.id);
    const generation = this.generation;
    this.drawing = this.drawing.then(async () => {
      for (const design of pending) {
        await new Promise((resolve) => setTimeout(resolve, 0));
        if (generation !== this.generation) return;
        this.#Draw(design);
      }
    });
    return this.drawing;
  }

  Redraw() {
    return this.Show(this.table, this.data);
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
    let data = this.data[design.id];
    const curveSeries = (c, label, stroke, width) => ({ label, stroke, dash: c.dash, width, value: Readout, spanGaps: false });
    const series = design.curves.map((c) => curveSeries(c, tr(c.label), c.stroke, 1.5));
    if (this.kept.length) {
      // One x for all runs: a run's curve passes over the others' points.
      data = uPlot.join([data, ...this.kept.map((k) => k.data[design.id])]);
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
      plugins: [WheelZoom(), PinchZoom()],
    };
    const plot = new uPlot(opts, data, el);
    // For the benchmark: when the first curves were drawn.
    if (data[0].length && !performance.getEntriesByName("duva-first-chart").length) performance.mark("duva-first-chart");
    el.addEventListener("dblclick", () => plot.setData(plot.data, true));
    this.plots.set(design.id, plot);
    this.observer.observe(el);
  }
}
