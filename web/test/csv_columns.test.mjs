// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's reading of the batch tool's csv (no browser): blocks cut
// anywhere, comments, the tool's words for infinities and NaN, and a long
// run read in part (some columns on every row, all of them on every
// stride-th row and the last).
import assert from "node:assert/strict";
import { test } from "node:test";
import { CsvColumns } from "../src/csv_columns.js";

const kCsv = [
  "# a comment",
  "T(K),1000/T(1/K),n(cm^-3),EF(eV),R_H(cm^3/C)",
  "10,100,1E16,0.5,-INF",
  "20,50,2.5E-3,0.25,NAN",
  "30,33.3333333333333,0,-0.125,INF",
  "40,25,1e+300,1,-7",
  "50,20,3,2,8",
  "",
].join("\n");

// The csv handed over in blocks of `size` bytes.
function Read(columns, size) {
  const bytes = new TextEncoder().encode(kCsv);
  for (let i = 0; i < bytes.length; i += size) columns.Add(bytes.slice(i, i + size));
  return columns.Finish();
}

test("csv columns: every column of every row, whatever the blocks", () => {
  for (const size of [1, 7, 1 << 16]) {
    const table = Read(new CsvColumns(), size);
    assert.deepEqual(table.titles, ["T(K)", "1000/T(1/K)", "n(cm^-3)", "EF(eV)", "R_H(cm^3/C)"]);
    assert.equal(table.rows, 5);
    assert.deepEqual([...table.values["n(cm^-3)"]], [1e16, 2.5e-3, 0, 1e300, 3]);
    assert.deepEqual([...table.values["R_H(cm^3/C)"]], [-Infinity, NaN, Infinity, -7, 8]);
    assert.deepEqual([...table.sample.values["EF(eV)"]], [0.5, 0.25, -0.125, 1, 2]);
  }
});

test("csv columns: some columns on every row, the rest on every second row and the last", () => {
  const table = Read(new CsvColumns(["EF(eV)"], 2), 5);
  // The first column is always read (the run's progress).
  assert.deepEqual(Object.keys(table.values), ["T(K)", "EF(eV)"]);
  assert.deepEqual([...table.values["EF(eV)"]], [0.5, 0.25, -0.125, 1, 2]);
  assert.equal(table.sample.rows, 3);
  assert.deepEqual([...table.sample.values["T(K)"]], [10, 30, 50]);
  assert.deepEqual([...table.sample.values["R_H(cm^3/C)"]], [-Infinity, Infinity, 8]);
  // With the last row off the stride, it joins the sample.
  const odd = Read(new CsvColumns(["R_H(cm^3/C)"], 3), 64);
  assert.deepEqual([...odd.values["R_H(cm^3/C)"]], [-Infinity, NaN, Infinity, -7, 8]);
  assert.deepEqual([...odd.sample.values["1000/T(1/K)"]], [100, 25, 20]);
});
