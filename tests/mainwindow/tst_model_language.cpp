// SPDX-License-Identifier: GPL-3.0-or-later
// The model's messages and the side windows in the language of the window:
// English with English installed, the Japanese texts as written otherwise.
#include "auxwindows/explain_window.h"
#include "auxwindows/fit_panel.h"
#include "auxwindows/import_dialog.h"
#include "form1_fixture.h"
#include "model/model_text.h"
#include "platform/language.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using duva::ui::Language;

Q_DECLARE_METATYPE(Language)

namespace {

// Si, Nd = 1e15 cm^-3: three measured points of electrons.
duva::MeasuredSeries ThreePoints() {
    duva::MeasuredSeries s;
    s.carrier = duva::MeasuredQuantity::Electrons;
    s.points = {{100, 1e15, 0}, {200, 1e15, 0}, {300, 1e15, 0}};
    return s;
}

const QRegularExpression kJapanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));

} // namespace

class TestModelLanguage : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QVERIFY(duva::ui::InstallLanguage(Language::Japanese)); }

    void runRefusal_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Japanese") << Language::Japanese << QStringLiteral("0Kは測定できません");
        QTest::newRow("English") << Language::English << QStringLiteral("Cannot measure at 0 K");
    }
    // A refusal of the run checks, as the main window shows it.
    void runRefusal() {
        QFETCH(Language, language);
        QFETCH(QString, message);
        QVERIFY(duva::ui::InstallLanguage(language));
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        w.ui().Edit14->setText(QStringLiteral("0"));
        QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
        QCOMPARE(dialogs.calls.size(), size_t(1));
        QCOMPARE(dialogs.calls[0].text, message);
    }

    void fitRefusal_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Japanese")
            << Language::Japanese
            << QStringLiteral("フィットには選んだパラメータの数 (4) より多い測定点が必要です "
                              "(範囲内の点は 3 個)");
        QTest::newRow("English") << Language::English
                                 << QStringLiteral("The fit needs more measured points than "
                                                   "parameters chosen (4); measured points in "
                                                   "the range: 3");
    }
    // A model message with numbers in it, made from the translated text.
    void fitRefusal() {
        QFETCH(Language, language);
        QFETCH(QString, message);
        QVERIFY(duva::ui::InstallLanguage(language));
        ScriptedDialogs dialogs;
        FitPanel panel;
        duva::RunParameters si;
        si.material = {1.170, 4.73e-4, 636, 0.33, 0.55, 6};
        si.doping = {45 * duva::kMilli, 1e15, 45 * duva::kMilli, 0};
        panel.SetStart(si);
        panel.SetMeasured(ThreePoints(), false);
        for (duva::FitParameter p :
             {duva::FitParameter::DonorLevel, duva::FitParameter::AcceptorLevel})
            panel.FitBox(p)->setChecked(true);
        panel.RunButton()->click();
        QCOMPARE(dialogs.calls.size(), size_t(1));
        QCOMPARE(dialogs.calls[0].text, message);
    }

    // The English explanation page and the fit panel's texts hold no
    // Japanese, apart from the one line the saved files hold as it is.
    void englishSideWindows() {
        QVERIFY(duva::ui::InstallLanguage(Language::English));
        QString page = ExplainWindow::PageHtml();
        page.remove(QStringLiteral("統計: フェルミ・ディラック"));
        QVERIFY2(!page.contains(kJapanese),
                 qPrintable(page.left(page.indexOf(kJapanese) + 40).right(80)));
        QVERIFY(page.contains(QStringLiteral("Charge neutrality")));
        // The worked example still gets its numbers.
        QVERIFY(!page.contains(QLatin1Char('@')));

        FitPanel panel;
        QVERIFY(!panel.windowTitle().contains(kJapanese));
        for (QWidget* child : panel.findChildren<QWidget*>()) {
            if (auto* button = qobject_cast<QAbstractButton*>(child))
                QVERIFY2(!button->text().contains(kJapanese), qPrintable(button->text()));
            if (auto* label = qobject_cast<QLabel*>(child))
                QVERIFY2(!label->text().contains(kJapanese), qPrintable(label->text()));
        }
    }

    // Japanese installed: the page is the Japanese one, unchanged by being
    // put together from its sections.
    void japanesePageAsWritten() {
        const QString page = ExplainWindow::PageHtml();
        QVERIFY(page.startsWith(QStringLiteral("<html><head><style>")));
        QVERIFY(page.contains(QStringLiteral("<h2>電荷中性条件とフェルミ準位の探し方</h2>")));
        QVERIFY(page.endsWith(QStringLiteral("</p>\n</body></html>")));
    }
};

QTEST_MAIN(TestModelLanguage)
#include "tst_model_language.moc"
