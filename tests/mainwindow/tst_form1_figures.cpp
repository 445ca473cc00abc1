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
#include <QProgressBar>
#include <QTemporaryDir>

#include <algorithm>
#include <sys/stat.h>

namespace {

// A save dialog that answers with a name and a file type.
class SaveAnswer : public ScriptedDialogs {
  public:
    QString name;
    int type = 1;
    int offered = 0; // the type the dialog last opened with
    QString GetSaveFileName(QWidget* parent, const QString& filter, int& index,
                            QString& last) override {
        ScriptedDialogs::GetSaveFileName(parent, filter, index, last);
        offered = index;
        index = type;
        last = name;
        return name;
    }
};

bool RunAndWait(Windows& w) {
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    return QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000);
}

QStringList LegendNames(ChartWidget* chart) {
    QStringList names;
    QCPLegend* legend = chart->Plot()->legend;
    for (int i = 0; i < legend->itemCount(); ++i)
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i)))
            names << item->plottable()->name();
    names.sort();
    return names;
}

} // namespace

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
    void copyPutsAnImageOnTheClipboard();
    void keptRunsLeaveTheResultsAlone();
    void progressGoesWhateverEndsTheSweep();
    void dragOnCarrierChartZoomsClickEnlarges();
};

void TestForm1Figures::commandsFollowTheFrontPage() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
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
    QVERIFY(!u.ClearKeptRuns1->isEnabled());
}

void TestForm1Figures::saveFigure_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("magic");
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
    const std::string memo = w.form1.Memo1.Bytes();

    w.form1.SaveFigure1Click();
    QFile saved(dir.filePath(file));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith(magic));
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Save);
    QVERIFY(dialogs.calls[0].text.startsWith("PNG画像(*.png)|*.png|SVG画像(*.svg)|*.svg|"));
    if (type == 1) {
        QImage image;
        QVERIFY(image.loadFromData(bytes));
        QCOMPARE(image.size(), w.ui().Chart2->Plot()->size() * 2);
    }

    // Saving again: the replacement is asked for; Cancel leaves everything as
    // it was.
    dialogs.confirmAnswer = false;
    w.form1.SaveFigure1Click();
    QCOMPARE(dialogs.calls.back().kind, DialogCall::Confirm);
    QCOMPARE(dialogs.calls.back().text,
             QString("「%1」は既にあります。\n置き換えますか？").arg(file));
    QVERIFY(w.form1.Memo1.Bytes() == memo);
    // The same question when the name is typed with its extension.
    dialogs.name = dir.filePath(file);
    const size_t calls = dialogs.calls.size();
    w.form1.SaveFigure1Click();
    QCOMPARE(dialogs.calls.size(), calls + 2);
    QCOMPARE(dialogs.calls.back().kind, DialogCall::Confirm);
    QFile again(dir.filePath(file));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), bytes);
}

void TestForm1Figures::typedExtensionPicksItsType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<int>("nextType");
    QTest::newRow("PNG chosen, fig0.svg typed") << 1 << "fig0.svg"
                                                << "fig0.svg" << QByteArray("<?xml") << 2;
    QTest::newRow("SVG chosen, fig0.PDF typed") << 2 << "fig0.PDF"
                                                << "fig0.PDF" << QByteArray("%PDF") << 3;
    QTest::newRow("PDF chosen, fig0.png typed") << 3 << "fig0.png"
                                                << "fig0.png" << QByteArray("\x89PNG") << 1;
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

    w.form1.SaveFigure1Click();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{file});
    QFile saved(dir.filePath(file));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(magic));
    QCOMPARE(dialogs.calls.size(), size_t(1)); // no question, no error

    dialogs.name.clear(); // cancelled
    w.form1.SaveFigure1Click();
    QCOMPARE(dialogs.offered, nextType);
}

void TestForm1Figures::failedFigureWriteKeepsNothing() {
    QTemporaryDir dir;
    SaveAnswer dialogs;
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
    if (disk.SkipReason())
        QSKIP(disk.SkipReason());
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
    QCOMPARE(std::count_if(dialogs.calls.begin(), dialogs.calls.end(),
                           [](const DialogCall& c) { return c.kind == DialogCall::Error; }),
             1);
    QCOMPARE(disk.Read(file), QByteArray("old figure"));
    QCOMPARE(disk.Entries(), QStringList{file});
}

void TestForm1Figures::namedPipeRefusedBeforeAsking() {
    QTemporaryDir dir;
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

void TestForm1Figures::copyPutsAnImageOnTheClipboard() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    QGuiApplication::clipboard()->clear();
    w.ui().PageControl1->setCurrentWidget(w.ui().TabSheet3);
    w.ui().CopyFigure1->trigger();
    const QImage image = QGuiApplication::clipboard()->image();
    QCOMPARE(image.size(), w.ui().Chart3->Plot()->size());
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Figures::keptRunsLeaveTheResultsAlone() {
    ScriptedDialogs dialogs;
    // The same last run without and with earlier runs kept.
    auto lastRun = [&](bool keep, Windows& w) {
        w.ui().KeepRuns1->setChecked(keep);
        for (const char* nd : {"1E15", "1E16", "1E17"}) {
            w.form1.FieldEdit(duva::Field::Edit2)->setText(nd);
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
    QVERIFY(kept.form1.Memo1.Bytes() == plain.form1.Memo1.Bytes());
    ReportGrid* a = plain.ui().StringGrid1;
    ReportGrid* b = kept.ui().StringGrid1;
    QCOMPARE(b->RowCount(), a->RowCount());
    for (int row : {0, 1, 22, 23, a->RowCount() - 1})
        for (int col = 0; col < 8; ++col)
            QCOMPARE(b->Cell(col, row), a->Cell(col, row));
    QCOMPARE(kept.ui().Chart1->Series(0).Count(), plain.ui().Chart1->Series(0).Count());

    // Two earlier runs on every chart, each named; the latest named too.
    const QStringList names({" Si Nd=1E15 Na=0", " Si Nd=1E16 Na=0", " Si Nd=1E17 Na=0"});
    for (ChartWidget* chart : {kept.ui().Chart1, kept.ui().Chart2, kept.ui().Chart3}) {
        QCOMPARE(chart->KeptRunCount(), 2);
        QCOMPARE(LegendNames(chart), names);
    }
    QVERIFY(!plain.ui().Chart1->Plot()->legend->visible());
    // The density axis covers the kept runs' ranges too.
    QVERIFY(kept.ui().Chart1->LeftAxis().Maximum() >= plain.ui().Chart1->LeftAxis().Maximum());
    QVERIFY(kept.ui().Chart2->LeftAxis().Minimum() < plain.ui().Chart2->LeftAxis().Minimum());

    QVERIFY(kept.ui().ClearKeptRuns1->isEnabled());
    kept.ui().ClearKeptRuns1->trigger();
    for (ChartWidget* chart : {kept.ui().Chart1, kept.ui().Chart2, kept.ui().Chart3}) {
        QCOMPARE(chart->KeptRunCount(), 0);
        QVERIFY(!chart->Plot()->legend->visible());
    }
    QVERIFY(!kept.ui().ClearKeptRuns1->isEnabled());
}

void TestForm1Figures::progressGoesWhateverEndsTheSweep() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    auto bar = [&] { return w.form1.findChild<QProgressBar*>("SweepProgress1"); };
    auto label = [&] { return w.form1.findChild<QLabel*>("SweepTemperature1"); };
    QVERIFY(!bar() || !bar()->isVisible());

    // A long sweep, stopped.
    w.ui().Edit16->setText("0.001");
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    QVERIFY(bar() && bar()->isVisible());
    QTRY_VERIFY(bar()->value() > 0);
    QVERIFY(label()->text().endsWith(" K"));
    w.form1.N9Click();
    QVERIFY(QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000));
    QVERIFY(!bar()->isVisible());
    QVERIFY(!label()->isVisible());

    // A short one, completed: it reached the end temperature.
    w.ui().Edit16->setText("1");
    int last = -1;
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (bar()->isVisible())
                last = bar()->value();
            return !w.form1.RunActive();
        },
        60000));
    QVERIFY(!bar()->isVisible());
    QCOMPARE(w.form1.StatusText(), QString("終了しました"));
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
    const double top = u.Chart1->LeftAxis().ShownMaximum();

    QTest::mousePress(plot, Qt::LeftButton, {}, QPoint(100, 100));
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(plot, QPoint(100 + 20 * k, 100 + 20 * k));
    QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(180, 180));
    QCOMPARE(u.Button7->text(), QString("図を拡大"));
    QTRY_VERIFY(u.Chart1->LeftAxis().ShownMaximum() < top);

    QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(150, 150));
    QCOMPARE(u.Button7->text(), QString("標準に戻す"));
}

QTEST_MAIN(TestForm1Figures)
#include "tst_form1_figures.moc"
