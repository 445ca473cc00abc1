// SPDX-License-Identifier: GPL-3.0-or-later
// The save and open commands: file names and types, the text file's bytes,
// the round trip through a saved file, the number-stream reading and its
// staging in the report, refused files, the spreadsheet export as the
// window drives it (the .xls read back with libfreexl) and failed saves.
#include "form1_fixture.h"

#include "export/spreadsheet_export.h"
#include "model/numtext.h"
#include "platform/report_grid.h"

#include "../small_disk.h"
#include "../xlsx_reader.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

#ifdef DUVA_HAVE_FREEXL
#include <freexl.h>
#endif

using duva::Field;

namespace {

// Scripted dialogs that also answer the file dialogs, one queued answer per
// call (none left: cancelled), and keep what each dialog was offered.
class FileDialogs : public ScriptedDialogs {
  public:
    // One filled-in save dialog, used in both directions: as an answer to give and as a record of
    // what the dialog was offered. The name may lack an extension.
    struct SaveAnswer {
        QString name;
        // Counts from 1 in the order of kSaveFilter: 1 is .txt, 2 .xls, 3 .csv and 4 .xlsx.
        int filterIndex;
    };
    // Answers are taken from the front, one per dialog, so they must be queued before the command
    // runs.
    QList<SaveAnswer> saveAnswers;
    QStringList openAnswers;
    QList<SaveAnswer> saveOffered;
    QStringList openOffered;

    QString GetSaveFileName(QWidget* parent, const QString& filter, int& filterIndex,
                            QString& lastName) override {
        // The base class records the call with its filter text, which Texts() later returns. Its
        // own result is dropped, as this class supplies the answer.
        ScriptedDialogs::GetSaveFileName(parent, filter, filterIndex, lastName);
        // Has to come before the answer is written: both references bring in the previous choice
        // and carry out the new one.
        saveOffered.append({lastName, filterIndex});
        // On cancel the references stay untouched, so the previous choice can be offered again
        // next time.
        if (saveAnswers.isEmpty())
            return {};
        const SaveAnswer a = saveAnswers.takeFirst();
        filterIndex = a.filterIndex;
        lastName = a.name;
        return a.name;
    }
    QString GetOpenFileName(QWidget* parent, const QString& filter, QString& lastName) override {
        ScriptedDialogs::GetOpenFileName(parent, filter, lastName);
        // Recorded for a cancelled dialog as well, so the tests can check what a reopened dialog
        // suggests.
        openOffered.append(lastName);
        if (openAnswers.isEmpty())
            return {};
        lastName = openAnswers.takeFirst();
        return lastName;
    }

    // Texts of one kind in the order of the calls. Comparing the whole list checks number, wording
    // and order at once, and an empty list means that no such dialog appeared.
    QStringList Texts(DialogCall::Kind kind) const {
        QStringList out;
        for (const DialogCall& c : calls)
            if (c.kind == kind)
                out << c.text;
        return out;
    }
};

// Compared character by character with what the window passes, including the mix of full-width and
// ASCII letters and brackets.
const QString kSaveFilter =
    QStringLiteral("テキスト(*.txt)|*.txt|Ｅｘｃｅｌ形式（*.xls)|*.xls|CSV形式(*.csv)|*.csv|"
                   "Ｅｘｃｅｌ 2007 以降の形式(*.xlsx)|*.xlsx");
const QString kOpenFilter = QStringLiteral("テキスト(*.txt)|*.txt");
const QString kCannotOpen = QStringLiteral("ファイルを開けません");
// Besides being a text to check, this is how the tests tell a finished run from one that was
// refused.
const QString kDone = QStringLiteral("終了しました");

// The eleven fields an open restores, in file order.
const Field kRestored[] = {Field::DonorLevel,       Field::DonorDensity, Field::AcceptorLevel,
                           Field::AcceptorDensity,  Field::ElectronMass, Field::HoleMass,
                           Field::ConductionMinima, Field::GapAtZero,    Field::GapAlpha,
                           Field::GapBeta,          Field::MaterialIndex};

// Keeps the order of kRestored, so the result lines up with expected lists such as "39", "1E16",
// "45".
QStringList RestoredTexts(const TForm1& form) {
    QStringList out;
    for (Field f : kRestored)
        out << form.Fields().Edit(f)->text();
    return out;
}

// Covers the sweep fields too, which an open does not restore. The cast relies on the Field values
// running from 0 to kFieldCount - 1.
QStringList AllTexts(const TForm1& form) {
    QStringList out;
    for (std::size_t i = 0; i < duva::kFieldCount; ++i)
        out << form.Fields().Edit(static_cast<Field>(i))->text();
    return out;
}

QStringList Column0(const TForm1& form, int rows) {
    QStringList out;
    // Cell takes the column first and the row second.
    for (int r = 0; r < rows; ++r)
        out << form.Controls().StringGrid1->Cell(0, r);
    return out;
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    // A marker instead of an empty array, so that a file that was never written cannot pass for
    // one that is rightly empty.
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    // Opened without text translation, so CR LF, NUL and invalid UTF-8 reach the disk as given. An
    // existing file is replaced.
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// Starts a run with the window's fields and waits for its end.
bool RunToEnd(Windows& w) {
    // The click goes to the real button, so callers show the window first.
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    // RunActive() alone would also be false after a refused start, hence the status text as well.
    // Waiting this way keeps events flowing, which the run needs to get on.
    return QTest::qWaitFor([&] { return !w.form1.RunActive() && w.form1.StatusText() == kDone; },
                           60000);
}

QStringList Entries(const QTemporaryDir& dir) {
    // Hidden files are listed so that a temporary file left behind by a save would make the
    // comparison fail.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The table text of an export: 1000 lines of six cells, each cell followed
// by a TAB, also on the clipboard.
void CompareExportText(const QString& text, const ReportGrid& grid) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Each of the 1000 lines ends in a newline, so splitting gives one more part, and that part is
    // empty.
    QCOMPARE(lines.size(), 1001);
    QVERIFY(lines.last().isEmpty());
    for (int r = 0; r < 1000; ++r) {
        QString expected;
        // The sixth column is part of the table text although the sheet formats stop at five. A
        // row below the report becomes six bare TABs.
        for (int c = 0; c < 6; ++c)
            expected += grid.Cell(c, r) + QLatin1Char('\t');
        QCOMPARE(lines[r], expected);
    }
    // Fixed lines back up the loop, which would accept a wrong grid as long as the text matched
    // it. Two filled cells and four empty ones give one TAB between and five at the end.
    QCOMPARE(lines[1], QStringLiteral("1E16\tドナー密度Nd=1e16(cm^-3)\t\t\t\t\t"));
    QCOMPARE(lines[20], QStringLiteral("温度Ｔ(K)\t電子濃度n(cm^-3)\t正孔濃度p(cm^-3)\t"
                                       "フェルミ準位(eV)\tバンドギャップ(eV)\t\t"));
    // The default sweep of 10 to 1000 by 10 has 100 points in rows 23 to 122, so 1000 stands in
    // row 122 and the next row is blank.
    QVERIFY(lines[122].startsWith(QStringLiteral("1000\t")));
    QCOMPARE(lines[123], QStringLiteral("\t\t\t\t\t\t"));
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

// As .xls: the report's rows and five columns, numbers as numbers.
void CompareXls([[maybe_unused]] const QString& xls, [[maybe_unused]] const ReportGrid& grid) {
#ifdef DUVA_HAVE_FREEXL
    const void* handle = nullptr;
    QCOMPARE(freexl_open(QFile::encodeName(xls).constData(), &handle), FREEXL_OK);
    // A failed QCOMPARE returns at once, so the handle is closed by a guard and not at the end of
    // the function.
    auto closer = qScopeGuard([&] { freexl_close(handle); });
    QCOMPARE(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    unsigned rows = 0;
    unsigned short cols = 0;
    QCOMPARE(freexl_worksheet_dimensions(handle, &rows, &cols), FREEXL_OK);
    // 23 rows above the results and 100 sweep points. The sixth grid column is empty, which leaves
    // five.
    QCOMPARE(rows, 123u);
    QCOMPARE(cols, static_cast<unsigned short>(5));
    for (unsigned r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v{};
            QCOMPARE(freexl_get_cell_value(handle, r, c, &v), FREEXL_OK);
            // The grid wants column then row, the reader row then column.
            const QString cell = grid.Cell(c, int(r));
            double number = 0;
            // Tested first: an empty cell must be missing from the sheet, not stored as an empty
            // text or a zero.
            if (cell.isEmpty()) {
                QCOMPARE(v.type, FREEXL_CELL_NULL);
            } else if (duva::TryParseNumber(cell.toStdString(), number)) {
                QVERIFY2(v.type == FREEXL_CELL_DOUBLE || v.type == FREEXL_CELL_INT,
                         qPrintable(cell));
                // The reader may report a whole number as an integer cell, so both kinds are
                // brought to double before comparing.
                const double got =
                    v.type == FREEXL_CELL_INT ? double(v.value.int_value) : v.value.double_value;
                QCOMPARE(got, number);
            } else {
                QVERIFY2(v.type == FREEXL_CELL_SST_TEXT || v.type == FREEXL_CELL_TEXT,
                         qPrintable(cell));
                QCOMPARE(QString::fromUtf8(v.value.text_value), cell);
            }
        }
    }
#endif
}

// As .csv: the cells' texts, UTF-8 with a byte-order mark.
void CompareCsv(const QString& csv, const ReportGrid& grid) {
    QByteArray expected("\xEF\xBB\xBF");
    for (int r = 0; r < 123; ++r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c) {
            // The expected line is a plain join without quotes, which is right just as long as no
            // cell contains a comma.
            QVERIFY(!grid.Cell(c, r).contains(QLatin1Char(',')));
            cells << grid.Cell(c, r);
        }
        // Five cells give four commas a line, also when the trailing cells are empty, and the line
        // ends in CR LF.
        expected += (cells.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
    }
    QCOMPARE(ReadFile(csv), expected);
    QVERIFY(expected.contains("\r\n1E16,ドナー密度Nd=1e16(cm^-3),,,\r\n"));
}

// As .xlsx: a number cell for every text the export reads as a number.
void CompareXlsx(const QString& path, const ReportGrid& grid) {
    const XlsxSheet xlsx = ReadXlsx(path);
    QVERIFY2(xlsx.error.isEmpty(), qPrintable(xlsx.error));
    QCOMPARE(xlsx.maxRow, 123);
    std::size_t used = 0;
    for (int r = 0; r < 123; ++r) {
        for (int c = 0; c < 6; ++c) {
            const QString cell = grid.Cell(c, r);
            const auto it = xlsx.cells.find({r, c});
            // An empty grid cell must have no entry in the sheet at all.
            if (cell.isEmpty()) {
                QVERIFY(it == xlsx.cells.end());
                continue;
            }
            // Counts the filled grid cells. Comparing this with the size of the map at the end
            // catches extra cells in the file, which the loop would never look up.
            ++used;
            QVERIFY2(it != xlsx.cells.end(), qPrintable(cell));
            double number = 0;
            if (duva::TryParseNumber(cell.toStdString(), number)) {
                QVERIFY2(it->second.number, qPrintable(cell));
                QCOMPARE(it->second.value, number);
            } else {
                QVERIFY2(!it->second.number, qPrintable(cell));
                QCOMPARE(it->second.text, cell);
            }
        }
    }
    QCOMPARE(xlsx.cells.size(), used);
}

} // namespace

// Runs the save and open commands with answers queued in FileDialogs, which is created before the
// window and outlives it. Most tests call SaveChosen or OpenChosen directly; those about failures
// trigger Save1, so that the error reaches the display. Files go into a fresh folder or a small
// disk of the test's own, so a listing shows exactly what a command left there. Opening a file
// also starts a run, so tests either wait for it or make it refuse by setting the step to 0.
class TestForm1TextCommands : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }

    void saveTargets_data();
    void saveTargets();
    void cancelledDialogsChangeNothing();
    void replacingAFileAsksOnce_data();
    void replacingAFileAsksOnce();
    void roundTrip();
    void reading_data();
    void reading();
    void stagingCarriesTheReadingSlot();
    void refusedFiles_data();
    void refusedFiles();
    void exportAfterARun_data();
    void exportAfterARun();
    void exportOfLongSweeps_data();
    void exportOfLongSweeps();
    void failedSaves_data();
    void failedSaves();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void refusedBeforeAsking_data();
    void refusedBeforeAsking();
};

void TestForm1TextCommands::saveTargets_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("written");

    // One of the four offered extensions, in any case, is kept and decides the type even against
    // the chosen filter. Anything else counts as part of the name: "result.dat" with filter 3
    // becomes "result.dat.csv".
    QTest::newRow("text, bare name") << "result" << 1 << "result.txt";
    QTest::newRow("text, own extension") << "result.txt" << 1 << "result.txt";
    QTest::newRow("text, own extension in capitals") << "result.TXT" << 1 << "result.TXT";
    QTest::newRow("text, an extension not offered") << "result.dat" << 1 << "result.dat.txt";
    QTest::newRow("text chosen, csv typed") << "table.csv" << 1 << "table.csv";
    QTest::newRow("text chosen, xls typed") << "table.Xls" << 1 << "table.Xls";
    QTest::newRow("xls, bare name") << "table" << 2 << "table.xls";
    QTest::newRow("xls, own extension in capitals") << "table.XLS" << 2 << "table.XLS";
    QTest::newRow("csv, bare name") << "table" << 3 << "table.csv";
    QTest::newRow("csv, own extension") << "table.csv" << 3 << "table.csv";
    QTest::newRow("csv, an extension not offered") << "table.dat" << 3 << "table.dat.csv";
    QTest::newRow("csv chosen, text typed") << "result.txt" << 3 << "result.txt";
    QTest::newRow("xlsx, bare name") << "table" << 4 << "table.xlsx";
    QTest::newRow("xlsx chosen, xls typed") << "table.xls" << 4 << "table.xls";
    QTest::newRow("xls chosen, xlsx typed") << "table.xlsx" << 2 << "table.xlsx";
}

// Before any run: the text file is the placeholder line, an export still
// runs all its steps on the empty table.
void TestForm1TextCommands::saveTargets() {
    QFETCH(QString, chosen);
    QFETCH(int, filterIndex);
    QFETCH(QString, written);

    QTemporaryDir dir;
    FileDialogs dialogs;
    Windows w;
    // The window is never shown here; the command works without that.
    dialogs.saveAnswers.append({dir.filePath(chosen), filterIndex});
    w.form1.SaveChosen();

    QCOMPARE(dialogs.Texts(DialogCall::Save), QStringList{kSaveFilter});
    QCOMPARE(dialogs.calls.size(), std::size_t(1)); // no error, no question
    // The whole listing is compared, so a second file under the typed name or a leftover temporary
    // one fails too.
    QCOMPARE(Entries(dir), QStringList{written});
    const QByteArray bytes = ReadFile(dir.filePath(written));
    // A typed extension of an offered type picks that type.
    const QString type = QFileInfo(written).suffix().toLower();
    if (type != QLatin1String("xls") && type != QLatin1String("xlsx") &&
        type != QLatin1String("csv")) {
        // Before a run the text buffer holds this single line.
        QCOMPARE(bytes, QByteArray("Memo1\r\n"));
    } else {
        // Each flag stands for one stage of the export, so a stage that was skipped is seen even
        // though the table is empty.
        QVERIFY(w.form1.ExportAutomation().excelApplication &&
                w.form1.ExportAutomation().excelWorkbooks && w.form1.ExportAutomation().excelSheet);
        QCOMPARE(w.form1.ExportText().count(QLatin1Char('\n')), 1000);
        // The table text is at least 1000 lines long, each of six empty cells, even when the grid
        // holds nothing.
        QCOMPARE(w.form1.ExportText(), QString(QStringLiteral("\t\t\t\t\t\t\n").repeated(1000)));
        QCOMPARE(QGuiApplication::clipboard()->text(), w.form1.ExportText());
        if (type == QLatin1String("csv"))
            QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF")); // nothing used
        else if (type == QLatin1String("xlsx"))
            QVERIFY(bytes.startsWith("PK\x03\x04")); // a zip container
        else
            QVERIFY(bytes.startsWith("\xD0\xCF\x11\xE0")); // an OLE2 container
    }
}

void TestForm1TextCommands::cancelledDialogsChangeNothing() {
    QTemporaryDir dir;
    const QString saved = WriteFile(dir, QStringLiteral("saved.txt"),
                                    "39 1e16 45 1e10 0.33 0.55 6 1.17 4.73 636 1 10 1000 10");
    FileDialogs dialogs;
    Windows w;
    // No answers are queued, so both dialogs are cancelled.
    w.form1.SaveChosen();
    w.form1.OpenChosen();
    QCOMPARE(dialogs.calls.size(), std::size_t(2)); // the two dialogs only
    QCOMPARE(Entries(dir), QStringList{QStringLiteral("saved.txt")});
    QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(1));
    QVERIFY(!w.form1.RunActive());

    // A file chosen once; the next open is cancelled: no second reading.
    dialogs.openAnswers << saved;
    w.form1.OpenChosen();
    // The open starts a run. It must be over before the state is recorded, or the run itself would
    // change the buffer.
    QTRY_VERIFY_WITH_TIMEOUT(!w.form1.RunActive() && w.form1.StatusText() == kDone, 60000);
    // The saved file has 1e16 here, so a second reading of it would overwrite the 5 and be
    // noticed.
    w.ui().Edit2->setText(QStringLiteral("5"));
    const QStringList texts = AllTexts(w.form1);
    const std::string buffer = w.form1.TextBuffer().Bytes();
    const std::size_t calls = dialogs.calls.size();
    w.form1.OpenChosen();
    QCOMPARE(dialogs.openOffered.last(), saved);
    // One more call, the dialog itself: a cancelled open reports nothing.
    QCOMPARE(dialogs.calls.size(), calls + 1);
    QVERIFY(!w.form1.RunActive());
    QCOMPARE(AllTexts(w.form1), texts);
    QCOMPARE(w.form1.TextBuffer().Bytes(), buffer);
}

void TestForm1TextCommands::replacingAFileAsksOnce_data() {
    QTest::addColumn<QString>("typed"); // in the test folder
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("existing");
    QTest::newRow("text, bare name") << "old" << 1 << "old.txt";
    QTest::newRow("text, with its extension") << "old.txt" << 1 << "old.txt";
    QTest::newRow("csv, bare name") << "old" << 3 << "old.csv";
    QTest::newRow("csv, with its extension") << "old.csv" << 3 << "old.csv";
}

// The file dialog asks nothing itself; the command asks once before an
// existing file is replaced, with or without the extension typed.
void TestForm1TextCommands::replacingAFileAsksOnce() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, existing);

    QTemporaryDir dir;
    const QString old = WriteFile(dir, existing, "keep\r\n");
    FileDialogs dialogs;
    Windows w;
    // The question names the file that would be replaced, with its extension, even when the name
    // was typed without one.
    const QString question =
        QStringLiteral("「%1」は既にあります。\n置き換えますか？").arg(existing);

    dialogs.confirmAnswer = false;
    dialogs.saveAnswers.append({dir.filePath(typed), type});
    w.form1.SaveChosen();
    QCOMPARE(dialogs.Texts(DialogCall::Confirm), QStringList{question});
    QCOMPARE(ReadFile(old), QByteArray("keep\r\n"));

    dialogs.confirmAnswer = true;
    // The first answer was used up by the refused save, so the same one is queued again.
    dialogs.saveAnswers.append({dir.filePath(typed), type});
    w.form1.SaveChosen();
    // The record still holds the first question; two in total means one for each save.
    QCOMPARE(dialogs.Texts(DialogCall::Confirm), (QStringList{question, question}));
    QVERIFY(ReadFile(old) != QByteArray("keep\r\n"));
    // The old file was replaced in place, with no copy beside it and no file under the bare name.
    QCOMPARE(Entries(dir), QStringList{existing});
}

void TestForm1TextCommands::roundTrip() {
    QTemporaryDir dir;
    FileDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    // Spellings such as "45.0", "1E10" and "0.330" are chosen because the saved file keeps them as
    // typed, while the fields show another form after reopening.
    const QStringList typed{"39", "1e16",  "45.0", "1E10", "0.330", "0.55",
                            "6",  "1.170", "4.73", "636",  "1"};
    for (int i = 0; i < typed.size(); ++i)
        w.form1.Fields().Edit(kRestored[i])->setText(typed[i]);
    QVERIFY(RunToEnd(w));

    const QString chosen = dir.filePath(QStringLiteral("result"));
    dialogs.saveAnswers.append({chosen, 1});
    w.form1.SaveChosen();
    const QString file = dir.filePath(QStringLiteral("result.txt"));
    const QByteArray saved = ReadFile(file);
    QCOMPARE(saved, QByteArray::fromStdString(w.form1.TextBuffer().Bytes()));
    QVERIFY(saved.startsWith("39\r\n1e16\r\n45.0\r\n1E10\r\n0.330\r\n"));
    // Fourteen input lines, namely the eleven restored fields and the three of the sweep, then 100
    // results for 10 to 1000 by 10.
    QCOMPARE(saved.count("\r\n"), 14 + 100);

    // Everything different, warning colours on; a sweep of its own.
    const QStringList other{"1", "2", "3", "4", "0.5", "0.6", "2", "2.5", "5", "300", "3"};
    for (int i = 0; i < other.size(); ++i)
        w.form1.Fields().Edit(kRestored[i])->setText(other[i]);
    u.ComboBox1->setEditText(QStringLiteral(" GaAs"));
    for (Field f : {Field::DonorLevel, Field::AcceptorDensity, Field::ElectronMass})
        w.form1.Fields().SetColor(f, ParameterFields::WarningColor());
    // The three sweep fields are not among the restored ones, so these values must survive the
    // open and shape the run it starts.
    u.Edit14->setText(QStringLiteral("100"));
    u.Edit15->setText(QStringLiteral("300"));
    u.Edit16->setText(QStringLiteral("20"));

    dialogs.openAnswers << file;
    w.form1.OpenChosen();
    QCOMPARE(dialogs.Texts(DialogCall::Open), QStringList{kOpenFilter});
    // Numbers are written back in the program's own form: "1e16" becomes "1E16", "45.0" becomes
    // "45" and "1E10" becomes "10000000000".
    QCOMPARE(RestoredTexts(w.form1), (QStringList{"39", "1E16", "45", "10000000000", "0.33", "0.55",
                                                  "6", "1.17", "4.73", "636", "1"}));
    QCOMPARE(u.ComboBox1->currentText(), QStringLiteral(" Si"));
    for (Field f :
         {Field::DonorLevel, Field::DonorDensity, Field::AcceptorLevel, Field::AcceptorDensity})
        QCOMPARE(w.form1.Fields().Color(f), ParameterFields::NormalColor());
    // Opening resets the colours of the four level and density fields; the mass keeps the warning
    // set above.
    QCOMPARE(w.form1.Fields().Color(Field::ElectronMass), ParameterFields::WarningColor());
    QCOMPARE(w.form1.OpenReadValue(), 10.0); // line 12, the saved sweep start

    // The run started by the open uses the window's sweep: 100..300 by 20.
    QVERIFY(w.form1.RunActive());
    QTRY_VERIFY_WITH_TIMEOUT(!w.form1.RunActive() && w.form1.StatusText() == kDone, 60000);
    // (300 - 100) / 20 + 1 = 11 results after the fourteen input lines.
    QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(14 + 11));
    // Lines count from 0: 1 is the donor density, 11 to 13 are the sweep and 14 is the first
    // result.
    QCOMPARE(w.form1.TextBuffer().Line(1), std::string_view("1E16"));
    QCOMPARE(w.form1.TextBuffer().Line(11), std::string_view("100"));
    QCOMPARE(w.form1.TextBuffer().Line(13), std::string_view("20"));
    QVERIFY(w.form1.TextBuffer().Line(14).starts_with("100   "));
    // Results start in grid row 23, so eleven of them end in row 33.
    QCOMPARE(u.StringGrid1->Cell(0, 23), QStringLiteral("100"));
    QCOMPARE(u.StringGrid1->Cell(0, 33), QStringLiteral("300"));

    // Both dialogs offer their last choice again.
    w.form1.SaveChosen();
    w.form1.OpenChosen();
    QCOMPARE(dialogs.saveOffered.size(), 2);
    // The name comes back as it was typed, without the ".txt" that the save added.
    QCOMPARE(dialogs.saveOffered.last().name, chosen);
    QCOMPARE(dialogs.saveOffered.last().filterIndex, 1);
    QCOMPARE(dialogs.openOffered.last(), file);
}

void TestForm1TextCommands::reading_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("selector");

    // The same eleven texts are expected from several layouts: how the numbers are separated or
    // spelled must not matter.
    const QStringList si{"39", "1E16", "45",   "10000000000", "0.33", "0.55",
                         "6",  "1.17", "4.73", "636",         "1"};
    QTest::newRow("one number a line, fourteen lines only")
        << QByteArray("39\r\n1e16\r\n45\r\n1e10\r\n0.33\r\n0.55\r\n6\r\n1.170\r\n4.73\r\n636\r\n1"
                      "\r\n10\r\n1000\r\n10\r\n")
        << si << " Si";
    QTest::newRow("fewer lines, blanks and tabs between")
        << QByteArray("  39 1e16\t45  1E10\n0.330 0.55 6 1.170\r\n\r\n4.73 636 1\n") << si << " Si";
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "39 1e16 45 1e10 .33 .55 6 1.17 4.73 636 1")
                                     << si << " Si";
    // Different spellings of the same values: "1.E16" is 1E16, "4.5e1" is 45, "100e8" is
    // 10000000000 and "117e-2" is 1.17.
    QTest::newRow("signs and exponents")
        << QByteArray("+39 1.E16 4.5e1 100e8 0.33 0.55 6 117e-2 4.73 636 1.0") << si << " Si";
    QTest::newRow("material 1.0 is Si")
        << QByteArray("0 0 0 0 0.33 0.55 6 1.17 4.73 636 1.0\r\n")
        << QStringList{"0", "0", "0", "0", "0.33", "0.55", "6", "1.17", "4.73", "636", "1"}
        << " Si";
    // The presets do not run: Ge's own masses would be 0.22 and 0.29.
    QTest::newRow("material 2 keeps the file's masses")
        << QByteArray("0 0 0 0 0.5 0.6 4 0.7437 4.774 235 2")
        << QStringList{"0", "0", "0", "0", "0.5", "0.6", "4", "0.7437", "4.774", "235", "2"}
        << " Ge";
    // The test sets the selector to " GaAs" before opening, so finding it unchanged shows that 4
    // selects no material.
    QTest::newRow("material 4 leaves the selector")
        << QByteArray("0 0 0 0 0.33 0.55 6 1.17 4.73 636 4")
        << QStringList{"0", "0", "0", "0", "0.33", "0.55", "6", "1.17", "4.73", "636", "4"}
        << " GaAs";
    // Eleven numbers are enough. The word after them just makes the further read fail, which is
    // not an error.
    QTest::newRow("text after the eleventh number")
        << QByteArray("0 0 0 0 0.067 0.47 1 1.519 5.405 204 3 end")
        << QStringList{"0", "0", "0", "0", "0.067", "0.47", "1", "1.519", "5.405", "204", "3"}
        << " GaAs";
}

void TestForm1TextCommands::reading() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, fields);
    QFETCH(QString, selector);

    QTemporaryDir dir;
    FileDialogs dialogs;
    Windows w;
    // A starting point other than Si and Ge, so the rows that expect those see a real change.
    w.ui().ComboBox1->setEditText(QStringLiteral(" GaAs"));
    dialogs.openAnswers << WriteFile(dir, QStringLiteral("in.txt"), file);
    w.form1.OpenChosen();

    QCOMPARE(RestoredTexts(w.form1), fields);
    QCOMPARE(w.ui().ComboBox1->currentText(), selector);
    QVERIFY(!dialogs.Texts(DialogCall::Message).contains(kCannotOpen));
    QVERIFY(dialogs.Texts(DialogCall::Error).isEmpty());
    // Waits for any run the open started to be over before the window goes away; how it ended does
    // not matter here.
    QTRY_VERIFY_WITH_TIMEOUT(!w.form1.RunActive(), 60000);
}

// Column 0 shows the reading slot before each read: row 0 the number left
// by the previous open, rows 1..11 the file's first eleven. A refused run
// leaves the staging in place.
void TestForm1TextCommands::stagingCarriesTheReadingSlot() {
    QTemporaryDir dir;
    FileDialogs dialogs;
    Windows w;
    w.ui().Edit16->setText(QStringLiteral("0")); // every run is refused
    // Seeing this message shows that the open got as far as starting the run, and that the run's
    // own check stopped it.
    const QString stepMessage = QStringLiteral("変化幅は０より大きくしてください");

    dialogs.openAnswers << WriteFile(dir, QStringLiteral("a.txt"),
                                     "1 2 3 4 5 6 7 8 9 10 11 12.5 13\r\n");
    w.form1.OpenChosen();
    // The column lags one read behind: row 0 has the initial 0, row 1 the first number and row 11
    // the eleventh. The twelfth, 12.5, stays in the slot, so row 12 is empty.
    QCOMPARE(Column0(w.form1, 13),
             (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", ""}));
    QCOMPARE(w.form1.OpenReadValue(), 12.5);
    QCOMPARE(dialogs.Texts(DialogCall::Message), QStringList{stepMessage});

    // Eleven numbers only: the failed twelfth read keeps the eleventh.
    dialogs.openAnswers << WriteFile(dir, QStringLiteral("b.txt"),
                                     "21 22 23 24 25 26 27 28 29 30 1");
    w.form1.OpenChosen();
    // The 12.5 left by the first file comes up in row 0 here, which shows that the slot is carried
    // from one open to the next.
    QCOMPARE(Column0(w.form1, 12), (QStringList{"12.5", "21", "22", "23", "24", "25", "26", "27",
                                                "28", "29", "30", "1"}));
    QCOMPARE(w.form1.OpenReadValue(), 1.0);
    QCOMPARE(w.ui().ComboBox1->currentText(), QStringLiteral(" Si"));
    QCOMPARE(dialogs.Texts(DialogCall::Message), (QStringList{stepMessage, stepMessage}));
    QVERIFY(!w.form1.RunActive());
}

void TestForm1TextCommands::refusedFiles_data() {
    QTest::addColumn<QString>("name"); // in the test folder; "" for no file
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    // The general message, used when the file ends before eleven numbers without any unreadable
    // text.
    const QString format = QStringLiteral("「in.txt」の形式が正しくありません。\n"
                                          "先頭に入力値の数値が11個必要です。\n"
                                          "計算結果を保存したテキストファイルを選んでください。");
    // Builds the message for a piece that is not a number; n counts the numbers from 1.
    auto unreadable = [](int n, const char* text) {
        return QStringLiteral("「in.txt」の形式が正しくありません。\n"
                              "%1個目の数値の位置にある「%2」を数値として読めません。\n"
                              "計算結果を保存したテキストファイルを選んでください。")
            .arg(n)
            .arg(QString::fromUtf8(text));
    };
    QTest::newRow("saved before any run")
        << "in.txt" << QByteArray("Memo1\r\n") << unreadable(1, "Memo1");
    QTest::newRow("empty") << "in.txt" << QByteArray() << format;
    QTest::newRow("ten numbers") << "in.txt" << QByteArray("1\r\n2\r\n3 4 5 6 7 8 9 10\r\n")
                                 << format;
    QTest::newRow("text in place of the eleventh")
        << "in.txt" << QByteArray("1 2 3 4 5 6 7 8 9 10 x 12") << unreadable(11, "x");
    // The tenth number is read as 1 and stops at the comma, so the complaint is about ",5" in the
    // eleventh place and not about "1,5" in the tenth.
    QTest::newRow("comma decimal")
        << "in.txt" << QByteArray("1 2 3 4 5 6 7 8 9 1,5 1") << unreadable(11, ",5");
    QTest::newRow("exponent without digits")
        << "in.txt" << QByteArray("1 2 3 4 5 6 7 8 9 10 1e") << unreadable(11, "1e");
    // The largest double is about 1.8e308, so this is well formed but cannot be held. It is
    // refused, not turned into infinity.
    QTest::newRow("beyond the double range")
        << "in.txt" << QByteArray("1 2 3 4 5 6 7 8 9 1e999 1") << unreadable(10, "1e999");
    // The length is given because the data contains NUL bytes, at which a plain string would end.
    QTest::newRow("an image: not text, no bytes quoted")
        << "in.txt" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
        << QStringLiteral("「in.txt」はテキストファイルではありません。\n"
                          "計算結果を保存したテキストファイルを選んでください。");
    QTest::newRow("Shift-JIS text: nothing unprintable quoted")
        << "in.txt" << QByteArray("1 2 \x89\xb7\x93\x78\r\n")
        << QStringLiteral("「in.txt」の形式が正しくありません。\n"
                          "3個目の数値の位置に、文字として表示できないデータがあります"
                          "（UTF-8 のテキストではないか、制御文字を含んでいます）。\n"
                          "計算結果を保存したテキストファイルを選んでください。");
    // 2 << 20 is 2,097,152 spaces. The eleven numbers after them are fine, so the refusal comes
    // from the white space alone.
    QTest::newRow("white space running on")
        << "in.txt" << QByteArray(2 << 20, ' ') + "1 2 3 4 5 6 7 8 9 10 11"
        << QStringLiteral("「in.txt」の形式が正しくありません。\n"
                          "1個目の数値の前に空白や改行ばかりが長く続いています。\n"
                          "計算結果を保存したテキストファイルを選んでください。");
    // From here on the file column is unused: the test creates the object that belongs to the
    // name, or none at all.
    QTest::newRow("no such file") << "missing.txt" << QByteArray() << kCannotOpen;
    QTest::newRow("a folder") << "folder.txt" << QByteArray() << kCannotOpen;
    QTest::newRow("a named pipe nobody writes into") << "pipe.txt" << QByteArray() << kCannotOpen;
    QTest::newRow("a device") << "/dev/zero" << QByteArray() << kCannotOpen;
    QTest::newRow("a link to a named pipe") << "link.txt" << QByteArray() << kCannotOpen;
}

void TestForm1TextCommands::refusedFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    QTemporaryDir dir;
    // An absolute name such as the device is used as it is; others are placed in the test folder.
    QString path = name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name);
    if (name == QLatin1String("in.txt")) {
        WriteFile(dir, name, file);
    } else if (name == QLatin1String("folder.txt")) {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (name == QLatin1String("pipe.txt") || name == QLatin1String("link.txt")) {
        const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
        // Opening a pipe that nobody writes into normally blocks, so a command that simply opened
        // it would hang here instead of reporting.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (name == QLatin1String("link.txt"))
            QVERIFY(QFile::link(pipe, path));
    }

    FileDialogs dialogs;
    Windows w;
    // A first open leaves 7 in the reading slot (its run refused by the
    // step); the refused file below must keep it.
    w.ui().Edit16->setText(QStringLiteral("0"));
    dialogs.openAnswers << WriteFile(dir, QStringLiteral("first.txt"),
                                     "1 2 3 4 5 6 7 8 9 10 1 7 13\r\n");
    w.form1.OpenChosen();
    QCOMPARE(w.form1.OpenReadValue(), 7.0);
    // Drops the step message of the first open, so that the message list below belongs to the
    // refused file alone.
    dialogs.calls.clear();
    // Overwrites the staging of the first open, so even one cell written while the bad file is
    // read would show.
    for (int r = 0; r < 12; ++r)
        w.ui().StringGrid1->SetCell(0, r, QStringLiteral("cell %1").arg(r));
    w.form1.Fields().SetColor(Field::DonorDensity, ParameterFields::WarningColor());
    w.ui().ComboBox1->setEditText(QStringLiteral(" Ge"));
    const QStringList texts = AllTexts(w.form1);
    const QStringList cells = Column0(w.form1, 12);

    dialogs.openAnswers << path;
    w.form1.OpenChosen();

    QCOMPARE(dialogs.Texts(DialogCall::Message), QStringList{message});
    QVERIFY(dialogs.Texts(DialogCall::Error).isEmpty());
    // A refused file must be judged completely before anything is touched: fields, staging,
    // reading slot, colour and selector are compared in turn.
    QCOMPARE(AllTexts(w.form1), texts);
    QCOMPARE(Column0(w.form1, 12), cells);
    QCOMPARE(w.form1.OpenReadValue(), 7.0);
    QCOMPARE(w.form1.Fields().Color(Field::DonorDensity), ParameterFields::WarningColor());
    QCOMPARE(w.ui().ComboBox1->currentText(), QStringLiteral(" Ge"));
    QVERIFY(!w.form1.RunActive());
    // Still the single line from before any run, as no run has started.
    QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(1));
}

void TestForm1TextCommands::exportAfterARun_data() {
    QTest::addColumn<int>("type"); // 2 .xls, 3 .csv, 4 .xlsx
    QTest::addColumn<QString>("written");
    QTest::newRow("xls") << 2 << "table.xls";
    QTest::newRow("csv") << 3 << "table.csv";
    QTest::newRow("xlsx") << 4 << "table.xlsx";
}

// The report of a run as each of the sheet formats, beside the table text
// that every export puts on the clipboard.
void TestForm1TextCommands::exportAfterARun() {
    QFETCH(int, type);
    QFETCH(QString, written);

    QTemporaryDir dir;
    FileDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit1->setText(QStringLiteral("39"));
    w.ui().Edit2->setText(QStringLiteral("1e16"));
    QVERIFY(RunToEnd(w));
    const ReportGrid* grid = w.ui().StringGrid1;
    // 23 rows above the results plus 100 points, the size the sheet comparisons count on.
    QCOMPARE(grid->RowCount(), 123);

    dialogs.saveAnswers.append({dir.filePath(QStringLiteral("table")), type});
    w.form1.SaveChosen();
    QCOMPARE(dialogs.calls.size(), std::size_t(1));
    QCOMPARE(Entries(dir), QStringList{written});

    CompareExportText(w.form1.ExportText(), *grid);
    // A failed check inside CompareExportText returns from that function alone, so the test has to
    // stop itself.
    if (QTest::currentTestFailed())
        return;
    const QString path = dir.filePath(written);
    // Without freexl this comparison is empty, and the .xls row then checks the file's presence
    // and the table text.
    if (type == 2)
        CompareXls(path, *grid);
    else if (type == 3)
        CompareCsv(path, *grid);
    else
        CompareXlsx(path, *grid);
}

void TestForm1TextCommands::exportOfLongSweeps_data() {
    QTest::addColumn<QString>("step");
    // For 0.1 the formula 990 / 0.1 + 1 gives 9901, but the sum ends just above 1000 and the last
    // point drops out. For 0.01 it ends just below, so all 99001 remain.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("type"); // 2 .xls, 3 .csv, 4 .xlsx
    // 10 K to 1000 K; the summed steps end just below or just above 1000 K.
    QTest::newRow("9,900 points as .csv") << "0.1" << 9900 << 3;
    QTest::newRow("9,900 points as .xls") << "0.1" << 9900 << 2;
    QTest::newRow("99,000 points as .csv") << "0.01" << 99001 << 3;
    QTest::newRow("99,000 points as .xls: refused") << "0.01" << 99001 << 2;
    QTest::newRow("99,000 points as .xlsx") << "0.01" << 99001 << 4;
}

// Every row of a long report reaches the file and the clipboard; a report
// too long for the .xls sheet is refused before anything is written.
void TestForm1TextCommands::exportOfLongSweeps() {
    QFETCH(QString, step);
    QFETCH(int, points);
    QFETCH(int, type);

    QTemporaryDir dir;
    FileDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit16->setText(step);
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    // Has its own limit of 280 s, as the 60 s of RunToEnd are meant for short sweeps.
    QVERIFY(QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 280000));
    QCOMPARE(w.form1.StatusText(), kDone);
    const ReportGrid* grid = w.ui().StringGrid1;
    // 9900 points make 9923 rows, which fit a .xls sheet of 65536; 99001 make 99024, which do not.
    const int rows = 23 + points;
    QCOMPARE(grid->RowCount(), rows);
    QVERIFY(!grid->Cell(0, rows - 1).isEmpty());

    // A known text on the clipboard shows afterwards whether the export replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    dialogs.saveAnswers.append({dir.filePath(QStringLiteral("table")), type});
    w.form1.SaveChosen();
    QVERIFY(dialogs.Texts(DialogCall::Error).isEmpty());

    if (type == 2 && rows > 65536) {
        QCOMPARE(dialogs.Texts(DialogCall::Message),
                 QStringList{QStringLiteral("表が %1 行あり、Excel形式（.xls）の 1 シートに収まる "
                                            "65536 行を超えています。\n"
                                            "Ｅｘｃｅｌ 2007 以降の形式(*.xlsx)かCSV形式(*.csv)"
                                            "を選んで保存してください。")
                                 .arg(rows)});
        // The refusal comes before any step of the export: no file, the clipboard as it was and no
        // table text.
        QVERIFY(Entries(dir).isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(w.form1.ExportText().isEmpty());
        return;
    }

    const QString& text = w.form1.ExportText();
    // Above 1000 rows there is no padding, so the lines match the report exactly.
    QCOMPARE(text.count(QLatin1Char('\n')), rows);
    // The fifth cell's TAB, then the TAB of the empty sixth cell, then the newline.
    QVERIFY(text.endsWith(QStringLiteral("\t\t\n")));
    QVERIFY(
        text.section(QLatin1Char('\n'), rows - 1, rows - 1).startsWith(grid->Cell(0, rows - 1)));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    if (type == 3) {
        const QByteArray csv = ReadFile(dir.filePath(QStringLiteral("table.csv")));
        QCOMPARE(csv.count("\r\n"), qsizetype(rows));
        QStringList last;
        for (int c = 0; c < 5; ++c)
            last << grid->Cell(c, rows - 1);
        // The CR LF in front makes sure that the match is the whole last line and not the tail of
        // a longer one.
        QVERIFY(
            csv.endsWith("\r\n" + (last.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8()));
    }
    if (type == 4) {
        // The cells themselves are compared on a short report (exportAfterARun)
        // and a long sheet (tst_xlsx_writer); reading 500,000 of them here
        // would take long.
        const XlsxSheet xlsx =
            ReadXlsx(dir.filePath(QStringLiteral("table.xlsx")), /*cells=*/false);
        QVERIFY2(xlsx.error.isEmpty(), qPrintable(xlsx.error));
        QCOMPARE(xlsx.sheetNames, QStringList{QStringLiteral("Sheet1")});
        QCOMPARE(xlsx.maxRow, rows);
    }
#ifdef DUVA_HAVE_FREEXL
    // Checks the row count and the first cell of the last row, enough to see that the sheet was
    // not cut short.
    if (type == 2) {
        const QString xls = dir.filePath(QStringLiteral("table.xls"));
        const void* handle = nullptr;
        QCOMPARE(freexl_open(QFile::encodeName(xls).constData(), &handle), FREEXL_OK);
        auto closer = qScopeGuard([&] { freexl_close(handle); });
        QCOMPARE(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
        unsigned sheetRows = 0;
        unsigned short cols = 0;
        QCOMPARE(freexl_worksheet_dimensions(handle, &sheetRows, &cols), FREEXL_OK);
        QCOMPARE(sheetRows, unsigned(rows));
        FreeXL_CellValue v{};
        QCOMPARE(freexl_get_cell_value(handle, unsigned(rows - 1), 0, &v), FREEXL_OK);
        const double got =
            v.type == FREEXL_CELL_INT ? double(v.value.int_value) : v.value.double_value;
        QCOMPARE(got, grid->Cell(0, rows - 1).toDouble());
    }
#endif
}

void TestForm1TextCommands::failedSaves_data() {
    QTest::addColumn<QString>("chosen"); // in the test folder
    QTest::addColumn<int>("filterIndex");
    // The path the error must name, which includes the extension added to a bare name.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");

    const QString noFolder = QStringLiteral("保存先のフォルダがありません");
    const QString folder = QStringLiteral("同じ名前のフォルダがあります");
    QTest::newRow("text, no folder") << "missing/result" << 1 << "missing/result.txt" << noFolder;
    QTest::newRow("xls, no folder") << "missing/result" << 2 << "missing/result.xls" << noFolder;
    QTest::newRow("csv, no folder") << "missing/result" << 3 << "missing/result.csv" << noFolder;
    QTest::newRow("text, a folder of that name") << "taken.txt" << 1 << "taken.txt" << folder;
    QTest::newRow("csv, a folder of that name") << "taken.csv" << 3 << "taken.csv" << folder;
}

void TestForm1TextCommands::failedSaves() {
    QFETCH(QString, chosen);
    QFETCH(int, filterIndex);
    QFETCH(QString, target);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    // The rows with "taken" need a folder standing where the file should go; the others rely on a
    // folder that does not exist.
    if (target.startsWith(QLatin1String("taken")))
        QVERIFY(QDir(dir.path()).mkdir(target));
    const QStringList before = Entries(dir);
    FileDialogs dialogs;
    Windows w;
    dialogs.saveAnswers.append({dir.filePath(chosen), filterIndex});

    // As the menu item runs it: a failure reaches the error display.
    w.ui().Save1->trigger();

    const QStringList errors = dialogs.Texts(DialogCall::Error);
    QCOMPARE(errors.size(), 1);
    // The full path in the platform's own notation has to appear, so the user can see which place
    // was meant.
    QVERIFY2(errors[0].contains(QDir::toNativeSeparators(dir.filePath(target))),
             qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(reason), qPrintable(errors[0]));
    QCOMPARE(Entries(dir), before);
    // The listing above does not look inside the folder, so a file left in it is checked for
    // separately.
    if (!before.isEmpty())
        QVERIFY(QDir(dir.filePath(target)).isEmpty());
}

void TestForm1TextCommands::fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("existing"); // empty: saved under a new name
    // Ties each filter number to its extension; every type gets one row with an old file and one
    // without.
    const struct {
        int type;
        const char* ext;
    } types[] = {{1, "txt"}, {2, "xls"}, {3, "csv"}, {4, "xlsx"}};
    for (const auto& t : types) {
        const QString file = QStringLiteral("old.") + t.ext;
        QTest::addRow("%s over an old file", t.ext) << t.type << file;
        QTest::addRow("%s under a new name", t.ext) << t.type << QString();
    }
}

// A disk that is full when the save comes: one error naming the file, the old
// file byte for byte as it was, no new or temporary file.
void TestForm1TextCommands::fullDiskKeepsTheOldFile() {
    QFETCH(int, type);
    QFETCH(QString, existing);
    SmallDisk disk;
    // A small disk cannot be set up on every machine. The test is then skipped with the reason,
    // not failed.
    if (disk.SkipReason())
        QSKIP(disk.SkipReason());
    const QByteArray old("old contents\r\n");
    // The old file has to be written before Fill(), which leaves no room for it.
    if (!existing.isEmpty())
        QVERIFY(disk.Put(existing, old));
    const QStringList before = disk.Entries();
    QVERIFY(disk.Fill());

    FileDialogs dialogs;
    Windows w;
    dialogs.saveAnswers.append({disk.FilePath(QStringLiteral("old")), type});
    w.ui().Save1->trigger();

    const QStringList errors = dialogs.Texts(DialogCall::Error);
    QCOMPARE(errors.size(), 1);
    // Ends at the dot so that one check fits all four extensions, which the command adds to the
    // bare "old".
    QVERIFY2(errors[0].contains(QDir::toNativeSeparators(disk.FilePath("old."))),
             qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(QStringLiteral("ディスクがいっぱい")), qPrintable(errors[0]));
    // Compared with the listing from before the save, so a partly written temporary file would be
    // found.
    QCOMPARE(disk.Entries(), before);
    if (!existing.isEmpty())
        QCOMPARE(disk.Read(existing), old);
}

void TestForm1TextCommands::refusedBeforeAsking_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");  // what the save would replace
    QTest::addColumn<bool>("readOnly"); // on a read-only disk, else a pipe
    QTest::addColumn<QString>("reason");
    const QString pipe = QStringLiteral("通常のファイルではありません");
    const QString readOnly = QStringLiteral("読み取り専用のファイルシステム");
    QTest::newRow("text onto a named pipe") << 1 << "old.txt" << false << pipe;
    QTest::newRow("xls onto a named pipe") << 2 << "old.xls" << false << pipe;
    QTest::newRow("csv onto a named pipe") << 3 << "old.csv" << false << pipe;
    QTest::newRow("text on a read-only disk") << 1 << "old.txt" << true << readOnly;
    QTest::newRow("csv on a read-only disk") << 3 << "old.csv" << true << readOnly;
}

// A save that cannot succeed is refused with its real cause before the
// replace question, and leaves everything as it was.
void TestForm1TextCommands::refusedBeforeAsking() {
    QFETCH(int, type);
    QFETCH(QString, file);
    QFETCH(bool, readOnly);
    QFETCH(QString, reason);

    // Created just for the read-only rows, and declared out here so that the disk is still there
    // when the results are checked.
    std::unique_ptr<SmallDisk> disk;
    QTemporaryDir dir;
    QString folder = dir.path();
    if (readOnly) {
        disk = std::make_unique<SmallDisk>();
        if (disk->SkipReason())
            QSKIP(disk->SkipReason());
        // The file must be put there before the disk becomes read-only.
        QVERIFY(disk->Put(file, "old"));
        QVERIFY(disk->MakeReadOnly());
        folder = disk->Path();
    } else {
        // A pipe under the very name the save would use, so the command meets something that
        // exists but is not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(file)).constData(), 0600), 0);
    }
    FileDialogs dialogs;
    Windows w;
    dialogs.saveAnswers.append({folder + QStringLiteral("/old"), type});
    w.ui().Save1->trigger();

    // No replace question may appear: agreeing to it could not have made the save succeed.
    QVERIFY(dialogs.Texts(DialogCall::Confirm).isEmpty());
    const QStringList errors = dialogs.Texts(DialogCall::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(reason), qPrintable(errors[0]));
    // QDir::System is needed for the pipe to be listed, which is why the shorter Entries() helper
    // does not serve here.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                    QDir::System),
             QStringList{file});
    if (readOnly)
        QCOMPARE(disk->Read(file), QByteArray("old"));
}

QTEST_MAIN(TestForm1TextCommands)
#include "tst_form1_textcommands.moc"
