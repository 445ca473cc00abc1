// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/report_labels.h"

#include <QCoreApplication>

namespace {

constexpr char kContext[] = "ReportTable";

// Whole cells: the column titles and the statistics line.
const char* const kWholeTexts[] = {
    QT_TRANSLATE_NOOP("ReportTable", "温度Ｔ(K)"),
    QT_TRANSLATE_NOOP("ReportTable", "電子濃度n(cm^-3)"),
    QT_TRANSLATE_NOOP("ReportTable", "正孔濃度p(cm^-3)"),
    QT_TRANSLATE_NOOP("ReportTable", "フェルミ準位(eV)"),
    QT_TRANSLATE_NOOP("ReportTable", "バンドギャップ(eV)"),
    QT_TRANSLATE_NOOP("ReportTable", "統計: フェルミ・ディラック"),
};

// The text before an input's value in the header labels.
const char* const kLabelStarts[] = {
    QT_TRANSLATE_NOOP("ReportTable", "ドナー準位ΔEd="),
    QT_TRANSLATE_NOOP("ReportTable", "ドナー密度Nd="),
    QT_TRANSLATE_NOOP("ReportTable", "アクセプタ準位ΔEa="),
    QT_TRANSLATE_NOOP("ReportTable", "アクセプタ密度Na="),
    QT_TRANSLATE_NOOP("ReportTable", "測定開始電圧="),
    QT_TRANSLATE_NOOP("ReportTable", "測定終了電圧="),
    QT_TRANSLATE_NOOP("ReportTable", "変化幅"),
    QT_TRANSLATE_NOOP("ReportTable", "縮退因子: "),
};

// The text after it.
const char* const kLabelEnds[] = {
    QT_TRANSLATE_NOOP("ReportTable", "[K]～"),
};

// The material values' labels, which the report writes with no unit: the
// text before the value, and how the label reads with the value in %1 (the
// same in Japanese, with its symbol and unit in English).
const struct {
    const char* written;
    const char* shown;
} kValuePatterns[] = {
    {"Me/Mo=", QT_TRANSLATE_NOOP("ReportTable", "Me/Mo=%1")},
    {"Mh/Mo=", QT_TRANSLATE_NOOP("ReportTable", "Mh/Mo=%1")},
    {"Eg(0)=", QT_TRANSLATE_NOOP("ReportTable", "Eg(0)=%1")},
    {"α=", QT_TRANSLATE_NOOP("ReportTable", "α=%1")},
    {"β=", QT_TRANSLATE_NOOP("ReportTable", "β=%1")},
};

} // namespace

QString ShownReportText(const QString& text) {
    for (const char* whole : kWholeTexts)
        if (text == QString::fromUtf8(whole))
            return QCoreApplication::translate(kContext, whole);
    for (const auto& p : kValuePatterns) {
        const QString written = QString::fromUtf8(p.written);
        if (!text.startsWith(written))
            continue;
        const QString pattern = QCoreApplication::translate(kContext, p.shown);
        const qsizetype at = pattern.indexOf(QLatin1String("%1"));
        if (at < 0)
            return text;
        // Not QString::arg: the value is the field's text as typed.
        return pattern.left(at) + text.mid(written.size()) + pattern.mid(at + 2);
    }
    QString shown = text;
    for (const char* start : kLabelStarts) {
        const QString written = QString::fromUtf8(start);
        if (shown.startsWith(written)) {
            shown = QCoreApplication::translate(kContext, start) + shown.mid(written.size());
            break;
        }
    }
    for (const char* end : kLabelEnds) {
        const QString written = QString::fromUtf8(end);
        if (shown.endsWith(written)) {
            shown.chop(written.size());
            shown += QCoreApplication::translate(kContext, end);
            break;
        }
    }
    return shown;
}
