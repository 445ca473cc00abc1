// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/automation.h"
#include "export/export_error.h"
#include "export/sheet_data.h"
#include "export/sheet_file.h"
#include "export/spreadsheet_export.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Records every call made on it and on the objects it hands out; fails the
// n-th call when asked to.
struct CallLog {
    QStringList calls;
    int failAt = 0; // 1-based; 0 never fails

    // The call is recorded before the throw, so the failing call counts too: with failAt 3 the
    // list ends up with exactly three entries.
    void Step(const QString& call) {
        calls << call;
        if (calls.size() == failAt)
            throw ExportError(QStringLiteral("失敗: ") + call);
    }
};

// An automation object that does nothing but log. Objects it hands out write to the same log, so a
// single list shows the order of calls across application, workbooks and sheet. The log is
// borrowed and must outlive them.
class RecordingObject : public AutomationObject {
  public:
    RecordingObject(QString name, CallLog* log) : name_(std::move(name)), log_(log) {}

    // Logging comes first, so a failing step throws before a new object exists and the caller has
    // no handle to store. The new object is named after the property, which gives later entries
    // such as "Workbooks.Add()".
    std::shared_ptr<AutomationObject> PropertyGet(const QString& name) override {
        log_->Step(name_ + QStringLiteral(".get ") + name);
        return std::make_shared<RecordingObject>(name, log_);
    }
    void Procedure(const QString& name, const QStringList& args) override {
        log_->Step(name_ + QLatin1Char('.') + name + QLatin1Char('(') +
                   args.join(QLatin1Char(',')) + QLatin1Char(')'));
    }

  private:
    QString name_;
    CallLog* log_;
};

// A sparse report: only rows 0, 20 and 23 of the first two columns hold text. Looking up any other
// key with value() gives an empty string.
QMap<QPair<int, int>, QString> SmallReport() {
    QMap<QPair<int, int>, QString> cells; // (col, row)
    cells[{0, 0}] = QStringLiteral("39");
    cells[{1, 0}] = QStringLiteral("ドナー準位ΔEd=39(meV)");
    cells[{0, 20}] = QStringLiteral("温度Ｔ(K)");
    cells[{1, 20}] = QStringLiteral("電子濃度n(cm^-3)");
    cells[{0, 23}] = QStringLiteral("10");
    cells[{1, 23}] = QStringLiteral("1E16");
    return cells;
}

// The CSV expected for SmallReport: row 0, blank rows 1 to 19, the titles in row 20, blank rows 21
// and 22, and the data in row 23. That is 24 lines of two columns, although the export text has
// 1000 lines of six, because the file ends at the used range. A blank row still has its comma, and
// the UTF-8 byte order mark comes first.
QByteArray SmallReportCsv() {
    QString csv = QStringLiteral("39,ドナー準位ΔEd=39(meV)\r\n");
    csv += QStringLiteral(",\r\n").repeated(19);
    csv += QStringLiteral("温度Ｔ(K),電子濃度n(cm^-3)\r\n,\r\n,\r\n10,1E16\r\n");
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Covers the export from the order of its automation calls, through the files it writes, to the
// ways it can fail. The call-order tests use RecordingObject and write nothing; the others use the
// objects from CreateAutomationObject or call SheetFile::Save directly.
class TestSpreadsheetExport : public QObject {
    Q_OBJECT
  private slots:
    void sevenStepsInOrder();
    void failingStepStopsTheRest_data();
    void failingStepStopsTheRest();
    void exportThroughStandinWritesCsvAndXls();
    void exportReadsSystemClipboard();
    void automationErrors_data();
    void automationErrors();
    void namesIgnoreCase();
    void saveFailureLeavesNothingBehind_data();
    void saveFailureLeavesNothingBehind();

  private:
    // One directory serves all test functions and all their data rows, so files made by one row
    // are still there for the next.
    QTemporaryDir dir_;
};

void TestSpreadsheetExport::sevenStepsInOrder() {
    CallLog log;
    ExportHandles handles;
    RunSpreadsheetExport(handles, QStringLiteral("/x/table.xls"), [&](const QString& progId) {
        // Creation does not go through a RecordingObject, so the factory logs it itself as the
        // first of the seven steps.
        log.Step(QStringLiteral("create ") + progId);
        return std::make_shared<RecordingObject>(QStringLiteral("app"), &log);
    });
    const QStringList expected = {"create Excel.Application",
                                  "app.get Workbooks",
                                  "Workbooks.Add()",
                                  "app.get ActiveSheet",
                                  "ActiveSheet.Paste()",
                                  "ActiveSheet.SaveAs(/x/table.xls)",
                                  "app.Quit()"};
    QCOMPARE(log.calls, expected);
    // Quit does not clear the handles; they stay set until a later export replaces them.
    QVERIFY(handles.excelApplication && handles.excelWorkbooks && handles.excelSheet);
}

void TestSpreadsheetExport::failingStepStopsTheRest_data() {
    QTest::addColumn<int>("failAt");
    QTest::addColumn<int>("newHandles"); // how many of app, workbooks, sheet are replaced
    QTest::newRow("create") << 1 << 0;
    QTest::newRow("Workbooks") << 2 << 1;
    // Add is the third call. By then the application and the workbooks object have been stored, so
    // two handles are new although the step itself failed.
    QTest::newRow("Add") << 3 << 2;
    // Fetching the sheet is what fails here, so the old sheet handle has to survive.
    QTest::newRow("ActiveSheet") << 4 << 2;
    QTest::newRow("Paste") << 5 << 3;
    QTest::newRow("SaveAs") << 6 << 3;
    QTest::newRow("Quit") << 7 << 3;
}

void TestSpreadsheetExport::failingStepStopsTheRest() {
    QFETCH(int, failAt);
    QFETCH(int, newHandles);
    CallLog log;
    log.failAt = failAt;
    CallLog oldLog;
    ExportHandles handles{std::make_shared<RecordingObject>("old", &oldLog),
                          std::make_shared<RecordingObject>("old", &oldLog),
                          std::make_shared<RecordingObject>("old", &oldLog)};
    // The copy also keeps the three old objects alive. Otherwise a new object could be given a
    // freed address and compare equal to the old one.
    const ExportHandles before = handles;
    QVERIFY_THROWS_EXCEPTION(
        ExportError, RunSpreadsheetExport(handles, QStringLiteral("t.csv"), [&](const QString& id) {
            log.Step(QStringLiteral("create ") + id);
            return std::make_shared<RecordingObject>(QStringLiteral("app"), &log);
        }));
    QCOMPARE(log.calls.size(), failAt); // nothing after the failing step
    // Handles are replaced in the order application, workbooks, sheet. With newHandles 2 the first
    // two must differ and the third must be the old one, so each line checks both directions.
    QCOMPARE(handles.excelApplication != before.excelApplication, newHandles >= 1);
    QCOMPARE(handles.excelWorkbooks != before.excelWorkbooks, newHandles >= 2);
    QCOMPARE(handles.excelSheet != before.excelSheet, newHandles >= 3);
}

void TestSpreadsheetExport::exportThroughStandinWritesCsvAndXls() {
    const auto cells = SmallReport();
    // The map is keyed by column, then row, the same order in which BuildExportText passes its
    // arguments.
    const QString text = BuildExportText([&](int c, int r) { return cells.value({c, r}); });
    const AutomationFactory factory = [&](const QString& id) {
        return CreateAutomationObject(id, [&] { return text; });
    };
    ExportHandles handles;
    const QString csv = WithExtension(dir_.filePath(QStringLiteral("result")), ".csv");
    RunSpreadsheetExport(handles, csv, factory);
    QCOMPARE(ReadAll(csv), SmallReportCsv());
    // Holding on to the first application keeps its address in use, so the comparison after the
    // second export is meaningful.
    const auto firstApp = handles.excelApplication;
    QVERIFY(handles.excelWorkbooks && handles.excelSheet);
    // The application has quit: the held handles stay alive but refuse calls.
    QVERIFY_THROWS_EXCEPTION(ExportError, handles.excelSheet->Procedure(QStringLiteral("Paste")));

    // The next export replaces the handles.
    const QString xls = WithExtension(dir_.filePath(QStringLiteral("result")), ".xls");
    // This run starts with handles to an application that has already quit, and must not call
    // them.
    RunSpreadsheetExport(handles, xls, factory);
    QVERIFY(handles.excelApplication != firstApp);
    const QByteArray file = ReadAll(xls);
    QVERIFY(file.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))); // OLE2 signature
}

void TestSpreadsheetExport::exportReadsSystemClipboard() {
    const auto cells = SmallReport();
    QGuiApplication::clipboard()->setText(BuildExportText([&](int c, int r) {
        return cells.value({c, r});
    }));
    ExportHandles handles;
    const QString csv = dir_.filePath(QStringLiteral("clipboard.csv"));
    // Without a factory argument the export takes its text from the system clipboard filled above.
    RunSpreadsheetExport(handles, csv);
    QCOMPARE(ReadAll(csv), SmallReportCsv());
}

// Each row brings in one fault. An empty property or method means that this call is left out.
void TestSpreadsheetExport::automationErrors_data() {
    QTest::addColumn<QString>("progId");
    QTest::addColumn<QString>("property"); // read on the application after Add
    QTest::addColumn<QString>("method");   // called on the active sheet
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mentioned"); // a name the message must hold
    // This fails in CreateAutomationObject already, so nothing after it in the test body runs.
    QTest::newRow("unknown ProgID") << "Word.Application"
                                    << ""
                                    << "" << QStringList() << "Word.Application";
    QTest::newRow("unknown property") << "Excel.Application"
                                      << "Visible"
                                      << "" << QStringList() << "Visible";
    QTest::newRow("unknown method") << "Excel.Application"
                                    << ""
                                    << "Close" << QStringList() << "Close";
    QTest::newRow("SaveAs without name") << "Excel.Application"
                                         << ""
                                         << "SaveAs" << QStringList() << "SaveAs";
    // The test body has already called Paste once without arguments and that must succeed; the
    // error comes from the second call, with A1.
    QTest::newRow("Paste with argument") << "Excel.Application"
                                         << ""
                                         << "Paste" << QStringList{"A1"} << "Paste";
    QTest::newRow("unsupported extension")
        << "Excel.Application"
        << ""
        << "SaveAs" << QStringList{dir_.filePath("t.txt")} << "t.txt";
}

void TestSpreadsheetExport::automationErrors() {
    QFETCH(QString, progId);
    QFETCH(QString, property);
    QFETCH(QString, method);
    QFETCH(QStringList, args);
    QFETCH(QString, mentioned);
    try {
        auto app = CreateAutomationObject(progId, [] { return QStringLiteral("1\t2\n"); });
        app->PropertyGet(QStringLiteral("Workbooks"))->Procedure(QStringLiteral("Add"));
        auto sheet = app->PropertyGet(QStringLiteral("ActiveSheet"));
        sheet->Procedure(QStringLiteral("Paste"));
        if (!property.isEmpty())
            app->PropertyGet(property);
        if (!method.isEmpty())
            sheet->Procedure(method, args);
        QFAIL("no error");
    } catch (const ExportError& e) {
        QVERIFY2(e.Message().contains(mentioned), e.what());
    }
    // Checked for every row, though only the unsupported extension row names this file.
    QVERIFY(!QFile::exists(dir_.filePath("t.txt")));
}

void TestSpreadsheetExport::namesIgnoreCase() {
    auto app = CreateAutomationObject(QStringLiteral("excel.application"),
                                      [] { return QStringLiteral("1\n"); });
    // Before Add there is no workbook and so no active sheet to hand out.
    QVERIFY_THROWS_EXCEPTION(ExportError,
                             app->PropertyGet(QStringLiteral("ActiveSheet"))); // no book yet
    app->PropertyGet(QStringLiteral("WORKBOOKS"))->Procedure(QStringLiteral("add"));
    app->PropertyGet(QStringLiteral("activesheet"))->Procedure(QStringLiteral("paste"));
    app->Procedure(QStringLiteral("quit"));
    // After quit the application refuses even a property that worked earlier.
    QVERIFY_THROWS_EXCEPTION(ExportError, app->PropertyGet(QStringLiteral("Workbooks")));
}

void TestSpreadsheetExport::saveFailureLeavesNothingBehind_data() {
    QTest::addColumn<QString>("folder"); // created under the temporary dir unless empty
    QTest::addColumn<QString>("target"); // relative to the temporary dir
    QTest::addColumn<bool>("existing");  // a file is already at the target
    QTest::addColumn<bool>("readOnly");  // the folder is made read-only
    QTest::addColumn<int>("columns");    // pasted columns
    // Listing a folder that does not exist gives an empty list both before and after the save, so
    // the comparison still works for this row.
    QTest::newRow("missing folder") << ""
                                    << "no-such-folder/t.xls" << false << false << 2;
    QTest::newRow("folder is a file") << ""
                                      << "plain-file/t.csv" << false << false << 2;
    // The folder is created under the target's own name, and the listing compared is that of the
    // temporary directory around it.
    QTest::newRow("target is a folder") << "a-folder.csv"
                                        << "a-folder.csv" << false << false << 2;
    // An .xls sheet has 256 columns, so 300 cannot fit. The old file must survive a refusal that
    // comes from the contents rather than from the disk.
    QTest::newRow("too wide for xls") << "wide"
                                      << "wide/t.xls" << true << false << 300;
    QTest::newRow("unsupported ext") << "ext"
                                     << "ext/t.ods" << true << false << 2;
    // An .xlsx sheet has 16384 columns, just below the 16400 pasted here.
    QTest::newRow("too wide for xlsx") << "wide"
                                       << "wide/t.xlsx" << true << false << 16400;
    QTest::newRow("read-only folder") << "ro"
                                      << "ro/t.xls" << true << true << 2;
}

void TestSpreadsheetExport::saveFailureLeavesNothingBehind() {
    QFETCH(QString, folder);
    QFETCH(QString, target);
    QFETCH(bool, existing);
    QFETCH(bool, readOnly);
    QFETCH(int, columns);
    QDir base(dir_.path());
    {
        // Made again for each row; opening for writing empties it. It gives the "folder is a file"
        // row a plain file where the path needs a folder.
        QFile plain(base.filePath("plain-file"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    // mkpath also succeeds for a folder that exists, which matters because two rows use "wide".
    if (!folder.isEmpty())
        QVERIFY(base.mkpath(folder));
    const QString path = base.filePath(target);
    const QByteArray old("old content");
    if (existing) {
        // The file closes at the end of this block, so the old bytes are on disk before the save
        // is tried.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const QString folderPath = QFileInfo(path).absolutePath();
    if (readOnly) {
        // Without the write bit the folder can still be listed and entered, but no file can be
        // created, renamed or removed in it.
        QVERIFY(QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::ExeOwner));
        // A superuser may write in spite of the mode, and the save would then succeed. The mode is
        // restored before skipping so that the temporary directory can be deleted.
        if (::access(QFile::encodeName(folderPath).constData(), W_OK) == 0) {
            QFile::setPermissions(folderPath,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("running with rights that ignore folder permissions");
        }
    }
    // Taken after all preparation, so it includes the old file and whatever earlier rows left
    // there.
    const QStringList before = QDir(folderPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    SheetData sheet;
    // Each "x" is followed by a tab, so a line ends with an empty piece that makes no cell: 300
    // repeats fill columns 0 to 299.
    sheet.PasteText(QStringLiteral("x\t").repeated(columns) + QLatin1Char('\n'));
    try {
        SheetFile::Save(sheet, path);
        QFAIL("no error");
    } catch (const ExportError& e) {
        QVERIFY2(e.Message().contains(QDir::toNativeSeparators(path)), e.what());
    }
    // This has to precede the checks below, because a failed check returns at once and would leave
    // a folder that cannot be cleaned up.
    if (readOnly)
        QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QDir(folderPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // An old file must keep its contents and a target that is a folder is left alone; in the
    // remaining rows nothing may exist at the path.
    if (existing)
        QCOMPARE(ReadAll(path), old);
    else if (!QFileInfo(path).isDir())
        QVERIFY(!QFileInfo::exists(path));
}

// The clipboard test needs a GUI application object, which the guiless variant of this macro does
// not create.
QTEST_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheet_export.moc"
