// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/figure_export.h"

#include "export/sheet_file.h"
#include "export/spreadsheet_export.h"
#include "mainwindow/save_target.h"
#include "platform/chart_widget.h"
#include "platform/dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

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
        dialog.setWindowTitle(tr("印刷プレビュー"));
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, parent,
                         [&chart](QPrinter* p) { chart.PaintOn(p); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("印刷"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!chart.PaintOn(&printer))
        duva::ui::ShowMessage(parent, tr("印刷できませんでした"));
}
