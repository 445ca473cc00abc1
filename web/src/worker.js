// SPDX-License-Identifier: GPL-3.0-or-later
// The page's computing thread: the model (WebAssembly) runs here, so the
// page never waits for it. Messages in:
//   {type: "catalogue"}                  -> {type: "catalogue", catalogue}
//   {type: "check", args, lang}          -> {type: "checked", outcome}
//   {type: "run", args, lang, start, end, step}
//                                        -> {type: "progress", fraction}...,
//                                           then {type: "done", outcome, csv, columns,
//                                           charts}: the report's columns and
//                                           the charts' data
//   {type: "text", args, lang}           -> {type: "text", outcome, text}: the
//                                           text result the window saves
//   {type: "open", bytes}                -> {type: "opened", head}: the inputs a
//                                           saved text result restores
//   {type: "preview", args, lang, id}    -> {type: "preview", id, charts}: the
//                                           charts' data of a coarse sweep, null
//                                           where the inputs give none
// A run is stopped by ending the worker (the page makes a new one).
import { ChartData, kMostPoints } from "./chart_data.js";
import { CsvColumns } from "./csv_columns.js";
import { kReportColumns } from "./report_table.js";

importScripts("duva_model.js");
const ready = self.DuvaModel();
let language = "";

async function Model(lang) {
  const model = await ready;
  if (lang && lang !== language) {
    model.setLanguage(lang);
    language = lang;
  }
  return model;
}

// The csv's blocks go into a Blob every kBlobBlock bytes (Blobs hold one
// another by reference), so the worker's memory holds only the last few.
const kBlobBlock = 2 << 20;

function Run(model, { args, start, end, step }) {
  let csv = new Blob([]);
  let chunks = [];
  let pending = 0;
  // The report's columns on every row, the charts' on about kMostPoints
  // of them (and the last).
  const expected = (end - start) / step + 1;
  const stride = Number.isFinite(expected) && expected > 0 ? Math.ceil(expected / (kMostPoints - 1)) : 1;
  const columns = new CsvColumns(kReportColumns, stride);
  let lastPost = 0;
  const outcome = model.sweep(args, "csv", (view) => {
    const copy = view.slice();
    chunks.push(copy);
    pending += copy.length;
    if (pending >= kBlobBlock) {
      csv = new Blob([csv, ...chunks]);
      chunks = [];
      pending = 0;
    }
    const t = columns.Add(copy);
    const now = performance.now();
    if (now - lastPost > 100 && Number.isFinite(t) && end !== start) {
      lastPost = now;
      self.postMessage({ type: "progress", fraction: Math.min(1, Math.max(0, (t - start) / (end - start))) });
    }
  });
  const table = columns.Finish();
  csv = new Blob([csv, ...chunks], { type: "text/csv" });
  // The page's thread gets the charts' data and the report's columns only:
  // less memory to take over there, whatever the run's length.
  const charts = ChartData(table.sample);
  const shown = { titles: table.titles, rows: table.rows, values: table.values };
  self.postMessage({ type: "done", outcome, csv, columns: shown, charts }, Object.values(table.values).map((a) => a.buffer));
}

// A coarse sweep for the charts only, about kPreviewPoints points (the
// inputs' own step where that is coarser); its failures are the preview's
// own (no message: the run reports them).
const kPreviewPoints = 200;
function Preview(model, { args, id }) {
  let charts = null;
  try {
    const initial = Object.fromEntries(model.catalogue().fields.map((f) => [f.option, f.initial]));
    const value = (option) => {
      const given = args.findLast((a) => a.startsWith(`${option}=`));
      return Number(given ? given.slice(option.length + 1) : initial[option]);
    };
    const [start, end, step] = ["--start", "--end", "--step"].map(value);
    if (Number.isFinite(start) && Number.isFinite(end) && end > start) {
      const coarse = Number(((end - start) / kPreviewPoints).toPrecision(3));
      const columns = new CsvColumns();
      const options = [...args.filter((a) => !a.startsWith("--step=")), `--step=${step > coarse ? step : coarse}`];
      const outcome = model.sweep(options, "csv", (view) => columns.Add(view.slice()));
      const table = columns.Finish();
      if (outcome.code === 0 && table.rows > 1) charts = ChartData(table);
    }
  } catch {
    charts = null;
  }
  self.postMessage({ type: "preview", id, charts });
}

self.onmessage = async ({ data }) => {
  try {
    const model = await Model(data.lang);
    if (data.type === "catalogue") self.postMessage({ type: "catalogue", catalogue: model.catalogue() });
    else if (data.type === "check") self.postMessage({ type: "checked", outcome: model.check(data.args) });
    else if (data.type === "run") Run(model, data);
    else if (data.type === "preview") Preview(model, data);
    else if (data.type === "open") self.postMessage({ type: "opened", head: model.readTextResult(new Uint8Array(data.bytes)) });
    else if (data.type === "text") {
      const chunks = [];
      const outcome = model.sweep(data.args, "text", (view) => chunks.push(view.slice()));
      self.postMessage({ type: "text", outcome, text: new Blob(chunks, { type: "text/plain" }) });
    }
  } catch (e) {
    self.postMessage({ type: "failed", message: String(e && e.message ? e.message : e) });
  }
};
