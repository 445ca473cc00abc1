// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the batch tool's csv table as it arrives in blocks, into one
// Float64Array per column (for the charts and the report table). Lines
// starting with "#" are comments; the first other line is the header. The
// numbers are read as written ("1E16", "INF", "-INF", "NAN").

const decoder = new TextDecoder();

function Cell(text) {
  if (text === "INF") return Infinity;
  if (text === "-INF") return -Infinity;
  if (text === "NAN") return NaN;
  return Number(text);
}

export class CsvColumns {
  constructor() {
    this.titles = null;
    this.values = [];
    this.rows = 0;
    this.rest = "";
  }

  // Takes a block of bytes; returns the first column's last value (the
  // temperature reached), NaN before the first row.
  Add(bytes) {
    const text = this.rest + decoder.decode(bytes, { stream: true });
    const lines = text.split("\n");
    this.rest = lines.pop();
    for (const line of lines) this.#Line(line);
    return this.rows ? this.values[0][this.rows - 1] : NaN;
  }

  // {titles, rows, values: {title: Float64Array}} of everything read.
  Finish() {
    if (this.rest) this.#Line(this.rest);
    this.rest = "";
    const values = {};
    (this.titles || []).forEach((t, i) => {
      values[t] = this.values[i].slice(0, this.rows);
    });
    return { titles: this.titles || [], rows: this.rows, values };
  }

  #Line(line) {
    if (!line || line.startsWith("#")) return;
    const cells = line.split(",");
    if (!this.titles) {
      this.titles = cells;
      this.values = cells.map(() => new Float64Array(1024));
      return;
    }
    if (this.rows === this.values[0].length) {
      this.values = this.values.map((a) => {
        const grown = new Float64Array(a.length * 2);
        grown.set(a);
        return grown;
      });
    }
    for (let c = 0; c < this.values.length; ++c) this.values[c][this.rows] = Cell(cells[c]);
    ++this.rows;
  }
}
