// SPDX-License-Identifier: GPL-3.0-or-later
// The charts as a teacher works with them in the window: the figure commands
// of the front page, runs kept side by side, the sweep's progress, and a
// drag on the carrier chart that zooms instead of enlarging.
#include "form1_fixture.h"

#include "platform/chart_widget.h"
#include "platform/report_grid.h"

#include "../small_disk.h"

#include <qcustomplot.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <sys/stat.h>

namespace {

// A save dialog that answers with a name and a file type.
class SaveAnswer : public ScriptedDialogs {
  public:
    // An empty name stands for a cancelled dialog.
    QString name;
    // Index of the file type answered, counted from 1 in the order of the filter: 1 is PNG, 2 SVG
    // and 3 PDF, as the rows of saveFigure_data() pair them.
    int type = 1;
    int offered = 0; // the type the dialog last opened with
    QString GetSaveFileName(QWidget* parent, const QString& filter, int& index,
                            QString& last) override {
        // The base call enters the dialog in `calls`, which the tests count; its own answer is
        // dropped for the one set here.
        ScriptedDialogs::GetSaveFileName(parent, filter, index, last);
        // Taken before the next line overwrites `index`, so it holds what the window offered and
        // not what this class answers.
        offered = index;
        index = type;
        last = name;
        return name;
    }
};

// Clicks the run button and keeps the event loop going until no run is active. False means the run
// was still going after 60 seconds.
bool RunAndWait(Windows& w) {
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    return QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000);
}

// What a chart shows, checked as a user reads it: every legend entry has a
// text; the curves are listed once each when more than one is drawn (on the
// carrier chart only in figures), then the runs, the same on every chart;
// every drawn curve is read out with a label and a unit.
void CheckLegendAndReadout(Windows& w, const QString& step) {
    // The check macros return from this helper only, so after a failure the calling test goes on,
    // though it is marked as failed. `step` names the point in the test, since the same check runs
    // many times.
    Ui::TForm1& u = w.ui();
    // Chart1 has to come first: its run names are stored in `runs` and the other two charts are
    // compared with them.
    const std::pair<QWidget*, ChartWidget*> pages[] = {
        {u.TabSheet1, u.Chart1}, {u.TabSheet2, u.Chart2}, {u.TabSheet3, u.Chart3}};
    QStringList runs;
    for (const auto& [page, chart] : pages) {
        // The loop leaves the third chart's page in front, so a caller that depends on the front
        // page has to choose it again afterwards.
        u.PageControl1->setCurrentWidget(page);
        // Brings the plot's layout up to date with the page now shown, since the readout below is
        // asked for at the centre of the axis rectangle.
        chart->Plot()->replot();
        const QStringList texts = chart->LegendTexts();
        for (const QString& t : texts)
            QVERIFY2(!t.trimmed().isEmpty(), qPrintable(step));
        // `shown` counts only the active series that have points, because an empty curve gets
        // neither a legend entry nor a readout line. Their names are collected in drawing order,
        // which is the order the legend must have.
        int shown = 0, visibleGraphs = 0;
        QStringList curves;
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            if (chart->Series(i).Active() && chart->Series(i).Count() > 0) {
                ++shown;
                curves << chart->Series(i).LegendText();
            }
        }
        // Counts every visible graph of the plot, those of kept runs included; a visible one adds
        // 1.
        for (int i = 0; i < chart->Plot()->graphCount(); ++i)
            visibleGraphs += chart->Plot()->graph(i)->visible();
        // Unlike `shown`, this counts active series without points too, since their graphs are
        // visible all the same.
        int activeSeries = 0;
        for (int i = 0; i < chart->SeriesCount(); ++i)
            activeSeries += chart->Series(i).Active();
        // What is visible beyond the chart's own active series belongs to kept runs. With 10
        // visible graphs and 5 active series, 5 are kept curves; before a first run the two counts
        // cancel out to 0.
        const int keptShown = visibleGraphs - activeSeries;
        const bool listCurves = shown > 1 && chart != u.Chart1;
        QCOMPARE(texts.mid(0, listCurves ? shown : 0), listCurves ? curves : QStringList());
        // What follows the curve names must be run names, and there may be some only while runs
        // are kept.
        const QStringList tail = texts.mid(listCurves ? shown : 0);
        QCOMPARE(tail.isEmpty(), chart->KeptRunCount() == 0);
        if (chart == u.Chart1)
            runs = tail;
        else
            QVERIFY2(tail == runs,
                     qPrintable(step + ": " + tail.join('|') + " / " + runs.join('|')));

        const QPoint at = chart->Plot()->axisRect()->rect().center();
        const QStringList lines = chart->ReadoutText(at).split('\n', Qt::SkipEmptyParts);
        // The readout has one heading line and then a line for each drawn curve, kept ones
        // included: 5 own and 5 kept curves give 11 lines. With nothing drawn it must be empty,
        // without even the heading.
        QVERIFY2(lines.size() == (shown + keptShown > 0 ? 1 + shown + keptShown : 0),
                 qPrintable(step + ": " + lines.join(" / ")));
        // A label of one or two words, perhaps with a remark in full-width brackets, then two
        // spaces, a number and its unit. "n(T)  1.2×10^16 cm^-3" fits; a number without a unit or
        // a line without a label does not.
        static const QRegularExpression kLine(
            "^\\S[^ ]*( \\S+)?(（.+）)?  -?[0-9.]+((×10\\^-?[0-9]+)? cm\\^-3| eV)(（.* K）)?$");
        for (qsizetype i = 1; i < lines.size(); ++i)
            QVERIFY2(kLine.match(lines[i]).hasMatch(), qPrintable(step + ": " + lines[i]));
    }
}

// Answers the print dialog, or the preview and then its own print button,
// with "Print to File (PDF)" onto `file`. Before the preview's print, the
// preview has drawn its pages with the file already named, and
// `beforePrint` gets the file's bytes as they were then.
std::function<int(QDialog&)> PrintToFile(const QString& file, QByteArray* beforePrint,
                                         QPrinter::ColorMode mode = QPrinter::Color) {
    // `beforePrint` is captured as a pointer, so the caller's byte array must live until the
    // dialog has been answered. The print dialog's branch leaves it untouched.
    return [file, beforePrint, mode](QDialog& dialog) {
        // Here only the printer is set up; the printing itself follows once the dialog is
        // accepted.
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            print->printer()->setColorMode(mode);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(file);
            return int(QDialog::Accepted);
        }
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        auto* pages = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr;
        // Any other dialog, or a preview without its page widget, is cancelled, so nothing is
        // printed.
        if (!pages)
            return int(QDialog::Rejected);
        preview->printer()->setColorMode(mode);
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(file);
        // Redraws the pages after the output file is named. If drawing a preview wrote to that
        // file, the bytes read next would show it.
        pages->updatePreview();
        // The marker text keeps a file that is gone apart from one that is there but empty, which
        // the tests expect in one case.
        QFile old(file);
        *beforePrint = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray("<missing>");
        // Printing takes place while the preview is still open, and so before this answer returns.
        pages->print();
        return int(QDialog::Accepted);
    };
}

// The colours ("r g b scn", "r g b SCN") set in a PDF's content streams,
// inflated where they are compressed.
QList<QList<double>> PdfColors(const QByteArray& pdf) {
    QList<QList<double>> colors;
    // Takes three numbers and then the operator, also in the forms "rg" and "RG". Colours set with
    // one or four numbers are not collected.
    static const QRegularExpression kColor(
        QStringLiteral("([-0-9.]+) ([-0-9.]+) ([-0-9.]+) (scn|SCN|rg|RG)\\b"));
    qsizetype from = 0;
    while ((from = pdf.indexOf("stream", from)) >= 0) {
        // 6 is the length of "stream". The line end after the keyword is not part of the data, and
        // with it in front the data could not be inflated.
        qsizetype start = from + 6;
        while (start < pdf.size() && (pdf[start] == '\r' || pdf[start] == '\n'))
            ++start;
        const qsizetype end = pdf.indexOf("endstream", start);
        // A stream without an end stops the search; the colours found so far are still returned.
        if (end < 0)
            break;
        const QByteArray data = pdf.mid(start, end - start);
        // The stream's dictionary stands between the nearest "obj" before it and the keyword, so
        // the search for the filter name cannot hit the dictionary of an earlier object.
        const qsizetype dictionary = pdf.lastIndexOf("obj", from);
        const bool flate = pdf.mid(dictionary, from - dictionary).contains("/FlateDecode");
        // qUncompress wants the expected size in front: 1 MB, grown as needed.
        const QByteArray sized = QByteArray::fromHex("00100000") + data;
        // Latin-1 maps each byte to one character, so binary streams such as fonts pass through
        // without decoding errors. Data that cannot be inflated gives an empty text and adds no
        // colours.
        const QString text = QString::fromLatin1(flate ? qUncompress(sized) : data);
        for (const QRegularExpressionMatch& m : kColor.globalMatch(text))
            colors.append(
                {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
        // 9 is the length of "endstream". Going on behind it matters because that word contains
        // "stream" itself and would otherwise be taken for the start of another one.
        from = end + 9;
    }
    return colors;
}

} // namespace

// Qt Test runs each private slot as a test; one ending in `_data` fills the table of rows for the
// slot it is named after, which reads them with QFETCH. Wherever a test opens a window, the
// scripted dialogs are declared first, so they are destroyed after it. To add a dialog check, set
// the answers before the command and look at `calls` after it.
class TestForm1Figures : public QObject {
    Q_OBJECT
  private slots:
    void commandsFollowTheFrontPage();
    void saveFigure_data();
    void saveFigure();
    void typedExtensionPicksItsType_data();
    void typedExtensionPicksItsType();
    void failedFigureWriteKeepsNothing();
    void fullDiskKeepsTheOldFigure_data();
    void fullDiskKeepsTheOldFigure();
    void namedPipeRefusedBeforeAsking();
    void printToFileWritesAWholePdf_data();
    void printToFileWritesAWholePdf();
    void printToFileOnAFullDiskKeepsTheOldFile_data();
    void printToFileOnAFullDiskKeepsTheOldFile();
    void copyPutsAnImageOnTheClipboard();
    void keptRunsLeaveTheResultsAlone();
    void runNamesSayWhatDiffers_data();
    void runNamesSayWhatDiffers();
    void runNamesSayTheDegeneracyFactors();
    void optionCombinationsKeepLegendAndReadoutWhole();
    void carrierFigureHasAKeyAndFittingAxisTitle();
    void progressGoesWhateverEndsTheSweep();
    void dragOnCarrierChartZoomsClickEnlarges();
};

void TestForm1Figures::commandsFollowTheFrontPage() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    // The last page has no chart, so FrontChart() must be null there and the four figure commands
    // disabled.
    const std::pair<QWidget*, ChartWidget*> pages[] = {{u.TabSheet1, u.Chart1},
                                                       {u.TabSheet2, u.Chart2},
                                                       {u.TabSheet3, u.Chart3},
                                                       {u.TabSheet6, nullptr}};
    for (const auto& [page, chart] : pages) {
        u.PageControl1->setCurrentWidget(page);
        QCOMPARE(w.form1.FrontChart(), chart);
        for (QAction* a : {u.SaveFigure1, u.Print1, u.PrintPreview1, u.CopyFigure1})
            QCOMPARE(a->isEnabled(), chart != nullptr);
    }
    QCOMPARE(u.Print1->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // Off at start: each run clears the curves.
    QVERIFY(!u.KeepRuns1->isChecked());
    // There is nothing to clear until a run has been kept.
    QVERIFY(!u.ClearKeptRuns1->isEnabled());
}

void TestForm1Figures::saveFigure_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("magic");
    // The first bytes of each format tell that the content, and not just the file name, follows
    // the chosen type.
    QTest::newRow("png") << 1 << "fig.png" << QByteArray("\x89PNG");
    QTest::newRow("svg") << 2 << "fig.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << 3 << "fig.pdf" << QByteArray("%PDF");
}

void TestForm1Figures::saveFigure() {
    QFETCH(int, type);
    QFETCH(QString, file);
    QFETCH(QByteArray, magic);
    QTemporaryDir dir;
    SaveAnswer dialogs;
    dialogs.name = dir.filePath("fig"); // the type adds its extension
    dialogs.type = type;
    Windows w;
    QVERIFY(w.Show());
    QVERIFY(RunAndWait(w));
    // The text buffer as the run left it. It is compared again below to show that saving a figure
    // adds nothing to it.
    const std::string memo = w.form1.TextBuffer().Bytes();

    w.form1.SaveFigureChosen();
    QFile saved(dir.filePath(file));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith(magic));
    // One call only: the file did not exist yet, so no question about replacing it may follow the
    // save dialog.
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Save);
    QVERIFY(dialogs.calls[0].text.startsWith("PNG画像(*.png)|*.png|SVG画像(*.svg)|*.svg|"));
    if (type == 1) {
        QImage image;
        QVERIFY(image.loadFromData(bytes));
        // The PNG has twice the plot's width and height: a plot of 600 by 400 gives 1200 by 800.
        // The test chooses no page, so it also relies on Chart2 being in front at the start.
        QCOMPARE(image.size(), w.ui().Chart2->Plot()->size() * 2);
    }

    // Saving again: the replacement is asked for; Cancel leaves everything as
    // it was.
    dialogs.confirmAnswer = false;
    w.form1.SaveFigureChosen();
    QCOMPARE(dialogs.calls.back().kind, DialogCall::Confirm);
    // The name typed was "fig", yet the question must name the file that would be replaced,
    // extension included.
    QCOMPARE(dialogs.calls.back().text,
             QString("「%1」は既にあります。\n置き換えますか？").arg(file));
    QVERIFY(w.form1.TextBuffer().Bytes() == memo);
    // The same question when the name is typed with its extension.
    dialogs.name = dir.filePath(file);
    const size_t calls = dialogs.calls.size();
    w.form1.SaveFigureChosen();
    // Two more calls, the save dialog and the question. An extension added a second time would
    // give a new name, and the question would not come.
    QCOMPARE(dialogs.calls.size(), calls + 2);
    QCOMPARE(dialogs.calls.back().kind, DialogCall::Confirm);
    QFile again(dir.filePath(file));
    QVERIFY(again.open(QIODevice::ReadOnly));
    // Cancel was answered both times, so the first figure must still be there byte for byte.
    QCOMPARE(again.readAll(), bytes);
}

void TestForm1Figures::typedExtensionPicksItsType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<int>("nextType");
    // `nextType` is the type the following dialog must open with: the typed extension wins over
    // the chosen type, and the choice is remembered.
    QTest::newRow("PNG chosen, fig0.svg typed") << 1 << "fig0.svg"
                                                << "fig0.svg" << QByteArray("<?xml") << 2;
    // Capitals in the extension are recognised and stay in the file name.
    QTest::newRow("SVG chosen, fig0.PDF typed") << 2 << "fig0.PDF"
                                                << "fig0.PDF" << QByteArray("%PDF") << 3;
    QTest::newRow("PDF chosen, fig0.png typed") << 3 << "fig0.png"
                                                << "fig0.png" << QByteArray("\x89PNG") << 1;
    // "jpg" is not an offered type, so it counts as part of the name: the chosen type stays PNG
    // and its extension is added behind.
    QTest::newRow("PNG chosen, fig0.jpg typed") << 1 << "fig0.jpg"
                                                << "fig0.jpg.png" << QByteArray("\x89PNG") << 1;
}

// A name typed with the extension of another offered type is saved as that
// type under the name as typed, and the next dialog offers that type.
void TestForm1Figures::typedExtensionPicksItsType() {
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QByteArray, magic);
    QFETCH(int, nextType);
    QTemporaryDir dir;
    SaveAnswer dialogs;
    dialogs.name = dir.filePath(typed);
    dialogs.type = type;
    Windows w;
    QVERIFY(w.Show());

    // No run has been made; a chart without curves can be saved as well.
    w.form1.SaveFigureChosen();
    // Exactly one file: no second one under the chosen type's extension and no temporary file left
    // over.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{file});
    QFile saved(dir.filePath(file));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(magic));
    QCOMPARE(dialogs.calls.size(), size_t(1)); // no question, no error

    dialogs.name.clear(); // cancelled
    // Even a cancelled dialog records in `offered` the type it was opened with, which is all that
    // is needed here.
    w.form1.SaveFigureChosen();
    QCOMPARE(dialogs.offered, nextType);
}

void TestForm1Figures::failedFigureWriteKeepsNothing() {
    QTemporaryDir dir;
    SaveAnswer dialogs;
    // The folder "missing" does not exist, so the file cannot be created.
    dialogs.name = dir.filePath("missing/fig.png");
    Windows w;
    QVERIFY(w.Show());
    // Through the menu, as the user does: the error reaches the error display.
    w.ui().SaveFigure1->trigger();
    QCOMPARE(dialogs.calls.back().kind, DialogCall::Error);
    QVERIFY(dialogs.calls.back().text.contains("fig.png"));
    QVERIFY(!QFile::exists(dialogs.name));
}

void TestForm1Figures::fullDiskKeepsTheOldFigure_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::newRow("png") << 1 << "fig.png";
    QTest::newRow("svg") << 2 << "fig.svg";
    QTest::newRow("pdf") << 3 << "fig.pdf";
}

void TestForm1Figures::fullDiskKeepsTheOldFigure() {
    QFETCH(int, type);
    QFETCH(QString, file);
    SmallDisk disk;
    // The reason is non-null where the small disk cannot be had; the test is then skipped and not
    // failed.
    if (disk.SkipReason())
        QSKIP(disk.SkipReason());
    // The old figure has to be written before Fill(), while there is still room for it.
    QVERIFY(disk.Put(file, "old figure"));
    QVERIFY(disk.Fill());
    SaveAnswer dialogs;
    dialogs.name = disk.FilePath("fig");
    dialogs.type = type;
    Windows w;
    QVERIFY(w.Show());

    w.ui().SaveFigure1->trigger();
    QCOMPARE(dialogs.calls.back().kind, DialogCall::Error);
    QVERIFY(dialogs.calls.back().text.contains(QStringLiteral("ディスクがいっぱい")));
    // Only errors are counted, because the question about replacing the old file can be among the
    // calls too. The failure must be reported once, not again by each layer it passes through.
    QCOMPARE(std::count_if(dialogs.calls.begin(), dialogs.calls.end(),
                           [](const DialogCall& c) { return c.kind == DialogCall::Error; }),
             1);
    QCOMPARE(disk.Read(file), QByteArray("old figure"));
    // No partly written file may stay beside the old one, where it would go on taking up the full
    // disk.
    QCOMPARE(disk.Entries(), QStringList{file});
}

void TestForm1Figures::namedPipeRefusedBeforeAsking() {
    QTemporaryDir dir;
    // A pipe at the very name that "fig" gets with the default type, PNG. Opening a pipe for
    // writing waits until somebody reads from it, so the file's kind has to be found out before
    // any attempt to write.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fig.png")).constData(), 0600), 0);
    SaveAnswer dialogs;
    dialogs.name = dir.filePath("fig");
    Windows w;
    QVERIFY(w.Show());
    w.ui().SaveFigure1->trigger();
    QCOMPARE(dialogs.calls.size(), size_t(2)); // the file dialog, then the error alone
    QCOMPARE(dialogs.calls.back().kind, DialogCall::Error);
    QVERIFY(dialogs.calls.back().text.contains(QStringLiteral("通常のファイルではありません")));
}

void TestForm1Figures::printToFileWritesAWholePdf_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("gray");
    // The two ways to print are crossed with colour and grayscale. Each way has its own branch in
    // PrintToFile().
    QTest::newRow("print dialog") << false << false;
    QTest::newRow("print preview's print button") << true << false;
    QTest::newRow("print dialog, grayscale") << false << true;
    QTest::newRow("print preview, grayscale") << true << true;
}

void TestForm1Figures::printToFileWritesAWholePdf() {
    QFETCH(bool, preview);
    QFETCH(bool, gray);
    QTemporaryDir dir;
    const QString file = dir.filePath("print.pdf");
    // The temporary QFile creates the file and closes it at the end of the statement. The file
    // must exist, so that an unchanged one reads as empty and not as missing.
    QVERIFY(QFile(file).open(QIODevice::WriteOnly)); // an old, empty print
    ScriptedDialogs dialogs;
    QByteArray beforePrint;
    dialogs.answerDialog =
        PrintToFile(file, &beforePrint, gray ? QPrinter::GrayScale : QPrinter::Color);
    Windows w;
    QVERIFY(w.Show());
    QVERIFY(RunAndWait(w));

    (preview ? w.ui().PrintPreview1 : w.ui().Print1)->trigger();
    // Only the print or preview dialog itself may appear, with no question and no error. If
    // another call comes, its text is shown as the reason.
    for (const DialogCall& call : dialogs.calls)
        QVERIFY2(call.kind == DialogCall::Dialog, qPrintable(call.text));
    if (preview)
        QCOMPARE(beforePrint, QByteArray()); // drawing the preview wrote nothing
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // A PDF ends with this marker, perhaps followed by a line end, hence the trim. Start and end
    // marker together show that the file was not cut short.
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QVERIFY(bytes.contains("/Type /Page") || bytes.contains("/Type/Page"));
    QVERIFY(bytes.size() > 1000);
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"print.pdf"});
    // The carrier chart's red and green curves: printed in gray, every
    // colour the pages set has three equal parts.
    const QList<QList<double>> colors = PdfColors(bytes);
    // Needed because all_of() is true for an empty list: without any colours found, the grayscale
    // rows would pass for nothing.
    QVERIFY(!colors.isEmpty());
    // Comparing doubles exactly works here, since equal parts are written with equal digits: "0.5
    // 0.5 0.5" counts as gray, "1 0 0" does not.
    const bool allGray = std::all_of(colors.begin(), colors.end(), [](const QList<double>& c) {
        return c[0] == c[1] && c[1] == c[2];
    });
    // Checked both ways: a colour print must contain at least one colour that is not gray.
    QCOMPARE(allGray, gray);
}

void TestForm1Figures::printToFileOnAFullDiskKeepsTheOldFile_data() {
    // The same rows serve both print tests, so their column names must stay in step with what each
    // test fetches.
    printToFileWritesAWholePdf_data();
}

void TestForm1Figures::printToFileOnAFullDiskKeepsTheOldFile() {
    QFETCH(bool, preview);
    SmallDisk disk;
    if (disk.SkipReason())
        QSKIP(disk.SkipReason());
    QVERIFY(disk.Put("print.pdf", "old print"));
    QVERIFY(disk.Fill());
    ScriptedDialogs dialogs;
    QByteArray beforePrint;
    dialogs.answerDialog = PrintToFile(disk.FilePath("print.pdf"), &beforePrint);
    Windows w;
    QVERIFY(w.Show());
    QVERIFY(RunAndWait(w));

    (preview ? w.ui().PrintPreview1 : w.ui().Print1)->trigger();
    // The error has to be the last call, after the print or preview dialog.
    QCOMPARE(dialogs.calls.back().kind, DialogCall::Error);
    QVERIFY2(dialogs.calls.back().text.contains(QStringLiteral("ディスクがいっぱい")),
             qPrintable(dialogs.calls.back().text));
    QVERIFY(dialogs.calls.back().text.contains(QStringLiteral("print.pdf")));
    // Everything but the dialog itself is counted, so a question about replacing the file would
    // fail the test just as a second error would.
    QCOMPARE(std::count_if(dialogs.calls.begin(), dialogs.calls.end(),
                           [](const DialogCall& c) { return c.kind != DialogCall::Dialog; }),
             1);
    // Already before the print button was pressed, drawing the preview had to leave the old print
    // as it was.
    if (preview)
        QCOMPARE(beforePrint, QByteArray("old print"));
    QCOMPARE(disk.Read("print.pdf"), QByteArray("old print"));
    QCOMPARE(disk.Entries(), QStringList{"print.pdf"});
}

void TestForm1Figures::copyPutsAnImageOnTheClipboard() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    // Cleared first, so an image left there by an earlier test or program cannot pass for this
    // one.
    QGuiApplication::clipboard()->clear();
    w.ui().PageControl1->setCurrentWidget(w.ui().TabSheet3);
    w.ui().CopyFigure1->trigger();
    const QImage image = QGuiApplication::clipboard()->image();
    // The copy has the plot's own size, unlike the saved PNG, which is twice as large each way.
    QCOMPARE(image.size(), w.ui().Chart3->Plot()->size());
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Figures::keptRunsLeaveTheResultsAlone() {
    ScriptedDialogs dialogs;
    // The same last run without and with earlier runs kept.
    auto lastRun = [&](bool keep, Windows& w) {
        // Set before the first run, because it decides whether each following run clears or keeps
        // the curves before it.
        w.ui().KeepRuns1->setChecked(keep);
        // Three runs make two kept ones and a latest. Both windows end on 1E17, so their results
        // can be compared.
        for (const char* nd : {"1E15", "1E16", "1E17"}) {
            w.form1.Fields().Edit(duva::Field::DonorDensity)->setText(nd);
            if (!RunAndWait(w))
                return false;
        }
        return true;
    };
    Windows plain;
    QVERIFY(plain.Show());
    QVERIFY(lastRun(false, plain));
    Windows kept;
    QVERIFY(kept.Show());
    QVERIFY(lastRun(true, kept));
    QVERIFY(dialogs.calls.empty());

    // Text buffer, report and the latest curves are the same.
    QVERIFY(kept.form1.TextBuffer().Bytes() == plain.form1.TextBuffer().Bytes());
    ReportGrid* a = plain.ui().StringGrid1;
    ReportGrid* b = kept.ui().StringGrid1;
    QCOMPARE(b->RowCount(), a->RowCount());
    // The row counts were found equal above, so the last row is the same one in both grids. Cells
    // are compared as a sample: the first rows, two in the middle and the last.
    for (int row : {0, 1, 22, 23, a->RowCount() - 1})
        for (int col = 0; col < 8; ++col)
            QCOMPARE(b->Cell(col, row), a->Cell(col, row));
    QCOMPARE(kept.ui().Chart1->Series(0).Count(), plain.ui().Chart1->Series(0).Count());

    // Two earlier runs on every chart, each named; the latest named too,
    // newest first.
    const QStringList names({"Si Nd=1E17 Na=0", "Si Nd=1E16 Na=0", "Si Nd=1E15 Na=0"});
    for (ChartWidget* chart : {kept.ui().Chart1, kept.ui().Chart2, kept.ui().Chart3}) {
        QCOMPARE(chart->KeptRunCount(), 2);
        QCOMPARE(chart->LegendTexts(), names);
    }
    // A single run without band edges needs no legend at all.
    QCOMPARE(plain.ui().Chart1->LegendTexts(), QStringList());
    // The density axis covers the kept runs' ranges too.
    QVERIFY(kept.ui().Chart1->LeftAxis().Maximum() >= plain.ui().Chart1->LeftAxis().Maximum());
    // With fewer donors the Fermi level lies further below the conduction band, so the kept 1E15
    // run must pull the minimum down. The density maximum above may stay equal, as the latest run
    // has the most donors.
    QVERIFY(kept.ui().Chart2->LeftAxis().Minimum() < plain.ui().Chart2->LeftAxis().Minimum());

    QVERIFY(kept.ui().ClearKeptRuns1->isEnabled());
    kept.ui().ClearKeptRuns1->trigger();
    for (ChartWidget* chart : {kept.ui().Chart1, kept.ui().Chart2, kept.ui().Chart3}) {
        QCOMPARE(chart->KeptRunCount(), 0);
        QCOMPARE(chart->LegendTexts(), QStringList());
    }
    // With the last kept run gone, the command has to be disabled again.
    QVERIFY(!kept.ui().ClearKeptRuns1->isEnabled());
}

void TestForm1Figures::runNamesSayWhatDiffers_data() {
    // Field edits of a second run against the start-up inputs.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fermiDirac");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("donor density, written as the report writes it")
        << "Edit2"
        << "1e16" << false << "Si Nd=0 Na=0"
        << "Si Nd=1E16 Na=0";
    // As soon as a value differs, it is added to both names, so the first run's name depends on
    // the second run as well.
    QTest::newRow("donor level") << "Edit1"
                                 << "54" << false << "Si Nd=0 Na=0 ΔEd=45 meV"
                                 << "Si Nd=0 Na=0 ΔEd=54 meV";
    QTest::newRow("statistics") << "Edit1"
                                << "45" << true << "Si Nd=0 Na=0 ボルツマン"
                                << "Si Nd=0 Na=0 フェルミ・ディラック";
    QTest::newRow("a material value") << "Edit10"
                                      << "1.2" << false << "Si Nd=0 Na=0 Eg(0)=1.17 eV"
                                      << "Si Nd=0 Na=0 Eg(0)=1.2 eV";
    // Equal inputs give equal names; nothing is added, such as a number, to tell the runs apart.
    QTest::newRow("the same inputs") << "Edit1"
                                     << "45" << false << "Si Nd=0 Na=0"
                                     << "Si Nd=0 Na=0";
}

void TestForm1Figures::runNamesSayWhatDiffers() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, fermiDirac);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // The two values named in the rows are set here explicitly, so the expected names do not hang
    // on their defaults. Nd=0 and Na=0 do come from the defaults.
    duva::FieldTexts texts = duva::FieldTexts::Defaults();
    texts[duva::Field::DonorLevel] = "45";
    texts[duva::Field::GapAtZero] = "1.17";
    const RunSummary a = SummariseRun(" Si", texts, duva::Statistics::Boltzmann);
    // Finds the field by its name. The first run is summarised before this, because the same texts
    // then become the second run's.
    for (std::size_t f = 0; f < duva::kFieldCount; ++f)
        if (field == duva::FieldName(duva::Field(f)))
            texts.text[f] = text.toStdString();
    const RunSummary b = SummariseRun(
        " Si", texts, fermiDirac ? duva::Statistics::FermiDirac : duva::Statistics::Boltzmann);
    // The newest run is passed first, and the names come back in the same order.
    QCOMPARE(RunNames({b, a}), QStringList({second, first}));
}

// Runs that differ in their degeneracy factors say so; the same factors
// add nothing to the names.
void TestForm1Figures::runNamesSayTheDegeneracyFactors() {
    const duva::FieldTexts texts = duva::FieldTexts::Defaults();
    // Leaving the factors out stands for g_D=0.5 and g_A=4, as the expected name below shows.
    const RunSummary original = SummariseRun(" Si", texts, duva::Statistics::Boltzmann);
    const RunSummary textbook =
        SummariseRun(" Si", texts, duva::Statistics::Boltzmann, duva::DegeneracyFactors{2, 4});
    // The two factors are named together, even though only g_D differs here.
    QCOMPARE(RunNames({textbook, original}),
             QStringList({"Si Nd=0 Na=0 g_D=2 g_A=4", "Si Nd=0 Na=0 g_D=0.5 g_A=4"}));
    QCOMPARE(RunNames({textbook, textbook}), QStringList({"Si Nd=0 Na=0", "Si Nd=0 Na=0"}));
}

void TestForm1Figures::optionCombinationsKeepLegendAndReadoutWhole() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.Edit15->setText("300");
    u.Edit16->setText("5");
    u.Edit1->setText("45");
    u.Edit2->setText("1E16");
    // Band edges and kept runs chosen before the first run.
    u.BandEdges1->trigger();
    u.KeepRuns1->trigger();
    // Before a first run each chart must have an empty legend and an empty readout, although the
    // options are already on.
    CheckLegendAndReadout(w, "options on, no run");
    QVERIFY(RunAndWait(w));
    CheckLegendAndReadout(w, "first run");
    // One run and five curves: the curves are listed and the run is not named, because there is no
    // other to tell it from.
    QCOMPARE(u.Chart2->LegendTexts(),
             QStringList({"EF フェルミ準位", "Ec 伝導帯の下端", "Ed ドナー準位",
                          "Ei 真性フェルミ準位", "Ev 価電子帯の上端"}));
    // Only the donor level changes, so it must appear in the names of both runs.
    u.Edit1->setText("54");
    QVERIFY(RunAndWait(w));
    CheckLegendAndReadout(w, "second run, kept first");
    // This chart draws a single curve for each run, so its legend holds run names only, the newest
    // first.
    QCOMPARE(u.Chart3->LegendTexts(),
             QStringList({"Si Nd=1E16 Na=0 ΔEd=54 meV", "Si Nd=1E16 Na=0 ΔEd=45 meV"}));
    u.Intrinsic1->trigger();
    CheckLegendAndReadout(w, "densities on");

    // Band edges off: the kept runs' go too, and the axis comes back to the
    // Fermi levels.
    u.BandEdges1->trigger();
    CheckLegendAndReadout(w, "band edges off");
    // Were the band edges still counted when the axis is fitted, the valence band edge at 0 would
    // pull the minimum down to 0 or below.
    QVERIFY(u.Chart2->LeftAxis().Minimum() > 0.5); // Ev = 0 is not in it

    u.FermiDirac1->trigger();
    QVERIFY(RunAndWait(w));
    CheckLegendAndReadout(w, "Fermi-Dirac run");
    // The first name is that of the latest run. The kept runs used other statistics, so the names
    // now have to say which.
    QVERIFY(u.Chart1->LegendTexts().first().endsWith("フェルミ・ディラック"));
    QVERIFY(u.Chart2->LeftAxis().Minimum() > 0.5); // Ev = 0 is not in it
    u.BandEdges1->trigger();
    CheckLegendAndReadout(w, "band edges on again");
    // Curve names come before run names, so the Fermi level's entry has to be first again.
    QCOMPARE(u.Chart2->LegendTexts().first(), QString("EF フェルミ準位"));

    u.ClearKeptRuns1->trigger();
    CheckLegendAndReadout(w, "overlay cleared");
    // Only the five curves are left; the run names went with the kept runs.
    QCOMPARE(u.Chart2->LegendTexts().size(), 5);
    u.CheckBox3->click();
    CheckLegendAndReadout(w, "electrons hidden");
    u.BandEdges1->trigger();
    CheckLegendAndReadout(w, "band edges off, no kept runs");
    // One curve and no kept runs: nothing is left that a legend would have to tell apart.
    QCOMPARE(u.Chart2->LegendTexts(), QStringList());
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Figures::carrierFigureHasAKeyAndFittingAxisTitle() {
    QTemporaryDir dir;
    SaveAnswer dialogs;
    // SVG, because the axis title can then be searched for as text in the saved file.
    dialogs.type = 2;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.Edit15->setText("300");
    u.Edit1->setText("45");
    u.Edit2->setText("1E16");
    QVERIFY(RunAndWait(w));
    // The command saves the chart of the front page, so the carrier chart's page must be chosen
    // first.
    u.PageControl1->setCurrentWidget(u.TabSheet1);
    // Saves the figure and returns its text. If the file is missing the result is empty, and the
    // search for the title fails.
    auto figure = [&](const char* name) {
        dialogs.name = dir.filePath(name);
        w.form1.SaveFigureChosen();
        QFile file(dialogs.name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // n and p: a key for both, the design's axis title.
    QString svg = figure("np.svg");
    // With `true` the entries of a saved figure are returned, without it those on screen. The
    // figure needs its own key, because what stands beside the chart in the window is not saved
    // with it.
    QCOMPARE(u.Chart1->LegendTexts(true), QStringList({"n(T) 電子濃度", "p(T) 正孔濃度"}));
    QVERIFY(svg.contains("n(T) &amp; p(T) (cm^-3)"));
    // On screen the key beside the chart is enough.
    QCOMPARE(u.Chart1->LegendTexts(), QStringList());
    u.Intrinsic1->trigger();
    svg = figure("aids.svg");
    QCOMPARE(u.Chart1->LegendTexts(true), QStringList({"n(T) 電子濃度", "p(T) 正孔濃度",
                                                       "ni(T) 真性濃度", "Nd+(T) イオン化ドナー"}));
    QVERIFY(svg.contains("n(T), p(T), ni(T) &amp; Nd+(T) (cm^-3)"));
    // The longer title belongs to the figure alone; after saving, the chart on screen must have
    // its usual title.
    QCOMPARE(u.Chart1->LeftAxis().Title(), QString("n(T) & p(T) (cm^-3)"));
    // Only n drawn: one curve, no key.
    u.CheckBox4->click();
    // A second trigger switches the extra densities off again, so only n(T) is left to draw.
    u.Intrinsic1->trigger();
    svg = figure("n.svg");
    QCOMPARE(u.Chart1->LegendTexts(true), QStringList());
    QVERIFY(svg.contains("n(T) (cm^-3)"));
}

void TestForm1Figures::progressGoesWhateverEndsTheSweep() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    // Looked up afresh at each use, since the bar need not exist before the first run; the check
    // below allows for that.
    auto bar = [&] { return w.form1.findChild<QProgressBar*>("SweepProgress1"); };
    auto label = [&] { return w.form1.findChild<QLabel*>("SweepTemperature1"); };
    QVERIFY(!bar() || !bar()->isVisible());

    // A long sweep, stopped.
    w.ui().Edit16->setText("0.001");
    // Clicked directly and not through RunAndWait(), because the bar has to be looked at while the
    // run is going.
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    QVERIFY(bar() && bar()->isVisible());
    // Waits for real progress before stopping, so that the sweep is ended midway and not before
    // its first step.
    QTRY_VERIFY(bar()->value() > 0);
    QVERIFY(label()->text().endsWith(" K"));
    w.form1.AbortChosen();
    // Stopping is only a request; the run ends later, within the event loop.
    QVERIFY(QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000));
    QVERIFY(!bar()->isVisible());
    QVERIFY(!label()->isVisible());

    // A short one, completed: it reached the end temperature.
    w.ui().Edit16->setText("1");
    // -1 means that the bar was never seen visible.
    int last = -1;
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [&] {
            // The condition is evaluated again and again during the wait, so it also serves to
            // sample the bar. Hidden values are left out, as they could be left over from the
            // stopped sweep.
            if (bar()->isVisible())
                last = bar()->value();
            return !w.form1.RunActive();
        },
        60000));
    QVERIFY(!bar()->isVisible());
    QCOMPARE(w.form1.StatusText(), QString("終了しました"));
    // Shows that the bar did appear during the second run, and so that hiding it after the first
    // was not for good.
    QVERIFY(last >= 0);
}

void TestForm1Figures::dragOnCarrierChartZoomsClickEnlarges() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    QVERIFY(RunAndWait(w));
    u.PageControl1->setCurrentWidget(u.TabSheet1);
    QWidget* plot = u.Chart1->Plot();
    QTRY_VERIFY(plot->isVisible());
    // Read before the drag, as the value that zooming has to bring down.
    const double top = u.Chart1->LeftAxis().ShownMaximum();

    // Press, four moves of 20 pixels and release at (180, 180), as a hand would drag. One jump
    // from press to release might not be taken for a drag.
    QTest::mousePress(plot, Qt::LeftButton, {}, QPoint(100, 100));
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(plot, QPoint(100 + 20 * k, 100 + 20 * k));
    QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(180, 180));
    // The button still offers to enlarge: the release at the end of a drag must not count as a
    // click.
    QCOMPARE(u.Button7->text(), QString("図を拡大"));
    QTRY_VERIFY(u.Chart1->LeftAxis().ShownMaximum() < top);

    // Press and release at one point. The button then offers the way back, so a click enlarges
    // even on a chart that has been zoomed.
    QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(150, 150));
    QCOMPARE(u.Button7->text(), QString("標準に戻す"));
}

// Supplies main() with a QApplication for the widgets. The moc file is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestForm1Figures)
#include "tst_form1_figures.moc"
