// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: the --language option, the language remembered from
// the 表示言語 / Language menu, and the texts of the three windows and of
// Qt's own dialogs in Japanese and in English.
#include "export/spreadsheet_export.h"
#include "form1_fixture.h"
#include "mainwindow/measured_import.h"
#include "mainwindow/report_labels.h"
#include "model/impurity_degeneracy.h"
#include "model/report_layout.h"
#include "model/text_result.h"
#include "platform/chart_widget.h"
#include "platform/language.h"
#include "platform/report_grid.h"
#include "platform/report_grid_model.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using duva::ui::Language;

// The option table has a column of this type, and QFETCH has to ask for exactly the type the
// column was added with. An empty optional means that the arguments name no language.
Q_DECLARE_METATYPE(std::optional<Language>)

namespace {

// What Qt's standard dialogs call their Cancel button.
QString QtCancelText() {
    // Qt gives the button its text when the box creates it, so a new box on each call shows the
    // translation installed at that moment. The box is never shown.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    // The text may carry an ampersand that marks its shortcut key; removing it lets the callers
    // compare the bare word.
    return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

// Copies of the texts, so they stay readable after the windows they came from are destroyed.
struct FormTexts {
    QString dopantPage, donorLevel, resultPage, fileMenu, runAction, presetTip;
    QString aboutTitle, usageBack;
};

// Builds a fresh set of windows for each call, so the caller has to install the language first;
// the texts then belong to that language.
FormTexts TextsOfNewWindows() {
    Windows w;
    auto& u = w.ui();
    // The values fill FormTexts by position. They are all strings, so a wrong order would still
    // compile and would show up only as a failed comparison in a test.
    return {u.PageControl2->tabText(0),
            u.Label1->text(),
            u.PageControl1->tabText(0),
            u.File1->title(),
            u.N10->text(),
            u.DonorPresetBox->toolTip(),
            w.form2.windowTitle(),
            w.form3.findChild<QPushButton*>(QStringLiteral("Button1"))->text()};
}

// What the window's own code writes, as a user of either language sees it.
struct CodeTexts {
    // The grid field is the title cell as stored, while gridTitle is the same cell as the table
    // displays it. The two agree in Japanese and differ in English, and codeTexts checks both
    // cases.
    QString fermiTitle, densityTitle, electronLegend, status, grid, gridTitle, gridLabel;
    QString message, saveFilter;
    QString exported; // the report as the spreadsheet export receives it
};

// Waiting runs the event loop, so the window can go on handling the run's results. The return
// value is false when the run is still active after 60 seconds; true says only that no run is
// active, which also holds when the click started none.
bool RunAndWait(Windows& w) {
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    return QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000);
}

// Reads a cell as the table displays it, through the model's default display role. The arguments
// come as column, row, like those of Cell(), but index() wants row, column, hence the swap below.
QString Shown(const ReportGrid* grid, int col, int row) {
    const ReportGridModel* model = grid->GridModel();
    return model->data(model->index(row, col)).toString();
}

// Goes through one session in the language installed now: an export with nothing to export, a run,
// then the save dialog. A run that does not finish in time returns early with the later texts
// empty, so the caller's comparisons fail. The dialogs are declared before the windows and so
// outlive them.
CodeTexts CodeTextsOfARun() {
    ScriptedDialogs dialogs;
    Windows w;
    auto& u = w.ui();
    CodeTexts t;
    // Before any run: nothing to export says so through the dialog seam.
    w.form1.ExportCurvesChosen();
    // Reading the last element of an empty list is undefined, so with no dialog the message stays
    // empty and the caller's comparison fails.
    if (!dialogs.calls.empty())
        t.message = dialogs.calls.back().text;
    // The typed text comes back in two results: the density chart's title names n-type, and the
    // report label reads Nd=1E16 with the digits as entered.
    u.Edit2->setText(QStringLiteral("1E16")); // n-type
    if (!RunAndWait(w))
        return t;
    t.fermiTitle = u.Chart2->Title();
    t.densityTitle = u.Chart1->Title();
    t.electronLegend = u.Chart1->Series(0).LegendText();
    t.status = w.form1.StatusText();
    const ReportGrid* grid = u.StringGrid1;
    // The same cell is read twice, first the stored text and then the displayed one, to show that
    // translation happens on display and leaves the stored report alone.
    t.grid = grid->Cell(0, duva::kReportTitleRow);
    t.gridTitle = Shown(grid, 0, duva::kReportTitleRow);
    t.gridLabel = Shown(grid, 1, 1);
    // The export gets its cells through this function, which reads the stored text and not the
    // displayed one. That is why the exported report can be compared between the two languages.
    t.exported = BuildExportText([grid](int col, int row) { return grid->Cell(col, row); },
                                 duva::kReportFirstResultRow);
    // The kind of the last call is checked because, if no save dialog opened, the last call would
    // still be the earlier message about missing curves, and that would be mistaken for the
    // filter.
    u.Save1->trigger();
    if (!dialogs.calls.empty() && dialogs.calls.back().kind == DialogCall::Save)
        t.saveFilter = dialogs.calls.back().text;
    return t;
}

} // namespace

// The installed language and the settings path belong to the whole process, so the tests share
// them. Qt Test calls init() before each test and before each row of a data table, and a test may
// therefore leave another language installed. A slot ending in _data fills the table for the test
// of the same name.
class TestLanguage : public QObject {
    Q_OBJECT
    QTemporaryDir configHome_;

    // The path is global and applies to QSettings objects created after the call; objects that
    // already exist keep their old file. Set it before the code under test opens its settings.
    void UseSettingsIn(const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

  private slots:
    void initTestCase() {
        // Without a valid temporary folder there is no place for the settings. A failure here
        // makes Qt Test skip the test functions.
        QVERIFY(configHome_.isValid());
        // The tests never read or write the user's own settings.
        UseSettingsIn(configHome_.path());
    }
    void init() {
        // Clearing keeps one test's choice from reaching the next. For example,
        // menuRemembersTheChoice leaves English saved, and menuShowsTheCommandLineLanguage, which
        // runs after it, begins by expecting Japanese.
        QSettings settings(QSettings::UserScope, QStringLiteral("duvadovudiva"),
                           QStringLiteral("duvadovudiva"));
        settings.clear();
        // Writes the cleared state out now instead of leaving it to a later event or the
        // destructor.
        settings.sync();
        // A failed check leaves its test at once, so settingThatCannotBeSaved may end before it
        // restores the path. Setting it again here keeps the later tests on the temporary folder.
        UseSettingsIn(configHome_.path());
        QVERIFY(duva::ui::InstallLanguage(Language::Japanese));
    }

    // The kept column lists the indexes of the arguments that remain once the language option is
    // taken out; index 0 is the program's name. In rows with an error only the message is checked,
    // so their language and kept values have no effect.
    void option_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<Language>>("language");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QList<qsizetype>>("kept");
        using L = std::optional<Language>;
        const QString p = QStringLiteral("duvadovudiva");
        QTest::newRow("none") << QStringList{p, "-platform", "offscreen"} << L{} << false
                              << QList<qsizetype>{0, 1, 2};
        // Written as two words, the option uses up indexes 1 and 2, and only index 0 remains.
        QTest::newRow("en") << QStringList{p, "--language", "en"} << L{Language::English} << false
                            << QList<qsizetype>{0};
        // Written with an equals sign, the option is the single argument at index 3, so 0, 1 and 2
        // remain and the platform option stays available to Qt.
        QTest::newRow("ja=") << QStringList{p, "-platform", "offscreen", "--language=ja"}
                             << L{Language::Japanese} << false << QList<qsizetype>{0, 1, 2};
        // The first option loses to the second but is still removed, so the indexes 1, 2 and 3 all
        // go.
        QTest::newRow("last wins") << QStringList{p, "--language", "ja", "--language=en"}
                                   << L{Language::English} << false << QList<qsizetype>{0};
        QTest::newRow("unknown") << QStringList{p, "--language", "xx"} << L{} << true
                                 << QList<qsizetype>{0};
        // The codes are case-sensitive: EN is refused although en is accepted.
        QTest::newRow("upper case")
            << QStringList{p, "--language=EN"} << L{} << true << QList<qsizetype>{0};
        QTest::newRow("empty") << QStringList{p, "--language="} << L{} << true
                               << QList<qsizetype>{0};
        QTest::newRow("no value") << QStringList{p, "--language"} << L{} << true
                                  << QList<qsizetype>{0};
        // The program's own name is never an option.
        QTest::newRow("program name")
            << QStringList{"--language", "x"} << L{} << false << QList<qsizetype>{0, 1};
    }
    void option() {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<Language>, language);
        QFETCH(bool, error);
        QFETCH(QList<qsizetype>, kept);
        const auto option = duva::ui::TakeLanguageOption(arguments);
        // An empty error text stands for success.
        QCOMPARE(!option.error.isEmpty(), error);
        if (error) {
            // The message has to name the option, so that the user can tell which argument was
            // refused.
            QVERIFY2(option.error.contains(QLatin1String("--language")), qPrintable(option.error));
            return;
        }
        QCOMPARE(option.language, language);
        QCOMPARE(option.kept, kept);
    }

    // Uses an ini file of its own and passes the settings object in, so the path set for the other
    // tests plays no part. A missing entry and an unknown code such as fr both give Japanese.
    void savedLanguage() {
        const QString file = configHome_.filePath(QStringLiteral("saved.ini"));
        {
            QSettings settings(file, QSettings::IniFormat);
            QCOMPARE(duva::ui::SavedLanguage(settings), Language::Japanese);
            settings.setValue(QStringLiteral("language"), QStringLiteral("fr"));
            QCOMPARE(duva::ui::SavedLanguage(settings), Language::Japanese);
            QVERIFY(duva::ui::SaveLanguage(settings, Language::English));
        }
        // The first object is gone by now, and its destructor writes out pending changes. A new
        // object on the same file therefore has to find English, which replaced fr.
        QSettings again(file, QSettings::IniFormat);
        QCOMPARE(duva::ui::SavedLanguage(again), Language::English);
    }

    // With no translation loaded, the windows read exactly as designed.
    void japaneseWindows() {
        const QString japaneseCancel = QtCancelText();
        const FormTexts t = TextsOfNewWindows();
        QCOMPARE(t.dopantPage, QStringLiteral("ドーパント"));
        QCOMPARE(t.donorLevel, QStringLiteral("ドナー準位"));
        QCOMPARE(t.resultPage, QStringLiteral("温度依存性"));
        QCOMPARE(t.fileMenu, QStringLiteral("ファイル(&F)"));
        QCOMPARE(t.aboutTitle, QStringLiteral("バージョン情報"));
        QCOMPARE(t.usageBack, QStringLiteral("もどる"));
        // The Japanese wording comes from Qt's own translation, so the test asks only that the
        // English word is absent and does not fix the exact text.
        QVERIFY2(!japaneseCancel.contains(QLatin1String("Cancel")), qPrintable(japaneseCancel));
        QCOMPARE(duva::ui::InstalledLanguage(), Language::Japanese);
    }

    void englishWindows() {
        QVERIFY(duva::ui::InstallLanguage(Language::English));
        QCOMPARE(duva::ui::InstalledLanguage(), Language::English);
        const FormTexts t = TextsOfNewWindows();
        QCOMPARE(t.dopantPage, QStringLiteral("Dopants"));
        QCOMPARE(t.donorLevel, QStringLiteral("Donor level"));
        QCOMPARE(t.resultPage, QStringLiteral("Densities"));
        QCOMPARE(t.fileMenu, QStringLiteral("&File"));
        QCOMPARE(t.runAction, QStringLiteral("Run"));
        // Only the beginning is compared, which leaves the rest of the tip free to be reworded.
        QVERIFY(t.presetTip.startsWith(QLatin1String("Choosing one")));
        QCOMPARE(t.aboutTitle, QStringLiteral("About"));
        QCOMPARE(t.usageBack, QStringLiteral("Back"));
        // Qt's own texts are English.
        QCOMPARE(QtCancelText(), QStringLiteral("Cancel"));

        // And back: Japanese again, Qt's dialogs included.
        QVERIFY(duva::ui::InstallLanguage(Language::Japanese));
        // New windows are built for this check; the ones read above were made with English
        // installed and are already destroyed.
        QCOMPARE(TextsOfNewWindows().donorLevel, QStringLiteral("ドナー準位"));
        QVERIFY(QtCancelText() != QLatin1String("Cancel"));
    }

    // The texts the code writes: Japanese exactly as before, English with
    // the translation; what the report exports stays Japanese in both.
    void codeTexts() {
        // The Japanese results are kept until the end, because the English run is compared with
        // them for the stored cell and the exported text. Each call makes a complete run with the
        // same input.
        const CodeTexts ja = CodeTextsOfARun();
        QCOMPARE(ja.fermiTitle, QStringLiteral("フェルミ準位の温度依存性"));
        QCOMPARE(ja.densityTitle,
                 QStringLiteral("n形半導体における電子濃度と正孔濃度の温度依存性"));
        QCOMPARE(ja.electronLegend, QStringLiteral("n(T) 電子濃度"));
        QCOMPARE(ja.status, QStringLiteral("終了しました"));
        QCOMPARE(ja.message, QStringLiteral("書き出す曲線がありません。先に実行してください"));
        // The filter alternates descriptions and patterns, separated by bars. Only the first pair
        // is checked, so other file types may follow it.
        QVERIFY2(ja.saveFilter.startsWith(QStringLiteral("テキスト(*.txt)|*.txt|")),
                 qPrintable(ja.saveFilter));
        QCOMPARE(ja.grid, QStringLiteral("温度Ｔ(K)"));
        QCOMPARE(ja.gridTitle, ja.grid);
        QCOMPARE(ja.gridLabel, QStringLiteral("ドナー密度Nd=1E16(cm^-3)"));

        QVERIFY(duva::ui::InstallLanguage(Language::English));
        const CodeTexts en = CodeTextsOfARun();
        QCOMPARE(en.fermiTitle, QStringLiteral("Fermi level vs. temperature"));
        QCOMPARE(en.densityTitle, QStringLiteral("n-type: electron and hole densities vs. T"));
        QCOMPARE(en.electronLegend, QStringLiteral("n(T) electron density"));
        QCOMPARE(en.status, QStringLiteral("Finished"));
        QCOMPARE(en.message,
                 QStringLiteral("There are no curves to export. Run a calculation first"));
        QVERIFY2(en.saveFilter.startsWith(QStringLiteral("Text (*.txt)|*.txt|")),
                 qPrintable(en.saveFilter));
        // The report table shows English, keeps and exports its Japanese.
        QCOMPARE(en.gridTitle, QStringLiteral("Temperature T(K)"));
        QCOMPARE(en.gridLabel, QStringLiteral("Donor Nd=1E16(cm^-3)"));
        QCOMPARE(en.grid, ja.grid);
        QCOMPARE(en.exported, ja.exported);
    }

    // Every label the report writes has its English on screen.
    void reportLabelsAllTranslated() {
        // Collects the report's texts once, then passes the same list through ShownReportText in
        // both languages. English must leave no Japanese character, and Japanese must return each
        // text unchanged.
        QVERIFY(duva::ui::InstallLanguage(Language::English));
        // The first range runs from the ideographic space through kana and kanji. The second holds
        // the full-width forms, so the wide Ｔ in 温度Ｔ(K) also counts as untranslated.
        static const QRegularExpression kJapanese(
            QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        const duva::FieldTexts texts = duva::FieldTexts::Defaults();
        QStringList written;
        for (const std::string& title : duva::ReportTitles())
            written << QString::fromStdString(title);
        // Goes through the header rows by number, so a row added within kReportLabelRows is
        // checked here without a change to the test.
        for (int row = 0; row < duva::kReportLabelRows; ++row)
            written << QString::fromStdString(duva::ReportHeaderLabel(texts, row));
        written << QString::fromUtf8(duva::kFermiDiracStatisticsLine);
        written << QString::fromStdString(duva::DegeneracyLine(duva::kTextbookDegeneracy));
        for (const QString& text : written) {
            const QString shown = ShownReportText(text);
            QVERIFY2(!shown.contains(kJapanese), qPrintable(text + " -> " + shown));
        }
        QVERIFY(duva::ui::InstallLanguage(Language::Japanese));
        for (const QString& text : written)
            QCOMPARE(ShownReportText(text), text);
    }

    // The header block in English: each value with its symbol and unit.
    void reportLabelsInEnglish_data() {
        // The row is the number passed to ReportHeaderLabel, and the figures are those of
        // FieldTexts::Defaults(). Row 6, for example, must read Mc=6, so a changed default or a
        // moved row needs its line here changed too.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("donor level") << 0 << "Donor ΔEd=0(meV)";
        QTest::newRow("electron mass") << 4 << "me/m0=0.33";
        QTest::newRow("hole mass") << 5 << "mh/m0=0.55";
        QTest::newRow("valleys") << 6 << "Mc=6";
        QTest::newRow("gap") << 7 << "Eg(0)=1.170(eV)";
        QTest::newRow("alpha") << 8 << "α=4.73×10^-4(eV/K)";
        QTest::newRow("beta") << 9 << "β=636(K)";
        QTest::newRow("step") << 12 << "Step ΔT=10[K]";
    }
    void reportLabelsInEnglish() {
        QFETCH(int, row);
        QFETCH(QString, shown);
        // The label is made while Japanese is installed and translated only when shown, in the
        // same order as a report written first and displayed later.
        const QString written =
            QString::fromStdString(duva::ReportHeaderLabel(duva::FieldTexts::Defaults(), row));
        QVERIFY(duva::ui::InstallLanguage(Language::English));
        QCOMPARE(ShownReportText(written), shown);
        QVERIFY(duva::ui::InstallLanguage(Language::Japanese));
        QCOMPARE(ShownReportText(written), written);
    }

    // The counts of a measured-data file in the status bar: one and several
    // in English, the Japanese as it was.
    void measuredCounts_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("blank");
        QTest::addColumn<int>("nonPositive");
        QTest::addColumn<int>("mixedSign");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        // A count of 1 in every place checks each singular separately: point, blank row, and row
        // with a value.
        QTest::newRow("one of each")
            << 1 << 1 << 1 << 1
            << "Measured data: 1 point (1 blank row, 1 row with a value of 0 or less left out), "
               "including 1 row where R_H has the other sign"
            << "測定データ: 1 点 (空欄の行 1、0 以下の値の行 1 を除外)、R_H の符号が逆の行 1 "
               "を含みます";
        // The four counts differ, so two that were swapped in the text would be noticed.
        QTest::newRow("several of each")
            << 38 << 2 << 3 << 4
            << "Measured data: 38 points (2 blank rows, 3 rows with values of 0 or less left out), "
               "including 4 rows where R_H has the other sign"
            << "測定データ: 38 点 (空欄の行 2、0 以下の値の行 3 を除外)、R_H の符号が逆の行 4 "
               "を含みます";
        // Counts of zero drop their part of the sentence altogether: neither the brackets nor the
        // clause about the other sign appears.
        QTest::newRow("nothing left out") << 2 << 0 << 0 << 0 << "Measured data: 2 points"
                                          << "測定データ: 2 点";
    }
    void measuredCounts() {
        QFETCH(int, points);
        QFETCH(int, blank);
        QFETCH(int, nonPositive);
        QFETCH(int, mixedSign);
        QFETCH(QString, english);
        QFETCH(QString, japanese);
        // Only the number of points enters the text, so resize() is enough and the points keep
        // their default values.
        MeasuredImport import;
        import.series.points.resize(std::size_t(points));
        import.series.skippedEmpty = blank;
        import.series.refusedNonPositive = nonPositive;
        import.series.mixedSign = mixedSign;
        // init() has installed Japanese, so this text is checked before any switch.
        QCOMPARE(MeasuredStatusText(import), japanese);
        QVERIFY(IsMeasuredStatusText(japanese));
        QVERIFY(duva::ui::InstallLanguage(Language::English));
        QCOMPARE(MeasuredStatusText(import), english);
        QVERIFY(IsMeasuredStatusText(english));
        // Finished is the status after a run in English. It has to be told apart from the counts,
        // or one kind of status would be taken for the other.
        QVERIFY(!IsMeasuredStatusText(QStringLiteral("Finished")));
        QVERIFY(duva::ui::InstallLanguage(Language::Japanese));
    }

    // The fit panel's iteration counts: one and several in English.
    void fitIterationCounts_data() {
        // The source column is the Japanese text that serves as the lookup key. It must match the
        // key in the translation to the letter, markup and %n included, or the lookup returns the
        // Japanese itself.
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("english");
        const QString converged = QStringLiteral("<p>収束しました (反復 %n 回)。</p>");
        const QString stopped = QStringLiteral(
            "<p style=\"color:#b00000\"><b>反復 %n 回で停止しました。下の値は停止したときの値です。"
            "</b></p>");
        QTest::newRow("converged, one") << converged << 1 << "<p>Converged (1 iteration).</p>";
        QTest::newRow("converged, several") << converged << 7 << "<p>Converged (7 iterations).</p>";
        QTest::newRow("stopped, one")
            << stopped << 1
            << "<p style=\"color:#b00000\"><b>Stopped after 1 iteration. The values below are "
               "those at the stop.</b></p>";
    }
    void fitIterationCounts() {
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, english);
        // The array needs a name because both calls below use a pointer into it; a temporary would
        // be gone before they run.
        const QByteArray key = source.toUtf8();
        QVERIFY(duva::ui::InstallLanguage(Language::English));
        // The count chooses between singular and plural and also replaces %n, so 1 gives "1
        // iteration" and 7 gives "7 iterations".
        QCOMPARE(QCoreApplication::translate("FitPanel", key.constData(), nullptr, count), english);
        QVERIFY(duva::ui::InstallLanguage(Language::Japanese));
        // Without a translation Qt returns the key itself and still fills in %n, so the expected
        // text is the source with the number put in.
        QCOMPARE(QCoreApplication::translate("FitPanel", key.constData(), nullptr, count),
                 QString(source).replace(QStringLiteral("%n"), QString::number(count)));
    }

    // The command line's help before there is an application's translator.
    void commandLineTexts() {
        const char help[] = "使い方: duvadovudiva [オプション]\n";
        // The language is an argument here, so the lookup does not depend on which one is
        // installed. For Japanese the source text comes back unchanged.
        QCOMPARE(duva::ui::TranslatedText(Language::Japanese, "Main", help),
                 QString::fromUtf8(help));
        // The second argument sets the language of the error message. It is English here although
        // init() has installed Japanese.
        const auto option =
            duva::ui::TakeLanguageOption({"duvadovudiva", "--language", "xx"}, Language::English);
        QCOMPARE(option.error, QStringLiteral("--language takes ja or en, not: xx"));
    }

    // The menu reads the same in both languages, so it can be found in either.
    void menuIsBilingual() {
        // The last pass leaves English installed; init() changes it back before the next test.
        for (const Language language : {Language::Japanese, Language::English}) {
            QVERIFY(duva::ui::InstallLanguage(language));
            Windows w;
            QCOMPARE(w.ui().Language1->title(), QStringLiteral("表示言語 / Lan&guage"));
            QCOMPARE(w.ui().LanguageJapanese1->text(), QStringLiteral("日本語"));
            QCOMPARE(w.ui().LanguageEnglish1->text(), QStringLiteral("English"));
        }
    }

    // The two blocks stand for two starts of the program, with the first set of windows destroyed
    // before the second is built. The dialogs are declared outside them, so their calls add up
    // over both.
    void menuRemembersTheChoice() {
        ScriptedDialogs dialogs;
        {
            Windows w;
            auto& u = w.ui();
            QVERIFY(u.LanguageJapanese1->isChecked());
            QVERIFY(!u.LanguageEnglish1->isChecked());
            u.LanguageEnglish1->trigger();
            QVERIFY(u.LanguageEnglish1->isChecked());
            QVERIFY(!u.LanguageJapanese1->isChecked());
            QCOMPARE(duva::ui::SavedLanguage(), Language::English);
            // One message, with the notice in both languages, so a user who reads only one of them
            // understands that the change comes later.
            QCOMPARE(dialogs.calls.size(), size_t(1));
            QCOMPARE(dialogs.calls[0].kind, DialogCall::Message);
            QVERIFY(dialogs.calls[0].text.contains(QStringLiteral("次回の起動")));
            QVERIFY(dialogs.calls[0].text.contains(QLatin1String("next start")));
            // The window itself stays Japanese until the next start.
            QCOMPARE(u.Label1->text(), QStringLiteral("ドナー準位"));
        }
        // The next start shows the choice checked.
        {
            // Does what a start does: reads the remembered language and installs it before any
            // window exists.
            QVERIFY(duva::ui::InstallLanguage(duva::ui::SavedLanguage()));
            Windows w;
            QVERIFY(w.ui().LanguageEnglish1->isChecked());
            // Back to the language in use: nothing to announce.
            w.ui().LanguageEnglish1->trigger();
            QCOMPARE(duva::ui::SavedLanguage(), Language::English);
            // The count is still the one message from the first block, so choosing the current
            // language again added none.
            QCOMPARE(dialogs.calls.size(), size_t(1));
        }
    }

    // `--language en` with Japanese remembered: the menu shows the window's
    // language, and choosing 日本語 remembers it for the next start.
    void menuShowsTheCommandLineLanguage() {
        ScriptedDialogs dialogs;
        // Sets up a difference between the remembered language and the installed one. The check
        // marks below have to follow the installed one.
        QCOMPARE(duva::ui::SavedLanguage(), Language::Japanese);
        QVERIFY(duva::ui::InstallLanguage(Language::English));
        Windows w;
        auto& u = w.ui();
        QVERIFY(u.LanguageEnglish1->isChecked());
        QVERIFY(!u.LanguageJapanese1->isChecked());
        u.LanguageJapanese1->trigger();
        QVERIFY(u.LanguageJapanese1->isChecked());
        QCOMPARE(duva::ui::SavedLanguage(), Language::Japanese);
        // The notice appears because the choice differs from the language in use, even though
        // Japanese was already what SavedLanguage() returned.
        QCOMPARE(dialogs.calls.size(), size_t(1));
        QVERIFY(dialogs.calls[0].text.contains(QLatin1String("next start")));
    }

    void settingThatCannotBeSaved() {
        ScriptedDialogs dialogs;
        Windows w;
        auto& u = w.ui();
        // A settings folder inside a device file cannot be created.
        UseSettingsIn(QStringLiteral("/dev/null"));
        // The window already exists; the new path takes effect because saving opens its settings
        // after the change. The save fails, so an error appears in place of the notice and the
        // check mark returns to Japanese.
        u.LanguageEnglish1->trigger();
        QCOMPARE(dialogs.calls.size(), size_t(1));
        QCOMPARE(dialogs.calls[0].kind, DialogCall::Error);
        QVERIFY(dialogs.calls[0].text.contains(QLatin1String("cannot be saved")));
        QVERIFY(u.LanguageJapanese1->isChecked());
        QVERIFY(!u.LanguageEnglish1->isChecked());
        // The path has to be restored before the last check, which then reads the usual folder and
        // finds that no English was saved there.
        UseSettingsIn(configHome_.path());
        QCOMPARE(duva::ui::SavedLanguage(), Language::Japanese);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
