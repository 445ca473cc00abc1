// SPDX-License-Identifier: GPL-3.0-or-later
// A chart as an SVG image, drawn from the uPlot chart as it is shown: the
// title, the plot's frame, the ticks and their labels as the chart placed
// them, the axis titles, every shown curve (broken where the chart breaks
// it) and the legend under the plot.

const kTitleBand = 28;
const kLegendRow = 18;
const kFont = 'font-family="sans-serif" font-size="12"';

function Escape(text) {
  return String(text).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

const Fixed = (v) => Math.round(v * 100) / 100;

// The curve of series `i` as path data in the plot area's pixels: null
// breaks the line, undefined (a point only another run has) is passed over.
function CurvePath(plot, i) {
  const xs = plot.data[0];
  const ys = plot.data[i];
  let d = "";
  let pen = false;
  for (let k = 0; k < xs.length; ++k) {
    const y = ys[k];
    if (y === undefined) continue;
    if (y === null) {
      pen = false;
      continue;
    }
    const px = plot.valToPos(xs[k], "x");
    const py = plot.valToPos(y, "y");
    if (!Number.isFinite(px) || !Number.isFinite(py)) {
      pen = false;
      continue;
    }
    d += `${pen ? "L" : "M"}${Fixed(px)} ${Fixed(py)}`;
    pen = true;
  }
  return d;
}

function Ticks(plot, axisIndex, scale) {
  const axis = plot.axes[axisIndex];
  const splits = axis._splits ?? [];
  const values = axis._values ?? [];
  const ticks = [];
  splits.forEach((v, k) => {
    const at = plot.valToPos(v, scale);
    if (Number.isFinite(at)) ticks.push({ at, text: values[k] ?? "" });
  });
  return ticks;
}

// `plot`: a uPlot chart; `title`: its title as shown. Returns the SVG text.
export function ChartSvg(plot, title) {
  const ratio = plot.pxRatio ?? globalThis.devicePixelRatio ?? 1;
  const left = plot.bbox.left / ratio;
  const top = plot.bbox.top / ratio + kTitleBand;
  const width = plot.bbox.width / ratio;
  const height = plot.bbox.height / ratio;
  const shown = plot.series.map((s, i) => ({ s, i })).filter(({ s, i }) => i > 0 && s.show !== false);
  const chartWidth = Math.max(plot.width, 320);
  const totalHeight = kTitleBand + plot.height + 8 + kLegendRow * shown.length;
  const out = [];
  out.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${chartWidth}" height="${totalHeight}" viewBox="0 0 ${chartWidth} ${totalHeight}">`);
  out.push(`<rect width="100%" height="100%" fill="#ffffff"/>`);
  out.push(`<text x="${chartWidth / 2}" y="19" text-anchor="middle" font-family="sans-serif" font-size="14" font-weight="bold">${Escape(title)}</text>`);
  out.push(`<defs><clipPath id="plot-area"><rect x="0" y="0" width="${Fixed(width)}" height="${Fixed(height)}"/></clipPath></defs>`);
  out.push(`<g transform="translate(${Fixed(left)} ${Fixed(top)})">`);
  for (const t of Ticks(plot, 0, "x")) {
    out.push(`<line x1="${Fixed(t.at)}" y1="${Fixed(height)}" x2="${Fixed(t.at)}" y2="${Fixed(height + 5)}" stroke="#000"/>`);
    out.push(`<text x="${Fixed(t.at)}" y="${Fixed(height + 18)}" text-anchor="middle" ${kFont}>${Escape(t.text)}</text>`);
  }
  for (const t of Ticks(plot, 1, "y")) {
    out.push(`<line x1="-5" y1="${Fixed(t.at)}" x2="0" y2="${Fixed(t.at)}" stroke="#000"/>`);
    out.push(`<line x1="0" y1="${Fixed(t.at)}" x2="${Fixed(width)}" y2="${Fixed(t.at)}" stroke="#e4e4e4"/>`);
    out.push(`<text x="-8" y="${Fixed(t.at + 4)}" text-anchor="end" ${kFont}>${Escape(t.text)}</text>`);
  }
  out.push(`<text x="${Fixed(width / 2)}" y="${Fixed(height + 36)}" text-anchor="middle" ${kFont}>${Escape(plot.axes[0].label ?? "")}</text>`);
  out.push(`<text transform="translate(${Fixed(14 - left)} ${Fixed(height / 2)}) rotate(-90)" text-anchor="middle" ${kFont}>${Escape(plot.axes[1].label ?? "")}</text>`);
  out.push(`<g clip-path="url(#plot-area)" fill="none">`);
  for (const { s, i } of shown) {
    const dash = s.dash ? ` stroke-dasharray="${s.dash.join(" ")}"` : "";
    const stroke = typeof s.stroke === "function" ? s.stroke(plot, i) : s.stroke;
    out.push(`<path d="${CurvePath(plot, i)}" stroke="${Escape(stroke)}" stroke-width="${s.width ?? 1}"${dash}/>`);
  }
  out.push(`</g>`);
  out.push(`<rect x="0" y="0" width="${Fixed(width)}" height="${Fixed(height)}" fill="none" stroke="#000"/>`);
  out.push(`</g>`);
  let y = kTitleBand + plot.height + 8 + kLegendRow / 2;
  for (const { s, i } of shown) {
    const dash = s.dash ? ` stroke-dasharray="${s.dash.join(" ")}"` : "";
    const stroke = typeof s.stroke === "function" ? s.stroke(plot, i) : s.stroke;
    out.push(`<line x1="12" y1="${y}" x2="40" y2="${y}" stroke="${Escape(stroke)}" stroke-width="2"${dash}/>`);
    out.push(`<text x="48" y="${y + 4}" ${kFont}>${Escape(s.label)}</text>`);
    y += kLegendRow;
  }
  out.push(`</svg>`);
  return out.join("\n") + "\n";
}
