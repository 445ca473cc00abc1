// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the batch tool's csv table as it arrives in blocks, into one
// Float64Array per column (for the charts and the report table). Lines
// starting with "#" are comments; the first other line is the header. The
// numbers are read as written ("1E16", "INF", "-INF", "NAN").
//
// A long run need not be read whole: the columns named in `every` are read
// on every row, all columns only on every `stride`-th row and the last (the
// sample, which is all the charts draw).

const decoder = new TextDecoder();

function Cell(text) {
  if (text === "INF") return Infinity;
  if (text === "-INF") return -Infinity;
  if (text === "NAN") return NaN;
  return Number(text);
}

// Float64Arrays that double as rows come.
class Columns {
  constructor(count) {
    this.values = Array.from({ length: count }, () => new Float64Array(1024));
    this.rows = 0;
  }

  // Room for one more row; its index.
  Next() {
    if (this.rows === this.values[0]?.length)
      this.values = this.values.map((a) => {
        const grown = new Float64Array(a.length * 2);
        grown.set(a);
        return grown;
      });
    return this.rows++;
  }

  // {title: Float64Array} of the rows read, for `titles` in order.
  Take(titles) {
    return Object.fromEntries(titles.map((t, i) => [t, this.values[i].slice(0, this.rows)]));
  }
}

export class CsvColumns {
  // `every`: the titles read on every row (null: all of them); `stride`:
  // how many rows a sampled row stands for.
  constructor(every = null, stride = 1) {
    this.every = every;
    this.stride = Math.max(1, Math.floor(stride));
    this.titles = null;
    this.full = null;
    this.rest = "";
    this.last = null; // the last row's line, when it is not in the sample
  }

  // Takes a block of bytes; returns the first column's last value (the
  // temperature reached), NaN before the first row.
  Add(bytes) {
    const text = this.rest + decoder.decode(bytes, { stream: true });
    const lines = text.split("\n");
    this.rest = lines.pop();
    for (const line of lines) this.#Line(line);
    return this.full?.rows ? this.full.values[0][this.full.rows - 1] : NaN;
  }

  // {titles, rows, values: {title: Float64Array}, sample: {rows, values}}
  // of everything read: `values` holds the columns of `every`, `sample` all
  // columns of the sampled rows.
  Finish() {
    if (this.rest) this.#Line(this.rest);
    this.rest = "";
    if (this.last !== null) this.#Sample(this.last.split(","));
    this.last = null;
    const titles = this.titles ?? [];
    const every = this.titles ? this.kept.map((i) => titles[i]) : [];
    return {
      titles,
      rows: this.full?.rows ?? 0,
      values: this.titles ? this.full.Take(every) : {},
      sample: { rows: this.sample?.rows ?? 0, values: this.titles ? this.sample.Take(titles) : {} },
    };
  }

  #Line(line) {
    if (!line || line.startsWith("#")) return;
    if (!this.titles) {
      this.titles = line.split(",");
      // The first column (the temperature) is always read: progress.
      const wanted = this.every ?? this.titles;
      this.kept = this.titles.map((t, i) => i).filter((i) => i === 0 || wanted.includes(this.titles[i]));
      this.full = new Columns(this.kept.length);
      this.sample = new Columns(this.titles.length);
      return;
    }
    const row = this.full.Next();
    const sampled = row % this.stride === 0;
    if (sampled || this.kept.length === this.titles.length) {
      const cells = line.split(",");
      for (let k = 0; k < this.kept.length; ++k) this.full.values[k][row] = Cell(cells[this.kept[k]]);
      if (sampled) this.#Sample(cells);
      this.last = sampled ? null : line;
      return;
    }
    // Only the kept cells: up to the last of them, comma by comma.
    let from = 0;
    let column = 0;
    for (let k = 0; k < this.kept.length; ++k) {
      while (column < this.kept[k]) {
        from = line.indexOf(",", from) + 1;
        ++column;
      }
      const to = line.indexOf(",", from);
      this.full.values[k][row] = Cell(to < 0 ? line.slice(from) : line.slice(from, to));
    }
    this.last = line;
  }

  #Sample(cells) {
    const row = this.sample.Next();
    for (let c = 0; c < this.titles.length; ++c) this.sample.values[c][row] = Cell(cells[c]);
  }
}
