// SPDX-License-Identifier: GPL-3.0-or-later
// Chart enlargement: the result pages over nearly the whole window, and back.
//
// There is no layout variable: the caption of Button7 tells which layout is
// on ("図を拡大" normal, "標準に戻す" enlarged). Both layouts are computed from
// the window's outer size W x H at the moment of the command:
//
//   enlarged  PageControl1  left 0,   W - 10 wide, H - 80 high (top kept)
//   normal    PageControl1  left 272, W - 290 wide (481 at least), H - 80 high
//   both      Chart1..3     PageControl1 width - 90 wide, its height - 25 high
//             StringGrid1   PageControl1 width - 3 wide, as high as its page
//
// so 771 x 498 gives 761 x 418 pages, 671 x 393 charts and a 758 wide grid
// when enlarged, 481 x 418, 391 x 393 and 478 when restored. Both layouts
// follow the window when it is resized afterwards (maximised for a
// projector, say); the normal one only once the window has been made larger
// than it was drawn, so a window never resized keeps the form's geometry.
// Button7 moves with the bottom-right corner by its anchor.
#pragma once

#include <QSize>

class TForm1;

class ChartEnlargement {
  public:
    explicit ChartEnlargement(TForm1& window);

    // The result pages over the window (the run buttons above them), and
    // back to the normal layout (the run spot showing what the run allows).
    void Enlarge();
    void Restore();
    // The enlarged layout is on (Button7 says "標準に戻す").
    bool Enlarged() const;
    // The window has been resized: the layout on follows it.
    void FollowWindow();

  private:
    QSize OuterSize() const;
    // The enlarged pages, charts and grid for the window's present size.
    void LayOutEnlargedPages();

    TForm1& window_;
};
