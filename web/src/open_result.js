// SPDX-License-Identifier: GPL-3.0-or-later
// 開く: what is wrong with a file that does not hold a saved text result's
// inputs, in the window's words. The model reads the file (the worker's
// "open"); this only words its answer.
import { Fill, tr } from "./i18n.js";

// The bytes of a file the model is given: more than its reader ever looks
// at (twelve reads of at most 64 KiB of white space and 1000 bytes of
// number each, and 512 bytes past an unprintable text), so a long file is
// not copied whole.
export const kOpenReadLimit = 1 << 20;

// Numbers a text result restores into the inputs.
const kRestoredFields = 11;

// The message for `head` (the model's readTextResult of the file `name`),
// or "" when it restores the inputs.
export function OpenProblem(name, head) {
  if (head.stop === "read-error") return tr("ファイルを開けません");
  if (head.count < kRestoredFields) {
    const position = head.count + 1;
    let reason;
    if (head.stop === "not-text")
      return Fill(tr("「%1」はテキストファイルではありません。\n計算結果を保存したテキストファイルを選んでください。"), name);
    if (head.stop === "unreadable") reason = Fill(tr("%1個目の数値の位置にある「%2」を数値として読めません。"), position, head.unreadable);
    else if (head.stop === "unprintable")
      reason = Fill(tr("%1個目の数値の位置に、文字として表示できないデータがあります（UTF-8 のテキストではないか、制御文字を含んでいます）。"), position);
    else if (head.stop === "long-space") reason = Fill(tr("%1個目の数値の前に空白や改行ばかりが長く続いています。"), position);
    else reason = tr("先頭に入力値の数値が11個必要です。");
    return Fill(tr("「%1」の形式が正しくありません。\n%2\n計算結果を保存したテキストファイルを選んでください。"), name, reason);
  }
  // The page runs only the materials it offers.
  if (!head.material) return Fill(tr("「%1」の材料番号 %2 は 1 (Si)、2 (Ge)、3 (GaAs) のどれでもありません。"), name, head.materialIndex);
  return "";
}
