// SPDX-License-Identifier: GPL-3.0-or-later
// The batch tools' language: the locale's rule, --language, and the help of
// duvadovudiva-sweep in both languages from the catalogue of the build tree.
#include "tools/i18n/tool_language.h"
#include "tools/sweep/sweep_cli.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <map>
#include <sstream>

using duva::ToolLanguage;

Q_DECLARE_METATYPE(ToolLanguage)
Q_DECLARE_METATYPE(std::optional<ToolLanguage>)

namespace {
std::map<std::string, std::string> g_env;
const char* FakeEnv(const char* name) {
    const auto it = g_env.find(name);
    return it == g_env.end() ? nullptr : it->second.c_str();
}

std::vector<std::string> Args(const QStringList& list) {
    std::vector<std::string> args;
    for (const QString& s : list)
        args.push_back(s.toStdString());
    return args;
}

// Whether every option line of a help text ("  --name ...") has a
// description with a character that is not ASCII.
bool EveryOptionLineHasNonAscii(const QString& help) {
    for (const QString& line : help.split('\n')) {
        if (!line.startsWith("  -"))
            continue;
        // The description follows the option after two blanks or more.
        bool nonAscii = false;
        for (const QChar c : line.mid(line.indexOf(QLatin1String("  "), 2)))
            nonAscii = nonAscii || c.unicode() >= 0x80;
        if (!nonAscii)
            return false;
    }
    return true;
}
} // namespace

class TestToolLanguage : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { duva::UseToolLanguage(ToolLanguage::English); }

    void environment_data() {
        QTest::addColumn<QStringList>("variables"); // name=value ...
        QTest::addColumn<ToolLanguage>("language");
        const auto ja = ToolLanguage::Japanese;
        const auto en = ToolLanguage::English;
        QTest::newRow("nothing set") << QStringList{} << en;
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << en;
        QTest::newRow("LANG ja") << QStringList{"LANG=ja_JP.UTF-8"} << ja;
        QTest::newRow("LANG ja alone") << QStringList{"LANG=ja"} << ja;
        QTest::newRow("LANG ja eucJP") << QStringList{"LANG=ja_JP.eucJP"} << ja;
        QTest::newRow("LANG jv is not ja") << QStringList{"LANG=jv_ID.UTF-8"} << en;
        QTest::newRow("LC_ALL over LANG")
            << QStringList{"LC_ALL=C.UTF-8", "LANG=ja_JP.UTF-8"} << en;
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LC_MESSAGES=ja_JP.UTF-8", "LANG=en_US.UTF-8"} << ja;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"} << en;
        QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=ja:en", "LC_ALL=C"} << ja;
        QTest::newRow("LANGUAGE en") << QStringList{"LANGUAGE=en", "LANG=ja_JP.UTF-8"} << en;
        QTest::newRow("empty counts as unset")
            << QStringList{"LANGUAGE=", "LC_ALL=", "LANG=ja_JP.UTF-8"} << ja;
    }
    void environment() {
        QFETCH(QStringList, variables);
        QFETCH(ToolLanguage, language);
        g_env.clear();
        for (const QString& v : variables)
            g_env[v.section('=', 0, 0).toStdString()] = v.section('=', 1).toStdString();
        QCOMPARE(duva::ToolLanguageFromEnvironment(FakeEnv), language);
    }

    void option_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<std::optional<ToolLanguage>>("language");
        QTest::addColumn<QStringList>("rest");
        using L = std::optional<ToolLanguage>;
        QTest::newRow("none") << QStringList{"--format", "csv", "--comment"} << true << L{}
                              << QStringList{"--format", "csv", "--comment"};
        QTest::newRow("en") << QStringList{"--help", "--language", "en"} << true
                            << L{ToolLanguage::English} << QStringList{"--help"};
        QTest::newRow("ja=") << QStringList{"--language=ja", "--end=20"} << true
                             << L{ToolLanguage::Japanese} << QStringList{"--end=20"};
        // A value that looks like the option stays the value of its option.
        QTest::newRow("as a value") << QStringList{"-o", "--language", "--format", "csv"} << true
                                    << L{} << QStringList{"-o", "--language", "--format", "csv"};
        QTest::newRow("after --") << QStringList{"--", "--language", "en"} << true << L{}
                                  << QStringList{"--", "--language", "en"};
        QTest::newRow("unknown") << QStringList{"--language", "fr"} << false << L{}
                                 << QStringList{};
        QTest::newRow("missing") << QStringList{"--comment", "--language"} << false << L{}
                                 << QStringList{};
    }
    void option() {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QFETCH(std::optional<ToolLanguage>, language);
        QFETCH(QStringList, rest);
        std::vector<std::string> a = Args(args);
        std::optional<ToolLanguage> taken;
        std::string error;
        QCOMPARE(duva::TakeToolLanguageOption(a, {"--comment", "--help", "-h", "--version"}, taken,
                                              error, "duvadovudiva-sweep"),
                 ok);
        if (!ok) {
            QVERIFY2(error.rfind("duvadovudiva-sweep: --language", 0) == 0, error.c_str());
            return;
        }
        QCOMPARE(taken, language);
        QCOMPARE(a, Args(rest));
    }

    // The help in each language, from the catalogue beside the test's bin
    // folder as an installed tool finds it beside its own.
    void help() {
        const QString english = QString::fromStdString(duva::SweepCliHelp());
        QVERIFY(english.startsWith("Usage: duvadovudiva-sweep [OPTION...] [-o FILE]\n"));
        for (const QChar c : english)
            QVERIFY2(c.unicode() < 0x80, qPrintable(english));

        duva::UseToolLanguage(ToolLanguage::Japanese);
        QCOMPARE(duva::CurrentToolLanguage(), ToolLanguage::Japanese);
        const QString japanese = QString::fromStdString(duva::SweepCliHelp());
        QVERIFY2(japanese.startsWith("使い方: duvadovudiva-sweep [オプション...] [-o ファイル]\n"),
                 qPrintable(japanese));
        // Every description is translated, not only the first.
        QVERIFY2(EveryOptionLineHasNonAscii(japanese), qPrintable(japanese));
        QVERIFY(japanese.contains("終了コード: 0 成功"));
        QCOMPARE(japanese.count('\n') > 40, true);

        duva::UseToolLanguage(ToolLanguage::English);
        QCOMPARE(QString::fromStdString(duva::SweepCliHelp()), english);
    }

    // A word an option does not take, in both languages: the choices are
    // listed whether there are two or more.
    void wordNotTaken_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        QTest::newRow("precision")
            << QStringList{"--format", "csv", "--precision", "3"}
            << "duvadovudiva-sweep: --precision: '3' must be one of: 15, round-trip\n"
            << "duvadovudiva-sweep: --precision: '3' は 15, round-trip のどれでもありません\n";
        QTest::newRow("statistics")
            << QStringList{"--statistics", "x"}
            << "duvadovudiva-sweep: --statistics: 'x' must be one of: boltzmann, fermi-dirac\n"
            << "duvadovudiva-sweep: --statistics: 'x' は boltzmann, fermi-dirac "
               "のどれでもありません\n";
        QTest::newRow("material")
            << QStringList{"--material", "diamond"}
            << "duvadovudiva-sweep: --material: 'diamond' must be one of: si, ge, gaas\n"
            << "duvadovudiva-sweep: --material: 'diamond' は si, ge, gaas のどれでもありません\n";
        QTest::newRow("format") << QStringList{"--format", "xls"}
                                << "duvadovudiva-sweep: --format: 'xls' must be one of: text, "
                                   "csv, tsv\n"
                                << "duvadovudiva-sweep: --format: 'xls' は text, csv, tsv "
                                   "のどれでもありません\n";
    }
    void wordNotTaken() {
        QFETCH(QStringList, args);
        QFETCH(QString, english);
        QFETCH(QString, japanese);
        for (const ToolLanguage language : {ToolLanguage::English, ToolLanguage::Japanese}) {
            duva::UseToolLanguage(language);
            std::ostringstream out, err;
            QCOMPARE(duva::RunSweepCli(Args(args), out, err), 1);
            QCOMPARE(QString::fromStdString(err.str()),
                     language == ToolLanguage::English ? english : japanese);
        }
    }
};

QTEST_APPLESS_MAIN(TestToolLanguage)
#include "tst_tool_language.moc"
