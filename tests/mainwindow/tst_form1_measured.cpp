// SPDX-License-Identifier: GPL-3.0-or-later
// Measured data in the main window: the open command with recognised
// headers, the import dialog answered through the dialog seam, spreadsheets,
// files refused with their messages (and nothing changed), clear, replace and
// a dropped file.
#include "auxwindows/import_dialog.h"
#include "form1_fixture.h"
#include "mainwindow/measured_data.h"
#include "mainwindow/measured_import.h"
#include "mainwindow/off_thread.h"
#include "platform/chart_legend.h"
#include "platform/chart_measured.h"
#include "platform/chart_widget.h"
#include "platform/report_grid.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <qcustomplot.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <sys/stat.h>

using duva::ColumnChoice;
using duva::MeasuredQuantity;
using duva::QuantityKind;

namespace {

// What opening measurements must leave alone.
struct WindowState {
    // Copied out of the form, so a later edit in the window cannot alter a state already taken.
    std::array<std::string, duva::kFieldCount> fields;
    std::string memo;
    // Row by row, left to right, as one flat list. A changed cell, or a row or column added or
    // taken away, makes two lists differ unless the new cells happen to line up.
    QStringList grid;

    // Reads only, so it can be taken before and after an action on the same window and the two
    // compared.
    explicit WindowState(Windows& w) : fields(w.form1.Fields().Texts().text) {
        memo = w.form1.TextBuffer().Bytes();
        const ReportGrid* g = w.ui().StringGrid1;
        for (int row = 0; row < g->RowCount(); ++row)
            for (int col = 0; col < g->ColCount(); ++col)
                grid << g->Cell(col, row);
    }
    // Defaulted, so a member added to the struct is compared without further code. The tests build
    // a second WindowState and check it against the first.
    bool operator==(const WindowState&) const = default;
};

// Looks at one kind only: a test can count its messages or errors whatever file or import dialogs
// were recorded beside them.
int CountCalls(const ScriptedDialogs& dialogs, DialogCall::Kind kind) {
    return int(std::count_if(dialogs.calls.begin(), dialogs.calls.end(),
                             [kind](const DialogCall& c) { return c.kind == kind; }));
}

// Both sweep files have the same header with an n and a p column, so only the numbers can tell
// which to take. Here n is the larger in both rows, 1e15 against 2e-5 at 100 K.
const char kSweepCsvNType[] = "T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),degenerate\n"
                              "100,10,1e15,2e-5,0.9,1.16,0\n"
                              "200,5,1.1e15,3e5,0.8,1.15,0\n";
// The mirror case: p is the larger, 1e16 against 2e-5 at 100 K, and the points must come out as
// holes.
const char kSweepCsvPType[] = "T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),degenerate\n"
                              "100,10,2e-5,1e16,0.1,1.16,0\n"
                              "200,5,3e5,1.2e16,0.2,1.15,0\n";

// The last row's uncertainty, 2e15, is larger than its value, 1e15, so value minus uncertainty
// would be negative there. The rows ascend in T, which is descending in 1000/T, so the chart has
// to turn them round.
const char kWithUncertainty[] = "T(K),n(cm^-3),dn(cm^-3)\n"
                                "50,1e14,1e13\n"
                                "100,8e14,4e13\n"
                                "300,1e15,2e15\n";

// Starts a run by the button and keeps the event loop going until it has ended. False means it was
// still active after 60 s, so callers wrap this in QVERIFY.
bool RunAndWait(Windows& w) {
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    return QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000);
}

// The marks' pixel positions inside the plot area of the chart as drawn.
int MarksInside(ChartWidget* chart) {
    // coordToPixel works from the axes and plot area as last laid out, so callers replot the chart
    // before counting.
    const MeasuredMarks& marks = chart->Measured();
    const QRect area = chart->Plot()->axisRect()->rect();
    int inside = 0;
    for (int i = 0; i < marks.Count(); ++i) {
        const QPointF at(chart->Plot()->xAxis->coordToPixel(marks.At(i).x),
                         chart->Plot()->yAxis->coordToPixel(marks.At(i).y));
        // contains() gives a bool, which adds 1 for a mark inside and 0 for one outside.
        inside += area.contains(at.toPoint());
    }
    return inside;
}

// Whether the axes as given take in every mark with its bars.
bool AxesCoverMarks(ChartWidget* chart) {
    // Left unset when there is no mark to measure, which is why the false return of Ranges ends
    // the check before they are read.
    double x0, x1, y0, y1;
    if (!chart->Measured().Ranges(true, x0, x1, y0, y1))
        return false;
    const ChartAxis& b = chart->BottomAxis();
    const ChartAxis& l = chart->LeftAxis();
    // min and max of each axis's two ends, so that the check also holds for an axis whose ends are
    // given in reverse order.
    return std::min(b.Minimum(), b.Maximum()) <= x0 && std::max(b.Minimum(), b.Maximum()) >= x1 &&
           std::min(l.Minimum(), l.Maximum()) <= y0 && std::max(l.Minimum(), l.Maximum()) >= y1;
}

// The readout lines at 1000/T = x, half-way up the plot.
QStringList ReadoutAt(ChartWidget* chart, double x) {
    // Brings the axis ranges and plot area up to date before x is turned into a pixel. The pixel
    // is cut to a whole number, so the place read can be just beside x; the tests choose x near a
    // point, not between two.
    chart->Plot()->replot();
    const QRect area = chart->Plot()->axisRect()->rect();
    const QPoint at(int(chart->Plot()->xAxis->coordToPixel(x)), area.center().y());
    // With the empty parts skipped, no readout gives an empty list instead of a list holding one
    // empty string.
    return chart->ReadoutText(at).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs each private slot as a case of its own, with init() before it. A slot named with
// _data supplies the rows for the slot of the same name, and init() then runs before each row.
class TestForm1Measured : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void menuCommands();
    void recognisedFiles_data();
    void recognisedFiles();
    void spreadsheetFixture();
    void dialogAnswered();
    void dialogRefusesSameColumn();
    void dialogSheetChoice();
    void badFilesRefused_data();
    void badFilesRefused();
    void clearAndReplace();
    void droppedFile();
    void pointsOnTheCarrierChart();
    void pointsBesideRunsAndKeptRuns();
    void holesGoWithThePCurve();
    void largeFileReadOffTheWindowThread();
};

// RememberColumnChoice outlasts a window, so without this the choice made in one case would be the
// starting point of the next, and the result would depend on the order of the cases.
void TestForm1Measured::init() {
    // Each case starts without a remembered choice.
    RememberColumnChoice(ColumnChoice{});
}

void TestForm1Measured::menuCommands() {
    // Made before the windows here and in the other cases: locals go in reverse order, so the
    // recorder is still there while the windows close.
    ScriptedDialogs dialogs;
    Windows w;
    const QList<QAction*> file = w.ui().File1->actions();
    // Only the order relative to the open command is checked. QList::value gives a null action
    // past the end of the menu, so a missing entry fails the comparison instead of reading out of
    // range.
    const int open = int(file.indexOf(w.ui().Open1));
    QCOMPARE(file.value(open + 1), w.ui().OpenMeasured1);
    QCOMPARE(file.value(open + 2), w.ui().ClearMeasured1);
    QCOMPARE(w.ui().OpenMeasured1->text(), QString("測定データを開く(&M)..."));
    QCOMPARE(w.ui().ClearMeasured1->text(), QString("測定データを消去"));
    QVERIFY(!w.ui().ClearMeasured1->isEnabled());

    // The open dialog offers the tables it reads; cancelled, nothing happens.
    w.ui().OpenMeasured1->trigger();
    // Exactly one call: the file dialog itself, with no message following the cancel.
    QCOMPARE(int(dialogs.calls.size()), 1);
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Open);
    for (const char* pattern : {"*.csv", "*.txt", "*.xls", "*.xlsx", "*.ods"})
        QVERIFY2(dialogs.calls[0].text.contains(QLatin1String(pattern)), pattern);
    QVERIFY(w.form1.Measured().IsEmpty());
}

// The values streamed into a row must follow the order and types of these columns.
void TestForm1Measured::recognisedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("points");
    QTest::addColumn<MeasuredQuantity>("carrier");
    QTest::addColumn<double>("firstTemperature");
    QTest::addColumn<double>("firstDensity");
    QTest::addColumn<QString>("status");

    QTest::newRow("sweep tool csv, n-type: n taken")
        << QByteArray(kSweepCsvNType) << 2 << MeasuredQuantity::Electrons << 100.0 << 1e15
        << "測定データ: 2 点";
    QTest::newRow("sweep tool csv, p-type: p taken")
        << QByteArray(kSweepCsvPType) << 2 << MeasuredQuantity::Holes << 100.0 << 1e16
        << "測定データ: 2 点";
    // The literal is split after \x93 because the next byte is the letter d, itself a hex digit,
    // which the escape would otherwise take in.
    QTest::newRow("Shift_JIS header 温度,電子濃度")
        << QByteArray("\x89\xb7\x93x,\x93"
                      "d\x8eq\x94Z\x93x\r\n50,3e14\r\n60,4e14\r\n")
        << 2 << MeasuredQuantity::Electrons << 50.0 << 3e14 << "測定データ: 2 点";
    // 26.85 ℃ + 273.15 = 300 K, and 1e21 m^-3 / 1e6 = 1e15 cm^-3. Of the four rows, the one at 30
    // has no value and the one at 40 is negative, which leaves two points and one row in each
    // count of the status text.
    QTest::newRow("UTF-8 with BOM, ℃ and m^-3, rows left out")
        << QByteArray("\xef\xbb\xbfTemp(℃),p(m^-3)\n26.85,1e21\n30,\n40,-1\n50,2e21\n") << 2
        << MeasuredQuantity::Holes << 300.0 << 1e15
        << "測定データ: 2 点 (空欄の行 1、0 以下の値の行 1 を除外)";
    // The negative sign makes the carriers electrons, and the density is 1 / (q |R_H|): with
    // 6241.5 cm^3/C about 1e15 cm^-3. No Hall factor enters.
    QTest::newRow("tab separated Hall coefficient")
        << QByteArray("T\tRH(cm^3/C)\n77\t-6241.5\n300\t-6000\n") << 2
        << MeasuredQuantity::Electrons << 77.0 << 1 / (duva::kElementaryCharge * 6241.5)
        << "測定データ: 2 点";
}

void TestForm1Measured::recognisedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, points);
    QFETCH(MeasuredQuantity, carrier);
    QFETCH(double, firstTemperature);
    QFETCH(double, firstDensity);
    QFETCH(QString, status);

    QTemporaryDir dir;
    // Each row is written under the same .csv name, the tab separated one too, so the separator
    // has to be found from the content. The Japanese name also tests the path and the file name
    // shown.
    const QString path = WriteTestFile(dir, QStringLiteral("試料1.csv"), bytes);
    ScriptedDialogs dialogs;
    Windows w;
    const WindowState before(w);
    w.form1.OpenMeasuredFile(path);

    // The message handles the empty list itself, since calls[0] must not be read when no dialog
    // came up, which is the passing case.
    QVERIFY2(dialogs.calls.empty(), qPrintable(dialogs.calls.empty() ? "" : dialogs.calls[0].text));
    const MeasuredData& data = w.form1.Measured();
    QCOMPARE(int(data.Series().points.size()), points);
    QCOMPARE(data.Series().carrier, carrier);
    // QCOMPARE on doubles allows a tiny relative difference, so converted values such as 26.85 ℃
    // need not match to the last bit.
    QCOMPARE(data.Series().points[0].temperature, firstTemperature);
    QCOMPARE(data.Series().points[0].density, firstDensity);
    QCOMPARE(data.FileName(), QString("試料1.csv"));
    QVERIFY(!data.HasUncertainty());
    QCOMPARE(w.form1.StatusText(), status);
    QVERIFY(w.ui().ClearMeasured1->isEnabled());
    // Opening measurements may change the status bar and the clear command, both checked above,
    // but not the fields, the memo or the report grid.
    QVERIFY(WindowState(w) == before);
}

void TestForm1Measured::spreadsheetFixture() {
    ScriptedDialogs dialogs;
    Windows w;
    w.form1.OpenMeasuredFile(QStringLiteral(DUVA_IMPORT_DATA "/measured.xlsx"));
    // The sheet is recognised from its content as a text file would be, so the import dialog is
    // not asked for.
    QVERIFY(dialogs.calls.empty());
    const MeasuredData& data = w.form1.Measured();
    QCOMPARE(int(data.Series().points.size()), 3);
    QCOMPARE(data.Series().carrier, MeasuredQuantity::Holes);
    QCOMPARE(data.FileName(), QString("measured.xlsx"));
    QCOMPARE(w.form1.StatusText(), QString("測定データ: 3 点 (空欄の行 1 を除外)"));
}

void TestForm1Measured::dialogAnswered() {
    QTemporaryDir dir;
    // Numbers only, separated by blanks. Without a header there is nothing to recognise the
    // columns by, and the import dialog must come up.
    const QString first = WriteTestFile(dir, "hall.dat", "77 -2.5e3 5\n300 -5e3 4\n");
    const QString second = WriteTestFile(dir, "other.dat", "1 2 3\n4 5 6\n");
    ScriptedDialogs dialogs;
    Windows w;
    const WindowState before(w);

    // Column numbers count from 0 here, while the preview's headings, checked below, count from 1.
    ColumnChoice answer;
    answer.temperatureColumn = 0;
    answer.quantityColumn = 1;
    answer.quantity = QuantityKind::Hall;
    answer.hallFactor = 1.18;
    answer.uncertaintyColumn = 2;
    answer.uncertainty = duva::UncertaintyKind::Percent;
    QStringList previewHeader;
    // Runs in place of the user while the dialog is open. What it sees is stored in locals and
    // checked after OpenMeasuredFile has returned.
    dialogs.answerDialog = [&](QDialog& d) {
        auto& dialog = dynamic_cast<ImportDialog&>(d);
        auto* preview = dialog.findChild<QTableWidget*>(QStringLiteral("PreviewTable"));
        previewHeader.clear();
        for (int c = 0; c < preview->columnCount(); ++c)
            previewHeader << preview->horizontalHeaderItem(c)->text();
        // Replaces whatever the dialog offered in one go; the Accepted returned next stands for
        // OK.
        dialog.SetChoice(answer);
        return int(QDialog::Accepted);
    };
    w.form1.OpenMeasuredFile(first);

    QCOMPARE(CountCalls(dialogs, DialogCall::Dialog), 1);
    QCOMPARE(dialogs.calls.back().text, QString("ImportDialog"));
    QCOMPARE(previewHeader, QStringList({"1 列目", "2 列目", "3 列目"}));
    // A reference to the window's own data, so the checks after the second, cancelled file see the
    // state at that time and not a copy of this one.
    const MeasuredData& data = w.form1.Measured();
    QCOMPARE(int(data.Series().points.size()), 2);
    QCOMPARE(data.Series().carrier, MeasuredQuantity::Electrons);
    // n = r_H / (q |R_H|) = 1.18 / (1.602e-19 * 2500), about 2.95e15 cm^-3. The sign of -2.5e3
    // only decides the carrier.
    const double density = 1.18 / (duva::kElementaryCharge * 2.5e3);
    QCOMPARE(data.Series().points[0].density, density);
    // The third column holds 5 in this row, read as percent: 0.05 * 2.95e15 is about 1.5e14 cm^-3.
    QCOMPARE(data.Series().points[0].sigma, density * 0.05);
    QVERIFY(data.HasUncertainty());
    QCOMPARE(w.form1.StatusText(), QString("測定データ: 2 点 r_H = 1.18"));

    // The next file's dialog starts from the choice made; cancelled, the
    // points open stay.
    ColumnChoice offered;
    dialogs.answerDialog = [&](QDialog& d) {
        offered = dynamic_cast<ImportDialog&>(d).Choice();
        return int(QDialog::Rejected);
    };
    // This file has three columns as well, so the remembered uncertainty column 2 still exists in
    // it and can be offered again.
    w.form1.OpenMeasuredFile(second);
    QCOMPARE(offered.quantity, QuantityKind::Hall);
    QCOMPARE(offered.hallFactor, 1.18);
    QCOMPARE(offered.uncertaintyColumn, 2);
    QCOMPARE(offered.uncertainty, duva::UncertaintyKind::Percent);
    QCOMPARE(data.FileName(), QString("hall.dat"));
    // A cancel is not a failure, so no error may be shown for it.
    QCOMPARE(CountCalls(dialogs, DialogCall::Error), 0);
    QVERIFY(WindowState(w) == before);
}

void TestForm1Measured::dialogRefusesSameColumn() {
    QTemporaryDir dir;
    const QString path = WriteTestFile(dir, "plain.txt", "10,1e14\n20,2e14\n");
    ScriptedDialogs dialogs;
    Windows w;
    // Starts as true, so the test fails if the dialog never comes up and the answer below never
    // runs.
    bool closed = true;
    dialogs.answerDialog = [&](QDialog& d) {
        auto& dialog = dynamic_cast<ImportDialog&>(d);
        // The second column taken as the temperature too: OK says why and
        // leaves the dialog up.
        dialog.findChild<QComboBox*>(QStringLiteral("TemperatureColumn"))->setCurrentIndex(1);
        // Set beforehand, so that an Accepted read after accept() can only come from accept()
        // itself.
        dialog.setResult(QDialog::Rejected);
        dialog.accept();
        closed = dialog.result() == QDialog::Accepted;
        // A Hall factor of 0 likewise.
        dialog.findChild<QComboBox*>(QStringLiteral("TemperatureColumn"))->setCurrentIndex(0);
        // The factor is checked only for a kind of quantity that uses it, so the kind is chosen
        // before the factor is filled in.
        dialog.findChild<QComboBox*>(QStringLiteral("QuantityKind"))->setCurrentIndex(2);
        dialog.findChild<QLineEdit*>(QStringLiteral("HallFactor"))->setText("0");
        dialog.accept();
        // Joined with the first outcome, so that a wrongly accepted first try is not hidden by a
        // refused second one.
        closed = closed || dialog.result() == QDialog::Accepted;
        return int(QDialog::Rejected);
    };
    w.form1.OpenMeasuredFile(path);
    QVERIFY(!closed);
    QCOMPARE(CountCalls(dialogs, DialogCall::Message), 2);
    // calls[0] is the import dialog itself; the two messages it raised follow in the order of the
    // two tries.
    QCOMPARE(dialogs.calls[1].text, QString("温度と測定値には別の列を選んでください。"));
    QVERIFY(dialogs.calls[2].text.startsWith("ホール因子 r_H には正の数"));
    QVERIFY(w.form1.Measured().IsEmpty());
}

void TestForm1Measured::dialogSheetChoice() {
    // A workbook whose first sheet holds a note only and whose other two
    // hold numbers without a header.
    QTemporaryDir dir;
    // libxlsxwriter takes the file name as bytes, so the path is encoded for the file system here
    // and decoded again when the window opens it.
    const QByteArray path = QFile::encodeName(dir.filePath("book.xlsx"));
    lxw_workbook* book = workbook_new(path.constData());
    lxw_worksheet* note = workbook_add_worksheet(book, "メモ");
    worksheet_write_string(note, 0, 0, "試料 A", nullptr);
    lxw_worksheet* first = workbook_add_worksheet(book, "100K まで");
    lxw_worksheet* second = workbook_add_worksheet(book, "全体");
    // Three rows from 20 to 40 K here and five rows from 300 down to 100 K on the next sheet: the
    // number of points and the first temperature both tell which sheet was read.
    for (int r = 0; r < 3; ++r) {
        worksheet_write_number(first, lxw_row_t(r), 0, 20 + 10 * r, nullptr);
        worksheet_write_number(first, lxw_row_t(r), 1, 1e14 * (r + 1), nullptr);
    }
    for (int r = 0; r < 5; ++r) {
        worksheet_write_number(second, lxw_row_t(r), 0, 300 - 50 * r, nullptr);
        worksheet_write_number(second, lxw_row_t(r), 1, 1e15, nullptr);
    }
    // Writes the file and frees the workbook with its sheets; none of these pointers may be used
    // after it.
    QCOMPARE(workbook_close(book), LXW_NO_ERROR);

    ScriptedDialogs dialogs;
    Windows w;
    // -1 is no sheet's number, so it shows if the answer below never ran.
    int startSheet = -1;
    QStringList sheetNames;
    dialogs.answerDialog = [&](QDialog& d) {
        auto& dialog = dynamic_cast<ImportDialog&>(d);
        // Sheets count from 0, and the dialog is expected to start at 1, the first sheet with
        // numbers, passing over the note.
        startSheet = dialog.Sheet();
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("SheetBox"));
        for (int i = 0; i < box->count(); ++i)
            sheetNames << box->itemText(i);
        // The note cannot be chosen: its message, and the sheet stays.
        if (dialog.SelectSheet(0) || dialog.Sheet() != 1)
            return int(QDialog::Rejected);
        // Chosen after the refused note, which shows that a refusal leaves the dialog able to go
        // on to another sheet.
        if (!dialog.SelectSheet(2))
            return int(QDialog::Rejected);
        return int(QDialog::Accepted);
    };
    w.form1.OpenMeasuredFile(QFile::decodeName(path));
    QCOMPARE(startSheet, 1);
    QCOMPARE(sheetNames, QStringList({"メモ", "100K まで", "全体"}));
    // The one error belongs to the try with the note. The choice of the last sheet raises none.
    QCOMPARE(CountCalls(dialogs, DialogCall::Error), 1);
    // Five points starting at 300 K are those of the last sheet; the sheet the dialog started from
    // would give three, starting at 20 K.
    QCOMPARE(int(w.form1.Measured().Series().points.size()), 5);
    QCOMPARE(w.form1.Measured().Series().points[0].temperature, 300.0);
}

// kind says what badFilesRefused() puts at the path, and bytes matter for "file" only. reason is
// the middle of the message, without its closing full stop.
void TestForm1Measured::badFilesRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << "file" << QByteArray() << "ファイルが空です";
    // The length is given because the bytes hold zeros: without it the array would end at the
    // first of them, after 8 of the 16 bytes.
    QTest::newRow("binary") << "file" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << "テキストの表ではありません (UTF-8 でも Shift_JIS でもありません)";
    QTest::newRow("word in a number column") << "file" << QByteArray("T,n\n100,1e15\n200,abc\n")
                                             << "3 行目の 2 列目「abc」は数値ではありません";
    // -1 and 0 make the two rows of values not above 0, and the last row, with no temperature, is
    // the blank one. Nothing is left to plot, which is refused and not opened as an empty series.
    QTest::newRow("no usable row")
        << "file" << QByteArray("T,n\n100,-1\n200,0\n,5\n")
        << "空欄の行 1、0 以下の値の行 2 を除くと、測定点として使える行がありません";
    // Opening a pipe to read waits until someone writes to it, and here nobody does. The kind of
    // file has to be found out before a blocking open, or the window would hang.
    QTest::newRow("named pipe") << "fifo" << QByteArray() << "通常のファイルではありません";
    QTest::newRow("folder") << "folder" << QByteArray() << "フォルダは開けません";
    QTest::newRow("missing") << "missing" << QByteArray() << "ファイルを開けません";
}

void TestForm1Measured::badFilesRefused() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString good = WriteTestFile(dir, "good.csv", kSweepCsvNType);
    // Only a path so far. For "missing" nothing is ever made there.
    const QString bad = dir.filePath("bad.csv");
    if (kind == "file")
        WriteTestFile(dir, "bad.csv", bytes);
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("bad.csv"));

    ScriptedDialogs dialogs;
    Windows w;
    // Good points are opened first, so that the checks at the end can tell points kept from points
    // cleared by the failed open.
    w.form1.OpenMeasuredFile(good);
    const WindowState before(w);
    const QString status = w.form1.StatusText();
    w.form1.OpenMeasuredFile(bad);

    // One call in all: the good file raised nothing, and the bad one ends in a single error
    // without the import dialog.
    QCOMPARE(int(dialogs.calls.size()), 1);
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Error);
    QCOMPARE(dialogs.calls[0].text,
             QStringLiteral("「bad.csv」を測定データとして読めません。\n%1。").arg(reason));
    QCOMPARE(w.form1.Measured().FileName(), QString("good.csv"));
    QCOMPARE(int(w.form1.Measured().Series().points.size()), 2);
    QCOMPARE(w.form1.StatusText(), status);
    QVERIFY(WindowState(w) == before);
}

void TestForm1Measured::clearAndReplace() {
    QTemporaryDir dir;
    const QString a = WriteTestFile(dir, "a.csv", kSweepCsvNType);
    // Three rows against the two of the other file, so the number of points shows which of them is
    // open. The bare names T and p, without units, are enough to be recognised.
    const QString b = WriteTestFile(dir, "b.csv", "T,p\n10,1e12\n20,1e13\n30,1e14\n");
    ScriptedDialogs dialogs;
    Windows w;
    int changes = 0;
    connect(&w.form1.Measured(), &MeasuredData::changed, [&] { ++changes; });
    w.form1.OpenMeasuredFile(a);
    w.form1.OpenMeasuredFile(b);
    // One signal for each file opened: replacing points does not announce a separate clearing in
    // between, which would show listeners an empty state.
    QCOMPARE(changes, 2);
    QCOMPARE(w.form1.Measured().FileName(), QString("b.csv"));
    QCOMPARE(int(w.form1.Measured().Series().points.size()), 3);

    w.ui().ClearMeasured1->trigger();
    QVERIFY(w.form1.Measured().IsEmpty());
    QVERIFY(!w.ui().ClearMeasured1->isEnabled());
    QCOMPARE(w.form1.StatusText(), QString());
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Measured::droppedFile() {
    QTemporaryDir dir;
    const QString path = WriteTestFile(dir, "dropped.csv", kSweepCsvPType);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    QVERIFY(w.form1.acceptDrops());

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPoint centre = w.form1.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Ignored first, so that an accepted event can only be the work of the window's handler. The
    // drop and the refused events below are prepared in the same way.
    enter.ignore();
    QCoreApplication::sendEvent(&w.form1, &enter);
    QVERIFY(enter.isAccepted());
    // sendEvent runs the handler before it returns, with no turn of the event loop. The check that
    // nothing is open yet therefore sees the state just after the handler.
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(&w.form1, &drop);
    QVERIFY(drop.isAccepted());
    // Opened once the drop has ended.
    QVERIFY(w.form1.Measured().IsEmpty());
    // Waits with the event loop running, which the postponed opening needs.
    QTRY_COMPARE(w.form1.Measured().FileName(), QString("dropped.csv"));
    QCOMPARE(w.form1.Measured().Series().carrier, MeasuredQuantity::Holes);

    // Several files, or something that is no file, are not taken.
    QMimeData two;
    // The same good file twice: each alone would be taken, so the number is what refuses it.
    two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    QDragEnterEvent enterTwo(centre, Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    enterTwo.ignore();
    QCoreApplication::sendEvent(&w.form1, &enterTwo);
    QVERIFY(!enterTwo.isAccepted());
    QMimeData web;
    // The name ends in .csv, but the address is not a local file, and that is what counts.
    web.setUrls({QUrl(QStringLiteral("https://example.org/a.csv"))});
    QDragEnterEvent enterWeb(centre, Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    enterWeb.ignore();
    QCoreApplication::sendEvent(&w.form1, &enterWeb);
    QVERIFY(!enterWeb.isAccepted());
}

void TestForm1Measured::pointsOnTheCarrierChart() {
    QTemporaryDir dir;
    const QString path = WriteTestFile(dir, "sample.csv", kWithUncertainty);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    // Another page is brought to the front first, so that the check after opening shows the window
    // turning to the chart's page by itself.
    u.PageControl1->setCurrentWidget(u.TabSheet2);
    w.form1.OpenMeasuredFile(path);
    ChartWidget* chart = u.Chart1;
    QCOMPARE(u.PageControl1->currentWidget(), u.TabSheet1);

    // Markers without a line, in the n curve's colour, in ascending 1000/T.
    const MeasuredMarks& marks = chart->Measured();
    QCOMPARE(marks.Count(), 3);
    // 300 K, the last row of the file, comes first at 1000/T = 3.33, and 50 K comes last at 20.
    QCOMPARE(marks.At(0).x, 1000.0 / 300);
    QCOMPARE(marks.At(2).x, 20.0);
    QCOMPARE(marks.Color(), chart->Series(0).Color());
    QCOMPARE(marks.Graph()->lineStyle(), QCPGraph::lsNone);
    QVERIFY(marks.Graph()->visible());
    QCOMPARE(marks.Graph()->dataCount(), 3);
    // Error bars, the one larger than its value ending at a tenth of it.
    QVERIFY(marks.HasErrorBars());
    QVERIFY(marks.ErrorBars()->visible());
    QCOMPARE(marks.ErrorBars()->dataCount(), 3);
    // The mark at 300 K: 1e15 - 2e15 is below zero, which a logarithmic axis cannot show, so the
    // bar ends at 1e15 / 10 = 1e14.
    QCOMPARE(marks.BarLow(0, true), 1e14);
    // The mark at 50 K has a bar smaller than its value and keeps the plain difference, 9e13.
    QCOMPARE(marks.BarLow(2, true), 1e14 - 1e13);

    // Before any run the axes fit the points alone.
    QVERIFY(AxesCoverMarks(chart));
    // The limits lie just outside the data: x ends at 20, the lowest bar end is 9e13 and the
    // highest 1e15 + 2e15 = 3e15. An axis still at some wider range of its own would fail here.
    QVERIFY(chart->BottomAxis().Maximum() < 22);
    QVERIFY(chart->LeftAxis().Minimum() > 1e13);
    QVERIFY(chart->LeftAxis().Maximum() < 1e16);
    chart->Plot()->replot();
    QCOMPARE(MarksInside(chart), 3);

    // The legend names the file, on screen and in figures.
    const QStringList legend{"n(T) 測定値（sample.csv）"};
    QCOMPARE(chart->LegendTexts(), legend);
    QCOMPARE(chart->LegendTexts(true), legend);
    QVERIFY(chart->Legend().Visible());

    // The readout reads the nearest point with its uncertainty.
    QCOMPARE(ReadoutAt(chart, 10.2),
             QStringList({"温度  100 K（1000/T = 10）", "電子濃度 測定値  8.00×10^14 cm^-3 ± "
                                                        "4.00×10^13 cm^-3"}));

    // Figures and the copy draw the points: the marker colour appears in
    // the plot area of the image only with points open.
    auto markerPixels = [&] {
        // At a scale of 1 the image's pixels are those of the widget, so the plot area can be used
        // on it directly.
        const QImage image = chart->ToImage(1);
        const QRect area = chart->Plot()->axisRect()->rect();
        const QColor pen = marks.MarkerPen().color();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The sum of the three channel differences is compared with 60 first, and the
                // resulting bool is added. The margin lets in edge pixels that smoothing has
                // blended a little.
                count += std::abs(c.red() - pen.red()) + std::abs(c.green() - pen.green()) +
                             std::abs(c.blue() - pen.blue()) <
                         60;
            }
        return count;
    };
    QVERIFY(markerPixels() > 20);
    // Emptied first, so that a picture left from before cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    u.CopyFigure1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), chart->Plot()->size());
    QVERIFY(chart->ToSvg().contains("<svg"));

    // 消去: no marks, no legend entry, nothing read out.
    u.ClearMeasured1->trigger();
    // marks still refers to the chart's own object, so it shows the cleared state without being
    // fetched again.
    QCOMPARE(marks.Count(), 0);
    QVERIFY(!marks.Graph()->visible());
    QVERIFY(!marks.ErrorBars()->visible());
    QVERIFY(chart->LegendTexts(true).isEmpty());
    QVERIFY(ReadoutAt(chart, 10).isEmpty());
    // No run has been made in this window, so no curve can bring the same colour into the plot
    // area.
    QCOMPARE(markerPixels(), 0);
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Measured::pointsBesideRunsAndKeptRuns() {
    // Points far outside the default run's range: 1000/T from 1 to 40.
    QTemporaryDir dir;
    // 1000/25 = 40 and 1000/1000 = 1. Axes set for the run alone would leave these two marks
    // outside.
    const QString path = WriteTestFile(dir, "wide.csv", "T,n\n25,1e10\n1000,1e19\n");
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    ChartWidget* chart = u.Chart1;
    const QString entry = QStringLiteral("n(T) 測定値（wide.csv）");

    // Points open before the first run, with ni switched on.
    u.Intrinsic1->trigger();
    w.form1.OpenMeasuredFile(path);
    QVERIFY(RunAndWait(w));
    QVERIFY(AxesCoverMarks(chart));
    chart->Plot()->replot();
    QCOMPARE(MarksInside(chart), 2);
    QStringList figure = chart->LegendTexts(true);
    QCOMPARE(figure.count(entry), 1);
    // With no kept runs yet, nothing follows the entry in the figure's legend. On screen it stands
    // alone, since the curves are named only in figures.
    QCOMPARE(figure.last(), entry);
    QVERIFY2(figure.size() >= 3, qPrintable(figure.join('|')));
    QCOMPARE(chart->LegendTexts(), QStringList{entry});
    // Read at the 1000 K point, where the run's own lines and the measured one must appear
    // together.
    QStringList lines = ReadoutAt(chart, 1);
    QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
    QCOMPARE(lines.filter("電子濃度 測定値").size(), 1);

    // Kept runs: the entry comes after the curves, before the runs.
    u.KeepRuns1->setChecked(true);
    // A different donor density, so that the new run is not a repeat of the one kept.
    w.form1.Fields().Edit(duva::Field::DonorDensity)->setText("1E16");
    QVERIFY(RunAndWait(w));
    u.Intrinsic1->trigger();
    QVERIFY(AxesCoverMarks(chart));
    QCOMPARE(chart->KeptRunCount(), 1);
    chart->Plot()->replot();
    const QStringList screen = chart->LegendTexts();
    // The entry of the points and two for the runs: the new one and the one kept.
    QCOMPARE(screen.size(), 3);
    QCOMPARE(screen.first(), entry);
    figure = chart->LegendTexts(true);
    QCOMPARE(figure.count(entry), 1);
    // The runs after the entry must read the same in a figure as on screen; only the curves placed
    // before it are extra.
    QCOMPARE(figure.mid(figure.indexOf(entry) + 1), screen.mid(1));
    for (const QString& t : figure)
        QVERIFY(!t.trimmed().isEmpty());
    // 20 lies between the marks at 1 and 40. Away from both, the readout still gives one measured
    // line and not one for each mark.
    lines = ReadoutAt(chart, 20);
    QCOMPARE(lines.filter("電子濃度 測定値").size(), 1);

    // A new file replaces the points; after 消去 the runs stay as they were.
    w.form1.OpenMeasuredFile(WriteTestFile(dir, "next.csv", "T,n\n100,1e15\n"));
    QCOMPARE(chart->Measured().Count(), 1);
    QCOMPARE(chart->LegendTexts().first(), QString("n(T) 測定値（next.csv）"));
    u.ClearMeasured1->trigger();
    chart->Plot()->replot();
    // Compared with the list taken before the new file and without its first entry, so the runs
    // must keep both their texts and their order.
    QCOMPARE(chart->LegendTexts(), screen.mid(1));
    QCOMPARE(ReadoutAt(chart, 20).filter("測定値").size(), 0);
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Measured::holesGoWithThePCurve() {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    Windows w;
    w.form1.OpenMeasuredFile(WriteTestFile(dir, "p.csv", kSweepCsvPType));
    const MeasuredMarks& marks = w.ui().Chart1->Measured();
    // Series 1 is the p curve; the electron points of pointsOnTheCarrierChart() are compared with
    // series 0 in the same way.
    QCOMPARE(marks.Color(), w.ui().Chart1->Series(1).Color());
    QCOMPARE(marks.LegendText(), QString("p(T) 測定値（p.csv）"));
    QCOMPARE(marks.ReadoutName(), QString("正孔濃度 測定値"));
    // The sweep file has no uncertainty column, so there must be no bars, not bars of length zero.
    QVERIFY(!marks.HasErrorBars());
    QVERIFY(!marks.ErrorBars()->visible());
}

// A million rows take seconds to read: the window's event loop runs on
// meanwhile, a progress dialog comes up, and its cancel gives the window
// back at once with nothing changed.
void TestForm1Measured::largeFileReadOffTheWindowThread() {
    QTemporaryDir dir;
    const int rows = 1000000;
    QByteArray text = "T(K),n(cm^-3)\n";
    // A row takes at most 22 bytes, such as "119.9999,1.000000e+14" and its line end, so 24 a row
    // spares the text from being moved as it grows.
    text.reserve(rows * 24);
    for (int i = 0; i < rows; ++i)
        text += QByteArray::number(20 + i * 1e-4, 'f', 4) + ',' +
                QByteArray::number(1e14 + i * 1e9, 'e', 6) + '\n';
    const QString path = WriteTestFile(dir, QStringLiteral("large.csv"), text);
    // The file is written, so the text of over 20 MB is let go before the timed part.
    text.clear();

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    const WindowState before(w);
    // Cancelled as soon as the progress dialog shows.
    bool cancelled = false;
    // OpenMeasuredFile returns only when the read has ended or been cancelled. The timer can act
    // meanwhile only because the window's event loop goes on inside that call, which is the point
    // of the test.
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, [&] {
        auto* progress = w.form1.findChild<QProgressDialog*>(QStringLiteral("OffThreadProgress"));
        // The dialog can exist before it is shown, and the timer may fire again after the click,
        // so both are checked to click just once and on a dialog in view.
        if (progress && progress->isVisible() && !cancelled) {
            QVERIFY(progress->labelText().contains(QStringLiteral("large.csv")));
            auto* button = progress->findChild<QPushButton*>();
            // A failed check in here leaves only the lambda, not the test. cancelled then stays
            // false, and the check after the call stops the test.
            QVERIFY(button);
            cancelled = true;
            button->click();
        }
    });
    watch.start();
    QElapsedTimer clock;
    clock.start();
    w.form1.OpenMeasuredFile(path);
    watch.stop();
    QVERIFY(cancelled);
    // Counts from the start of the opening, so the wait until the dialog showed is included.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // The read itself stops part-way, long before the end of the file.
    QTRY_COMPARE_WITH_TIMEOUT(OffThreadJobsRunning(), 0, 1000);
    // A cancelled read must leave no trace: no points, no status text and no change elsewhere in
    // the window.
    QVERIFY(w.form1.Measured().IsEmpty());
    QCOMPARE(w.form1.StatusText(), QString());
    QVERIFY(WindowState(w) == before);

    // Read to the end: the window's timers kept firing while it was read.
    int ticks = 0;
    // Started after the watch has stopped, so nothing presses cancel in this second opening of the
    // same file.
    QTimer tick;
    tick.setInterval(10);
    connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start();
    clock.restart();
    w.form1.OpenMeasuredFile(path);
    const qint64 elapsed = clock.elapsed();
    tick.stop();
    qInfo("opened in %lld ms, the window's timer fired %d times meanwhile", elapsed, ticks);
    QCOMPARE(w.form1.Measured().Series().points.size(), std::size_t(rows));
    // 30 ticks of 10 ms stand for at least 0.3 s of a running event loop. A read on the window's
    // own thread would hold the timer back and give next to none.
    QVERIFY2(ticks >= 30, qPrintable(QString::number(ticks)));
    // The progress dialog does not go through the dialog seam, so the list stays empty although it
    // was shown.
    QVERIFY(dialogs.calls.empty());
}

// Makes the application object and runs the slots. The moc output is included after it because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestForm1Measured)
#include "tst_form1_measured.moc"
