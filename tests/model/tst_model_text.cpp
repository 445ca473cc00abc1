// SPDX-License-Identifier: GPL-3.0-or-later
// The model's messages: filled in after the translation, so a translation may
// move the values, and passed through the translation set, whatever the
// thread.
#include "model/model_text.h"
#include "model/run_checks.h"
#include "model/transport.h"

#include <QTest>

#include <cmath>
#include <cstring>

using duva::ModelText;

namespace {

// A translation of two texts; any other stays as it is.
std::string Test(const char* japanese) {
    if (std::strcmp(japanese, "%1が大き過ぎます") == 0)
        return "too large: %1";
    if (std::strcmp(japanese, "比誘電率") == 0)
        return "permittivity";
    return japanese;
}

} // namespace

class TestModelText : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { ModelText::SetTranslation(nullptr); }

    void fill_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "%1 と %2" << QStringList{"Nd", "Na"} << "Nd と Na";
        QTest::newRow("moved by a translation")
            << "%2 and %1" << QStringList{"a", "b"} << "b and a";
        QTest::newRow("no value for it") << "%1, %3" << QStringList{"x"} << "x, %3";
        QTest::newRow("percent sign kept") << "(%1 %)" << QStringList{"12"} << "(12 %)";
        QTest::newRow("a value is not filled again") << "%1 %2" << QStringList{"%2", "y"} << "%2 y";
    }
    void fill() {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, filled);
        std::string out;
        if (values.size() == 1)
            out = ModelText::Fill(text.toStdString(), {values[0].toStdString()});
        else
            out = ModelText::Fill(text.toStdString(),
                                  {values[0].toStdString(), values[1].toStdString()});
        QCOMPARE(QString::fromStdString(out), filled);
    }

    // Without a translation the Japanese texts are as written; with one, a
    // message put together from pieces takes every piece translated.
    void translation() {
        duva::TransportParameters t;
        t = *duva::TransportDefaults(1);
        t.permittivity = INFINITY;
        duva::TransportField field{};
        std::string message;
        QVERIFY(!duva::CheckTransportParameters(t, field, message));
        QCOMPARE(QString::fromStdString(message), QStringLiteral("比誘電率が大き過ぎます"));

        ModelText::SetTranslation(&Test);
        QVERIFY(!duva::CheckTransportParameters(t, field, message));
        QCOMPARE(message, std::string("too large: permittivity"));
        // Texts the translation does not know stay Japanese.
        QCOMPARE(QString::fromStdString(ModelText::Tr("ファイルが空です")),
                 QStringLiteral("ファイルが空です"));
    }
};

QTEST_APPLESS_MAIN(TestModelText)
#include "tst_model_text.moc"
