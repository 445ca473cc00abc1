// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching aids in the window: dopants by name, the statistics choice in
// the text result and the report, the degeneracy warning and its shading,
// the charge-balance warning and the exact finish, the extra chart series,
// and the explanation window.
#include "form1_fixture.h"

#include "auxwindows/comparison_window.h"
#include "auxwindows/explain_window.h"
#include "mainwindow/model_options_page.h"
#include "mainwindow/walk_finish_setting.h"
#include "model/exact_neutrality.h"
#include "model/numtext.h"
#include "platform/chart_widget.h"
#include "platform/report_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <cmath>

namespace {
QString Line(const Windows& w, std::size_t i) {
    const std::string line = w.form1.TextBuffer().Line(i);
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}
} // namespace

class TestForm1Aids : public QObject {
    Q_OBJECT
    QTemporaryDir configHome_;

  private slots:
    void initTestCase() {
        // The tests never read or write the user's own settings.
        QVERIFY(configHome_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configHome_.path());
    }
    void dopantPresetsFollowTheMaterial_data();
    void dopantPresetsFollowTheMaterial();
    void typedLevelClearsTheDopantName();
    void statisticsLineOnlyForFermiDirac();
    void degeneracyFactorsOnTheModelPage();
    void degeneracyWarningAndShading();
    void balanceWarningAndExactFinish();
    void bandEdgesAndDensitiesAfterTheRun();
    void explanationWindow();
    void comparisonWithMeasurements_data();
    void comparisonWithMeasurements();
    void comparisonRefusesABadField();

  private:
    static bool RunAndWait(Windows& w);
};

bool TestForm1Aids::RunAndWait(Windows& w) {
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    return QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000);
}

void TestForm1Aids::dopantPresetsFollowTheMaterial_data() {
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("donorItem");
    QTest::addColumn<QString>("donorLevel");
    QTest::addColumn<int>("acceptorItem");
    QTest::addColumn<QString>("acceptorLevel");
    QTest::newRow("Si: P, In") << " Si" << 2 << "45" << 4 << "160";
    QTest::newRow("Ge: Sb, Ga") << " Ge" << 1 << "9.6" << 3 << "11";
    QTest::newRow("GaAs: Te, Zn") << " GaAs" << 3 << "5.8" << 4 << "31";
}

void TestForm1Aids::dopantPresetsFollowTheMaterial() {
    QFETCH(QString, material);
    QFETCH(int, donorItem);
    QFETCH(QString, donorLevel);
    QFETCH(int, acceptorItem);
    QFETCH(QString, acceptorLevel);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.ComboBox1->setCurrentText(material);
    emit u.ComboBox1->textActivated(material);
    QCOMPARE(u.DonorPresetBox->currentIndex(), 0);
    emit u.DonorPresetBox->activated(donorItem);
    emit u.AcceptorPresetBox->activated(acceptorItem);
    QCOMPARE(u.Edit1->text(), donorLevel);
    QCOMPARE(u.Edit3->text(), acceptorLevel);
    // The other fields stay as they were.
    QCOMPARE(u.Edit2->text(), QStringLiteral("0"));
    QCOMPARE(u.Edit4->text(), QStringLiteral("0"));
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Aids::typedLevelClearsTheDopantName() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.PageControl2->setCurrentWidget(u.TabSheet4);
    u.DonorPresetBox->setCurrentIndex(1);
    emit u.DonorPresetBox->activated(1);
    QCOMPARE(u.Edit1->text(), QStringLiteral("39"));
    u.Edit1->setFocus();
    u.Edit1->end(false);
    QTest::keyClick(u.Edit1, Qt::Key_5);
    QCOMPARE(u.Edit1->text(), QStringLiteral("395"));
    QCOMPARE(u.DonorPresetBox->currentIndex(), 0);
    // The key filter still applies to the field.
    QTest::keyClick(u.Edit1, Qt::Key_X);
    QCOMPARE(u.Edit1->text(), QStringLiteral("395"));
}

void TestForm1Aids::statisticsLineOnlyForFermiDirac() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.Edit15->setText(QStringLiteral("50"));
    u.FermiDirac1->trigger();
    QVERIFY(RunAndWait(w));
    QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(14 + 1 + 5));
    QCOMPARE(Line(w, 14), QStringLiteral("統計: フェルミ・ディラック"));
    QCOMPARE(u.StringGrid1->Cell(0, 16), QStringLiteral("統計: フェルミ・ディラック"));
    QCOMPARE(u.StringGrid1->Cell(0, 23), QStringLiteral("10"));

    // Back to Boltzmann: the line goes from the buffer and the report.
    u.Boltzmann1->trigger();
    QVERIFY(!u.FermiDirac1->isChecked());
    QVERIFY(RunAndWait(w));
    QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(14 + 5));
    QCOMPARE(Line(w, 14).left(5), QStringLiteral("10   "));
    QVERIFY(u.StringGrid1->Cell(0, 16).isEmpty());
    QVERIFY(dialogs.calls.empty());
}

// The モデル page: the original factors by default (no line anywhere), the
// textbook's named in the text result and the report, a typed factor that
// is not a positive number refused with its field marked, and the choice
// remembered for the next start.
void TestForm1Aids::degeneracyFactorsOnTheModelPage() {
    ScriptedDialogs dialogs;
    {
        Windows w;
        QVERIFY(w.Show());
        Ui::TForm1& u = w.ui();
        ModelOptionsPage& page = w.form1.ModelOptions();
        QCOMPARE(page.Choice(), duva::DegeneracyChoice::Original);
        QCOMPARE(page.DonorEdit()->text(), QStringLiteral("0.5"));
        QCOMPARE(page.AcceptorEdit()->text(), QStringLiteral("4"));
        QVERIFY(!page.DonorEdit()->isEnabled());
        u.Edit1->setText(QStringLiteral("45"));
        u.Edit2->setText(QStringLiteral("1E15"));
        u.Edit14->setText(QStringLiteral("30"));
        u.Edit15->setText(QStringLiteral("70"));
        QVERIFY(RunAndWait(w));
        QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(14 + 5));
        QVERIFY(u.StringGrid1->Cell(0, 17).isEmpty());
        const QString original = Line(w, 14);

        page.ChoiceBox()->setCurrentIndex(int(duva::DegeneracyChoice::Textbook));
        QCOMPARE(page.DonorEdit()->text(), QStringLiteral("2"));
        QVERIFY(RunAndWait(w));
        QCOMPARE(w.form1.TextBuffer().Count(), std::size_t(14 + 1 + 5));
        QCOMPARE(Line(w, 14), QStringLiteral("縮退因子: g_D = 2, g_A = 4"));
        QCOMPARE(u.StringGrid1->Cell(0, 17), QStringLiteral("縮退因子: g_D = 2, g_A = 4"));
        const duva::ExactPoint textbook = duva::SolveNeutralityExact(
            duva::Statistics::Boltzmann, 30, {1.170, 4.73e-4, 636, 0.33, 0.55, 6},
            {0.045, 1e15, 0, 0, duva::kTextbookDegeneracy});
        QVERIFY(std::fabs(Line(w, 15).mid(5).toDouble() - textbook.fermiLevel) < 1e-4);
        QVERIFY(Line(w, 15) != original);

        // A typed factor of 0: refused, its field marked, nothing run.
        page.ChoiceBox()->setCurrentIndex(int(duva::DegeneracyChoice::Typed));
        QVERIFY(page.DonorEdit()->isEnabled());
        page.DonorEdit()->setText(QStringLiteral("0"));
        emit page.DonorEdit()->textEdited(QStringLiteral("0"));
        u.PageControl2->setCurrentIndex(0);
        QTest::mouseClick(u.Button2, Qt::LeftButton);
        QVERIFY(!w.form1.RunActive());
        QCOMPARE(dialogs.calls.size(), std::size_t(1));
        QCOMPARE(dialogs.calls[0].text, QStringLiteral("g_D は０より大きい数にしてください"));
        QCOMPARE(u.PageControl2->currentWidget(), u.ModelSheet);
        QCOMPARE(page.DonorEdit()->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(Line(w, 14), QStringLiteral("縮退因子: g_D = 2, g_A = 4"));

        page.DonorEdit()->setText(QStringLiteral("1.5"));
        emit page.DonorEdit()->textEdited(QStringLiteral("1.5"));
        QVERIFY(RunAndWait(w));
        QCOMPARE(Line(w, 14), QStringLiteral("縮退因子: g_D = 1.5, g_A = 4"));
    }
    // The next start has the typed values as they were left; back to the
    // original, the line goes.
    Windows again;
    QVERIFY(again.Show());
    ModelOptionsPage& page = again.form1.ModelOptions();
    QCOMPARE(page.Choice(), duva::DegeneracyChoice::Typed);
    QCOMPARE(page.DonorEdit()->text(), QStringLiteral("1.5"));
    page.ChoiceBox()->setCurrentIndex(int(duva::DegeneracyChoice::Original));
    QVERIFY(RunAndWait(again));
    QCOMPARE(again.form1.TextBuffer().Count(), std::size_t(14 + 100));
    QCOMPARE(Line(again, 14).left(5), QStringLiteral("10   "));
    QCOMPARE(dialogs.calls.size(), std::size_t(1));
}

void TestForm1Aids::degeneracyWarningAndShading() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    QVERIFY(RunAndWait(w)); // undoped Si stays near mid-gap
    QVERIFY(w.form1.DegeneracyText().isEmpty());
    QCOMPARE(u.Chart2->ShadedRangeCount(), 0);
    QCOMPARE(w.form1.StatusText(), QStringLiteral("終了しました"));

    const int width = w.form1.width();
    u.Edit1->setText(QStringLiteral("45"));
    u.Edit2->setText(QStringLiteral("1E19"));
    QVERIFY(RunAndWait(w));
    const QString text = w.form1.DegeneracyText();
    // However long the warning, the window keeps its width; the whole text
    // is the panel's tooltip.
    QCoreApplication::processEvents();
    QCOMPARE(w.form1.width(), width);
    QCOMPARE(w.form1.findChild<QLabel*>(QStringLiteral("DegeneracyPanel"))->toolTip(), text);
    QVERIFY2(text.startsWith(QStringLiteral("縮退領域 ")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(
                 " K: フェルミ準位がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません")),
             qPrintable(text));
    // Temperatures to the step's precision (1 K: whole kelvins).
    static const QRegularExpression kRange(QStringLiteral("^縮退領域 \\d+(〜\\d+)? K"));
    QVERIFY2(kRange.match(text).hasMatch(), qPrintable(text));
    QVERIFY(u.Chart2->ShadedRangeCount() >= 1);
    QCOMPARE(w.form1.StatusText(), QStringLiteral("終了しました"));
    QVERIFY(dialogs.calls.empty());
}

// Ge, Na = 1e15 at 10 meV from 20 K: the walk stops short at 20 K. The
// status bar counts such points and the density chart shades them; with
// 探索を精密解で仕上げる the point takes the exact solve, and the option is
// remembered for the next start.
void TestForm1Aids::balanceWarningAndExactFinish() {
    ScriptedDialogs dialogs;
    {
        Windows w;
        QVERIFY(w.Show());
        Ui::TForm1& u = w.ui();
        auto* panel = w.form1.findChild<QLabel*>(QStringLiteral("BalancePanel"));
        QVERIFY(panel);
        QVERIFY(!u.FinishExact1->isChecked());
        QVERIFY(RunAndWait(w)); // undoped Si balances everywhere
        QVERIFY(w.form1.BalanceText().isEmpty());
        QVERIFY(panel->isHidden());
        QCOMPARE(u.Chart1->ShadedRangeCount(), 0);

        u.ComboBox1->setCurrentText(QStringLiteral(" Ge"));
        emit u.ComboBox1->textActivated(QStringLiteral(" Ge"));
        u.Edit3->setText(QStringLiteral("10"));
        u.Edit4->setText(QStringLiteral("1E15"));
        u.Edit14->setText(QStringLiteral("20"));
        u.Edit15->setText(QStringLiteral("100"));
        u.Edit16->setText(QStringLiteral("10"));
        QVERIFY(RunAndWait(w));
        static const QRegularExpression kCount(
            QStringLiteral("^[1-9]\\d* 点で電荷の釣り合いが 10\\^-6 に届いていません$"));
        QVERIFY2(kCount.match(w.form1.BalanceText()).hasMatch(), qPrintable(w.form1.BalanceText()));
        QVERIFY(!panel->isHidden());
        QCOMPARE(panel->toolTip(), w.form1.BalanceText());
        QVERIFY(u.Chart1->ShadedRangeCount() >= 1);
        QCOMPARE(w.form1.StatusText(), QStringLiteral("終了しました"));
        const QString walked = Line(w, 14);

        u.FinishExact1->trigger();
        QVERIFY(SavedFinishExact());
        QVERIFY(RunAndWait(w));
        static const QRegularExpression kFinished(
            QStringLiteral("^[1-9]\\d* 点は探索を精密解で仕上げました$"));
        QVERIFY2(kFinished.match(w.form1.BalanceText()).hasMatch(),
                 qPrintable(w.form1.BalanceText()));
        QCOMPARE(u.Chart1->ShadedRangeCount(), 0);
        const duva::ExactPoint exact =
            duva::SolveNeutralityExact(duva::Statistics::Boltzmann, 20,
                                       {0.7437, 4.774e-4, 235, 0.22, 0.29, 4}, {0, 0, 0.010, 1e15});
        const QString finished = Line(w, 14);
        QCOMPARE(finished, QStringLiteral("20   ") +
                               QString::fromStdString(duva::FormatGeneral(exact.fermiLevel)));
        QVERIFY(finished != walked);
    }
    // The next start has the option as it was left.
    Windows again;
    QVERIFY(again.ui().FinishExact1->isChecked());
    again.ui().FinishExact1->trigger();
    QVERIFY(!SavedFinishExact());
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Aids::bandEdgesAndDensitiesAfterTheRun() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.Edit1->setText(QStringLiteral("45"));
    u.Edit2->setText(QStringLiteral("1E16"));
    u.Edit15->setText(QStringLiteral("300"));
    QVERIFY(RunAndWait(w));
    const double min = u.Chart2->LeftAxis().Minimum();
    const double max = u.Chart2->LeftAxis().Maximum();
    QCOMPARE(u.Chart2->SeriesCount(), 1);
    QCOMPARE(u.Chart1->SeriesCount(), 2);

    // Switched on after the run: the whole run is drawn at once.
    u.BandEdges1->trigger();
    QCOMPARE(u.Chart2->SeriesCount(), 6);
    const int points = u.Chart2->Series(0).Count();
    QCOMPARE(u.Chart2->Series(1).Count(), points); // Ec
    QCOMPARE(u.Chart2->Series(2).Count(), points); // donor level, Nd > 0
    QCOMPARE(u.Chart2->Series(4).Count(), 0);      // no acceptors
    QCOMPARE(u.Chart2->Series(1).Y(0), u.Chart3->Series(0).Y(0));
    QCOMPARE(u.Chart2->Series(2).Y(0), u.Chart3->Series(0).Y(0) - 0.045);
    QCOMPARE(u.Chart2->LeftAxis().Minimum(), -0.05);
    QVERIFY(u.Chart2->LeftAxis().Maximum() > u.Chart3->Series(0).Y(points - 1));
    u.BandEdges1->trigger();
    QVERIFY(!u.Chart2->Series(1).Active());
    QCOMPARE(u.Chart2->LeftAxis().Minimum(), min);
    QCOMPARE(u.Chart2->LeftAxis().Maximum(), max);

    u.Intrinsic1->trigger();
    QVERIFY(!u.IntrinsicBox->isHidden()); // on a page not shown
    QCOMPARE(u.Chart1->SeriesCount(), 5);
    // At 300 K (x = 1000/300, the smallest x): ni of Si about 1e10, all
    // donors ionised.
    const double ni = u.Chart1->Series(2).Y(0);
    QVERIFY2(ni > 1e9 && ni < 1e11, qPrintable(QString::number(ni)));
    QVERIFY(std::fabs(u.Chart1->Series(3).Y(0) / 1e16 - 1) < 1e-3);
    QTest::mouseClick(u.IntrinsicBox, Qt::LeftButton, {}, QPoint(8, u.IntrinsicBox->height() / 2));
    QVERIFY(!u.Chart1->Series(2).Active());
    QVERIFY(u.Chart1->Series(3).Active());
    u.Intrinsic1->trigger();
    QVERIFY(u.IntrinsicBox->isHidden());
    QVERIFY(!u.Chart1->Series(3).Active());
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Aids::explanationWindow() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Explain1->trigger();
    auto* window = w.form1.findChild<ExplainWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    const QString text = window->Browser()->toPlainText();
    for (const char* part :
         {"電荷中性条件", "Varshni", "1.000001", "3332", "縮退", "フェルミ・ディラック", "10−4 eV"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    window->close();
    w.ui().Explain1->trigger();
    QCOMPARE(w.form1.findChildren<ExplainWindow*>().size(), 1);
    QVERIFY(window->isVisible());
}

// ヘルプ → 測定値との比較 for each material: the model's n_i beside Morin and
// Maita's where they measured it, Masetti's mobility for Si only, and the
// ratio at 300 K in the note, computed from the fields' values.
void TestForm1Aids::comparisonWithMeasurements_data() {
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("measuredIntrinsic");
    QTest::addColumn<bool>("masetti");
    QTest::addColumn<QString>("note");
    QTest::newRow("Si") << " Si" << true << true << "(モデルはその 0.444 倍)";
    QTest::newRow("Ge") << " Ge" << true << false << "Morin と Maita 1.76e+13";
    QTest::newRow("GaAs") << " GaAs" << false << false << "この材料の測定値の式はありません";
}

void TestForm1Aids::comparisonWithMeasurements() {
    QFETCH(QString, material);
    QFETCH(bool, measuredIntrinsic);
    QFETCH(bool, masetti);
    QFETCH(QString, note);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.form1.ChooseMaterial(material);
    w.ui().Comparison1->trigger();
    QVERIFY(dialogs.calls.empty());
    auto* window = w.form1.findChild<ComparisonWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    ChartWidget& ni = *window->IntrinsicChart();
    QCOMPARE(ni.Series(0).Count(), 201);
    QCOMPARE(ni.Series(1).Count(), measuredIntrinsic ? 201 : 0);
    // 1000/T from 600 K to 200 K; n_i falls with it.
    QVERIFY(std::fabs(ni.Series(0).X(0) - 1000.0 / 600) < 1e-12);
    QVERIFY(ni.Series(0).Y(0) > ni.Series(0).Y(200));
    ChartWidget& mu = *window->MobilityChart();
    QCOMPARE(mu.Series(0).Count(), 121);
    QCOMPARE(mu.Series(2).Count(), masetti ? 121 : 0);
    // Impurity scattering lowers the model's mobility with the density.
    QVERIFY(mu.Series(0).Y(0) > mu.Series(0).Y(120));
    QVERIFY2(window->NoteText().contains(note), qPrintable(window->NoteText()));
    w.ui().Comparison1->trigger();
    QCOMPARE(w.form1.findChildren<ComparisonWindow*>().size(), 1);
}

void TestForm1Aids::comparisonRefusesABadField() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit7->setText(QStringLiteral("0"));
    w.ui().Comparison1->trigger();
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].text, QStringLiteral("０より大きくしてください"));
    QVERIFY(!w.form1.findChild<ComparisonWindow*>());
}

QTEST_MAIN(TestForm1Aids)
#include "tst_form1_aids.moc"
