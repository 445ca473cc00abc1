// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the form, the run in a worker with its progress and 中止, the
// charts with the runs kept under them, the report table, the downloads,
// 開く and the link that carries every input.
import { Charts } from "./charts.js";
import { InputForm, kColumns } from "./form.js";
import { Fill, InitialLanguage, Language, UseLanguage, tr } from "./i18n.js";
import { LinkArgs, ReadLink, WriteLink } from "./link.js";
import { OpenProblem, kOpenReadLimit } from "./open_result.js";
import { ReportTable } from "./report_table.js";

const $ = (id) => document.getElementById(id);

class Page {
  constructor(catalogue, worker, charts) {
    this.worker = worker;
    this.form = new InputForm($("inputs"), catalogue);
    this.charts = charts;
    this.report = new ReportTable($("report"));
    this.csv = null;
    this.running = false;
    this.previewId = 0;
    this.#ListenForPreview();
  }

  // `previewing`: the link's preview was asked for already (LinkArgs), as
  // preview 0.
  Start(params, previewing) {
    const problems = ReadLink(params, this.form);
    $("inputs").addEventListener("submit", (e) => {
      e.preventDefault();
      this.Run();
    });
    $("inputs").addEventListener("change", () => {
      this.#UpdateLink();
      this.#SchedulePreview();
    });
    $("stop").addEventListener("click", () => this.Stop());
    $("download-csv").addEventListener("click", () => this.DownloadCsv());
    $("download-text").addEventListener("click", () => this.DownloadText());
    $("download-png").addEventListener("click", () => this.DownloadPng());
    $("download-svg").addEventListener("click", () => this.DownloadSvg());
    $("clear-kept").addEventListener("click", () => this.ClearKept());
    $("open").addEventListener("click", () => $("open-file").click());
    $("open-file").addEventListener("change", () => {
      const file = $("open-file").files[0];
      $("open-file").value = "";
      if (file) this.OpenFile(file);
    });
    $("copy-link").addEventListener("click", () => this.CopyLink());
    $("language").addEventListener("click", () => this.SwitchLanguage());
    for (const tab of document.querySelectorAll('[role="tab"]'))
      tab.addEventListener("click", () => this.#SelectTab(tab));
    this.#UpdateLink();
    if (problems.length) {
      // The form holds what the link gave it that the page takes.
      this.#ShowLinkProblems(problems);
      this.Preview();
    } else if (params.get("run") === "1") this.Run();
    else if (!previewing) this.Preview();
  }

  // Until the first run, the charts show the inputs' curves through a few
  // hundred points, marked as a preview: nothing is kept or offered for
  // download, and 実行 computes every point as before.
  Preview() {
    clearTimeout(this.previewTimer);
    if (this.running || this.lastArgs) return;
    this.worker.postMessage({ type: "preview", args: this.form.Args(), lang: Language(), id: ++this.previewId });
  }

  SwitchLanguage() {
    UseLanguage(Language() === "ja" ? "en" : "ja");
    this.#LanguageButton();
    this.charts.Redraw();
    this.report.Titles();
    this.#UpdateLink();
  }

  // Checks, then runs the sweep; the message of a refused input goes
  // beside its field and nothing runs.
  async Run() {
    if (this.running) return;
    const args = this.form.Args();
    this.form.ShowMessage("", "");
    document.body.dataset.run = "checking";
    const checked = await this.#Ask({ type: "check", args, lang: Language() }, "checked");
    if (checked.outcome.code !== 0) {
      this.form.ShowMessage(checked.outcome.option, checked.outcome.message);
      document.body.dataset.run = "refused";
      return;
    }
    this.#Running(true);
    this.runArgs = args;
    this.runDescription = this.form.Settings().map(([n, v]) => `${n}=${v}`).join(", ");
    const start = Number(this.form.Input("start").value);
    const end = Number(this.form.Input("end").value);
    const step = Number(this.form.Input("step").value);
    this.worker.onmessage = ({ data }) => {
      if (data.type === "progress") $("progress").value = data.fraction;
      else if (data.type === "done") this.#Finished(data);
      else if (data.type === "failed") this.#Failed(data.message);
    };
    this.worker.postMessage({ type: "run", args, lang: Language(), start, end, step });
  }

  // 中止: the worker is ended with the run and a new one takes its place.
  Stop() {
    if (!this.running) return;
    this.worker.terminate();
    this.worker = NewWorker();
    this.#ListenForPreview();
    this.#Running(false);
    $("status").textContent = tr("中止しました");
    document.body.dataset.run = "stopped";
  }

  DownloadCsv() {
    if (this.csv) Download(this.csv, "duvadovudiva-sweep.csv");
  }

  // The text result of the last run's settings, as the window's 保存 writes
  // it (the worker runs the sweep once more in that format).
  async DownloadText() {
    const text = await this.TextResult();
    if (text) Download(text, "duvadovudiva.txt");
  }

  // The text result as a Blob; null (with the message shown) where there is
  // none.
  async TextResult() {
    if (!this.lastArgs || this.running) return null;
    const answer = await this.#Ask({ type: "text", args: this.lastArgs, lang: Language() }, "text");
    if (answer.outcome.code === 0) return answer.text;
    this.form.ShowMessage(answer.outcome.option, answer.outcome.message);
    return null;
  }

  // The charts on the page shown, as PNG images.
  DownloadPng() {
    const panel = document.querySelector('[role="tabpanel"]:not([hidden])');
    for (const canvas of panel.querySelectorAll("canvas")) {
      const name = canvas.closest(".chart").id.replace("chart-", "duvadovudiva-");
      canvas.toBlob((blob) => blob && Download(blob, `${name}.png`));
    }
  }

  // The charts on the page shown, as SVG images.
  DownloadSvg() {
    const panel = document.querySelector('[role="tabpanel"]:not([hidden])');
    for (const { name, svg } of this.charts.Svgs(panel)) Download(new Blob([svg], { type: "image/svg+xml" }), `${name}.svg`);
  }

  // 重ね表示を消去: the kept runs leave the charts.
  ClearKept() {
    this.charts.ClearKept();
    this.#ShowKept();
  }

  // 開く: the inputs a saved text result holds go into the form and the run
  // starts, as the window's 開く does; a file that is not a text result
  // gets a message and changes nothing.
  async OpenFile(file) {
    if (this.running) return;
    const bytes = await file.slice(0, kOpenReadLimit).arrayBuffer();
    const answer = await this.#Ask({ type: "open", bytes }, "opened");
    const problem = answer.head ? OpenProblem(file.name, answer.head) : answer.outcome.message;
    if (problem) {
      this.form.ShowMessage("", problem);
      document.body.dataset.open = "refused";
      return;
    }
    this.form.ShowMessage("", "");
    this.form.Restore(answer.head.material, answer.head.fields);
    this.#UpdateLink();
    document.body.dataset.open = "restored";
    await this.Run();
  }

  async CopyLink() {
    this.#UpdateLink();
    try {
      await navigator.clipboard.writeText(location.href);
      $("status").textContent = tr("リンクをコピーしました");
    } catch {
      $("status").textContent = location.href;
    }
  }

  #Finished({ outcome, csv, columns, charts }) {
    this.#Running(false);
    if (outcome.code !== 0) {
      this.form.ShowMessage(outcome.option, outcome.message);
      $("status").textContent = tr("計算が止まりました");
      document.body.dataset.run = "failed";
      return;
    }
    this.csv = csv;
    this.lastArgs = this.runArgs;
    for (const id of ["download-csv", "download-text", "download-png", "download-svg"]) $(id).disabled = false;
    // 前回の結果を残す: the run before this one stays on the charts.
    if ($("keep-runs").checked && this.lastDescription) this.charts.Keep(this.lastDescription);
    this.lastDescription = this.runDescription;
    $("preview-note").hidden = true;
    this.report.Show(columns);
    this.#ShowKept();
    $("status").textContent = tr("終了しました");
    // Done once the charts are drawn, in the tasks after this one.
    this.charts.Show(columns, charts).then(() => {
      if (!this.running) document.body.dataset.run = "done";
    });
  }

  #Failed(message) {
    this.#Running(false);
    this.form.ShowMessage("", message);
    $("status").textContent = tr("計算が止まりました");
    document.body.dataset.run = "failed";
  }

  #Running(running) {
    this.running = running;
    document.body.dataset.run = running ? "running" : "idle";
    $("run").disabled = running;
    $("stop").disabled = !running;
    $("open").disabled = running;
    $("progress").hidden = !running;
    $("progress").value = 0;
    $("status").textContent = running ? tr("処理中・・・") : "";
  }

  #ListenForPreview() {
    this.worker.addEventListener("message", ({ data }) => {
      if (data.type !== "preview" || data.id !== this.previewId || this.running || this.lastArgs) return;
      $("preview-note").hidden = !data.charts;
      this.charts.Show(null, data.charts ?? undefined);
    });
  }

  #SchedulePreview() {
    clearTimeout(this.previewTimer);
    if (!this.lastArgs) this.previewTimer = setTimeout(() => this.Preview(), 250);
  }

  #Ask(message, answer) {
    return new Promise((resolve) => {
      this.worker.onmessage = ({ data }) => {
        if (data.type === answer || data.type === "failed") resolve(data.type === answer ? data : { outcome: { code: 1, option: "", message: data.message } });
      };
      this.worker.postMessage(message);
    });
  }

  #UpdateLink() {
    history.replaceState(null, "", WriteLink(this.form, Language()));
  }

  #ShowLinkProblems(problems) {
    this.form.ShowMessage("", problems.map((p) => Fill(tr(p.text), ...p.values)).join("\n"));
  }

  // The kept runs' list, numbered as their curves are.
  #ShowKept() {
    $("kept-runs").replaceChildren(...this.charts.kept.map((k) => Object.assign(document.createElement("li"), { textContent: k.description })));
    $("clear-kept").disabled = this.charts.kept.length === 0;
  }

  #SelectTab(tab) {
    for (const t of document.querySelectorAll('[role="tab"]')) {
      const selected = t === tab;
      t.setAttribute("aria-selected", String(selected));
      $(t.getAttribute("aria-controls")).hidden = !selected;
    }
    this.charts.Resize();
    if (tab.id === "tab-report") this.report.Render();
  }

  #LanguageButton() {
    const button = $("language");
    button.textContent = Language() === "ja" ? "English" : "日本語";
    button.lang = Language() === "ja" ? "en" : "ja";
  }
}

function Download(blob, name) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

function NewWorker() {
  return new Worker("worker.js");
}

async function Main() {
  const params = new URLSearchParams(location.search);
  UseLanguage(InitialLanguage(params));
  const worker = window.duvaWorker ?? NewWorker(); // boot.js started it
  delete window.duvaWorker;
  // The (empty) charts first, while the worker compiles the model; then the
  // link's preview, asked for with the inputs' catalogue.
  const charts = new Charts();
  charts.Show(null);
  let page = null;
  const linkArgs = params.get("run") === "1" ? null : LinkArgs(params, [kColumns]);
  const previewing = linkArgs !== null;
  if (previewing) {
    worker.addEventListener("message", ({ data }) => {
      if (page || data.type !== "preview" || !data.charts) return;
      $("preview-note").hidden = false;
      charts.Show(null, data.charts);
    });
    worker.postMessage({ type: "preview", args: linkArgs, lang: Language(), id: 0 });
  }
  const catalogue = await new Promise((resolve, reject) => {
    worker.addEventListener("message", ({ data }) => {
      if (data.type === "catalogue") resolve(data.catalogue);
      else if (data.type === "failed") reject(new Error(data.message));
    });
    worker.onerror = (e) => reject(e);
    worker.postMessage({ type: "catalogue", lang: Language() });
  });
  page = new Page(catalogue, worker, charts);
  page.Start(params, previewing);
  window.duvaPage = page; // for the tests that drive the page
  UseLanguage(Language());
  $("language").textContent = Language() === "ja" ? "English" : "日本語";
  document.body.dataset.ready = "1";
}

Main().catch((e) => {
  document.body.dataset.ready = "failed";
  const p = document.getElementById("form-message");
  p.textContent = String(e && e.message ? e.message : e);
  p.hidden = false;
});
