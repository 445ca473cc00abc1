// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/figure_export.h"

#include "export/sheet_file.h"
#include "export/spreadsheet_export.h"
#include "mainwindow/save_target.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace {
enum FigureType { PngType = 1, SvgType = 2, PdfType = 3 };
// PNG figures are drawn at this multiple of the size on screen.
constexpr double kPngScale = 2.0;
} // namespace

void FigureExport::Save(QWidget* parent, const ChartWidget& chart) {
    const QString filter = tr("PNG画像(*.png)|*.png|SVG画像(*.svg)|*.svg|PDF文書(*.pdf)|*.pdf");
    const QString chosen = duva::ui::GetSaveFileName(parent, filter, filterIndex_, fileName_);
    if (chosen.isEmpty())
        return;
    QString ext;
    switch (filterIndex_) {
    case PngType:
        ext = QStringLiteral(".png");
        break;
    case SvgType:
        ext = QStringLiteral(".svg");
        break;
    case PdfType:
        ext = QStringLiteral(".pdf");
        break;
    default:
        return;
    }
    const QString target = WithExtension(chosen, ext);
    if (!ConfirmSaveTarget(parent, target))
        return;
    const QByteArray bytes = filterIndex_ == PngType   ? chart.ToPng(kPngScale)
                             : filterIndex_ == SvgType ? chart.ToSvg()
                                                       : chart.ToPdf();
    SaveFileBytes(target, bytes);
}

void FigureExport::Copy(const ChartWidget& chart) {
    QGuiApplication::clipboard()->setImage(chart.ToImage(1.0));
}

void FigureExport::Print(QWidget* parent, const ChartWidget& chart, bool preview) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(chart.Title());
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
        dialog.setWindowTitle(tr("印刷プレビュー"));
        // The preview's own print button prints through the same slot: a
        // failure there is shown as any other, not thrown through Qt.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, parent,
                         duva::ui::Guarded(parent, [parent, &chart](QPrinter* p) {
                             if (!PaintForPrinter(chart, p))
                                 duva::ui::ShowMessage(parent, tr("印刷できませんでした"));
                         }));
        duva::ui::ExecDialog(dialog);
        return;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(tr("印刷"));
    if (duva::ui::ExecDialog(dialog) != QDialog::Accepted)
        return;
    if (!PaintForPrinter(chart, &printer))
        duva::ui::ShowMessage(parent, tr("印刷できませんでした"));
}

bool FigureExport::PaintForPrinter(const ChartWidget& chart, QPrinter* printer) {
    // While the preview draws its pages the printer paints into pictures
    // (its paint engine says so), whatever output it is set up for.
    const QPaintEngine* engine = printer->paintEngine();
    const bool previewing = engine && engine->type() == QPaintEngine::Picture;
    if (previewing || printer->outputFormat() != QPrinter::PdfFormat ||
        printer->outputFileName().isEmpty())
        return chart.PaintOn(printer);

    // "Print to file": the printer would truncate the file first and leave
    // a broken one behind on a full disk. The same pages are drawn into
    // memory and saved as every other file is, so an earlier file stays
    // whole until the new one is.
    QByteArray bytes;
    if (printer->colorMode() == QPrinter::GrayScale) {
        if (!PaintGrayForPrinter(chart, printer, &bytes))
            return false;
        SaveFileBytes(printer->outputFileName(), bytes);
        return true;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(printer->docName());
        writer.setCreator(printer->creator().isEmpty() ? QStringLiteral("duvadovudiva")
                                                       : printer->creator());
        writer.setPdfVersion(printer->pdfVersion());
        writer.setResolution(printer->resolution());
        writer.setPageLayout(printer->pageLayout());
        if (!chart.PaintOn(&writer))
            return false;
    }
    SaveFileBytes(printer->outputFileName(), bytes);
    return true;
}

bool FigureExport::PaintGrayForPrinter(const ChartWidget& chart, const QPrinter* printer,
                                       QByteArray* bytes) {
    // Only the printer's own PDF engine draws in gray, and it writes to a
    // file: the pages go to a scratch file away from the target, and come
    // back as bytes only when the document is whole.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString path = scratch.filePath(QStringLiteral("print.pdf"));
    {
        QPrinter gray(QPrinter::HighResolution);
        gray.setOutputFormat(QPrinter::PdfFormat);
        gray.setOutputFileName(path);
        gray.setColorMode(QPrinter::GrayScale);
        gray.setDocName(printer->docName());
        gray.setCreator(printer->creator().isEmpty() ? QStringLiteral("duvadovudiva")
                                                     : printer->creator());
        gray.setPdfVersion(printer->pdfVersion());
        gray.setResolution(printer->resolution());
        gray.setPageLayout(printer->pageLayout());
        if (!chart.PaintOn(&gray))
            return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return bytes->trimmed().endsWith("%%EOF");
}
