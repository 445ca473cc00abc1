// SPDX-License-Identifier: GPL-3.0-or-later
// A chart as a figure: saved as PNG, SVG or PDF, copied to the clipboard as
// an image, printed (with a preview); printed to a file, it is saved as
// every file is. The save dialog offers the last chosen
// name and file type again.
#pragma once

#include <QCoreApplication>
#include <QString>

class ChartWidget;
class QPrinter;
class QWidget;

class FigureExport {
    Q_DECLARE_TR_FUNCTIONS(FigureExport)

  public:
    // Asks for a file and writes the chart there; errors are thrown as
    // ExportError (the caller's error display shows them).
    void Save(QWidget* parent, const ChartWidget& chart);
    static void Copy(const ChartWidget& chart);
    // Through the print dialog, or its preview.
    static void Print(QWidget* parent, const ChartWidget& chart, bool preview);
    // Draws the chart for `printer`. Printed to a PDF file, the pages are
    // drawn into memory and saved as every file is (SaveFileBytes: a failure
    // throws ExportError and leaves an earlier file as it was). False when
    // the printer cannot be drawn on.
    static bool PaintForPrinter(const ChartWidget& chart, QPrinter* printer);

  private:
    // The chart in gray, as the printer's PDF output would draw it, into
    // `bytes`; false when the pages could not be drawn whole.
    static bool PaintGrayForPrinter(const ChartWidget& chart, const QPrinter* printer,
                                    QByteArray* bytes);
    QString fileName_;
    int filterIndex_ = 1;
};
