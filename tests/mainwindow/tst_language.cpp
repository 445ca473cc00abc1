// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: the --language option, the language remembered from
// the 表示言語 / Language menu, and the texts of the three windows and of
// Qt's own dialogs in Japanese and in English.
#include "form1_fixture.h"
#include "platform/language.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using duva::ui::Language;

Q_DECLARE_METATYPE(std::optional<Language>)

namespace {

// What Qt's standard dialogs call their Cancel button.
QString QtCancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

struct FormTexts {
    QString dopantPage, donorLevel, resultPage, fileMenu, runAction, presetTip;
    QString aboutTitle, usageBack;
};

FormTexts TextsOfNewWindows() {
    Windows w;
    auto& u = w.ui();
    return {u.PageControl2->tabText(0),
            u.Label1->text(),
            u.PageControl1->tabText(0),
            u.File1->title(),
            u.N10->text(),
            u.DonorPresetBox->toolTip(),
            w.form2.windowTitle(),
            w.form3.findChild<QPushButton*>(QStringLiteral("Button1"))->text()};
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
    QTemporaryDir configHome_;

    void UseSettingsIn(const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

  private slots:
    void initTestCase() {
        QVERIFY(configHome_.isValid());
        // The tests never read or write the user's own settings.
        UseSettingsIn(configHome_.path());
    }
    void init() {
        QSettings settings(QSettings::UserScope, QStringLiteral("duvadovudiva"),
                           QStringLiteral("duvadovudiva"));
        settings.clear();
        settings.sync();
        UseSettingsIn(configHome_.path());
        QVERIFY(duva::ui::InstallLanguage(Language::Japanese));
    }

    void option_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<Language>>("language");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QList<qsizetype>>("kept");
        using L = std::optional<Language>;
        const QString p = QStringLiteral("duvadovudiva");
        QTest::newRow("none") << QStringList{p, "-platform", "offscreen"} << L{} << false
                              << QList<qsizetype>{0, 1, 2};
        QTest::newRow("en") << QStringList{p, "--language", "en"} << L{Language::English} << false
                            << QList<qsizetype>{0};
        QTest::newRow("ja=") << QStringList{p, "-platform", "offscreen", "--language=ja"}
                             << L{Language::Japanese} << false << QList<qsizetype>{0, 1, 2};
        QTest::newRow("last wins") << QStringList{p, "--language", "ja", "--language=en"}
                                   << L{Language::English} << false << QList<qsizetype>{0};
        QTest::newRow("unknown") << QStringList{p, "--language", "xx"} << L{} << true
                                 << QList<qsizetype>{0};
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
        QCOMPARE(!option.error.isEmpty(), error);
        if (error) {
            QVERIFY2(option.error.contains(QLatin1String("--language")), qPrintable(option.error));
            return;
        }
        QCOMPARE(option.language, language);
        QCOMPARE(option.kept, kept);
    }

    void savedLanguage() {
        const QString file = configHome_.filePath(QStringLiteral("saved.ini"));
        {
            QSettings settings(file, QSettings::IniFormat);
            QCOMPARE(duva::ui::SavedLanguage(settings), Language::Japanese);
            settings.setValue(QStringLiteral("language"), QStringLiteral("fr"));
            QCOMPARE(duva::ui::SavedLanguage(settings), Language::Japanese);
            QVERIFY(duva::ui::SaveLanguage(settings, Language::English));
        }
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
        QVERIFY2(!japaneseCancel.contains(QLatin1String("Cancel")), qPrintable(japaneseCancel));
        QCOMPARE(duva::ui::InstalledLanguage(), Language::Japanese);
    }

    void englishWindows() {
        QVERIFY(duva::ui::InstallLanguage(Language::English));
        QCOMPARE(duva::ui::InstalledLanguage(), Language::English);
        const FormTexts t = TextsOfNewWindows();
        QCOMPARE(t.dopantPage, QStringLiteral("Dopants"));
        QCOMPARE(t.donorLevel, QStringLiteral("Donor level"));
        QCOMPARE(t.resultPage, QStringLiteral("Temperature dependence"));
        QCOMPARE(t.fileMenu, QStringLiteral("&File"));
        QCOMPARE(t.runAction, QStringLiteral("Run"));
        QVERIFY(t.presetTip.startsWith(QLatin1String("Choosing one")));
        QCOMPARE(t.aboutTitle, QStringLiteral("About"));
        QCOMPARE(t.usageBack, QStringLiteral("Back"));
        // Qt's own texts are English.
        QCOMPARE(QtCancelText(), QStringLiteral("Cancel"));

        // And back: Japanese again, Qt's dialogs included.
        QVERIFY(duva::ui::InstallLanguage(Language::Japanese));
        QCOMPARE(TextsOfNewWindows().donorLevel, QStringLiteral("ドナー準位"));
        QVERIFY(QtCancelText() != QLatin1String("Cancel"));
    }

    // The menu reads the same in both languages, so it can be found in either.
    void menuIsBilingual() {
        for (const Language language : {Language::Japanese, Language::English}) {
            QVERIFY(duva::ui::InstallLanguage(language));
            Windows w;
            QCOMPARE(w.ui().Language1->title(), QStringLiteral("表示言語 / Lan&guage"));
            QCOMPARE(w.ui().LanguageJapanese1->text(), QStringLiteral("日本語"));
            QCOMPARE(w.ui().LanguageEnglish1->text(), QStringLiteral("English"));
        }
    }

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
            QCOMPARE(dialogs.calls.size(), size_t(1));
            QCOMPARE(dialogs.calls[0].kind, DialogCall::Message);
            QVERIFY(dialogs.calls[0].text.contains(QStringLiteral("次回の起動")));
            QVERIFY(dialogs.calls[0].text.contains(QLatin1String("next start")));
            // The window itself stays Japanese until the next start.
            QCOMPARE(u.Label1->text(), QStringLiteral("ドナー準位"));
        }
        // The next window (the next start) shows the choice checked.
        {
            Windows w;
            QVERIFY(w.ui().LanguageEnglish1->isChecked());
            // Back to the language in use: nothing to announce.
            w.ui().LanguageJapanese1->trigger();
            QCOMPARE(duva::ui::SavedLanguage(), Language::Japanese);
            QCOMPARE(dialogs.calls.size(), size_t(1));
        }
    }

    void settingThatCannotBeSaved() {
        ScriptedDialogs dialogs;
        Windows w;
        auto& u = w.ui();
        // A settings folder inside a device file cannot be created.
        UseSettingsIn(QStringLiteral("/dev/null"));
        u.LanguageEnglish1->trigger();
        QCOMPARE(dialogs.calls.size(), size_t(1));
        QCOMPARE(dialogs.calls[0].kind, DialogCall::Error);
        QVERIFY(dialogs.calls[0].text.contains(QLatin1String("cannot be saved")));
        QVERIFY(u.LanguageJapanese1->isChecked());
        QVERIFY(!u.LanguageEnglish1->isChecked());
        UseSettingsIn(configHome_.path());
        QCOMPARE(duva::ui::SavedLanguage(), Language::Japanese);
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
