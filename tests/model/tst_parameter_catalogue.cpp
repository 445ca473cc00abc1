// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue names every input once: each field (but the hidden material
// index, which --material sets), each transport value and each fitted
// parameter has exactly one entry, and no two entries share an option.
#include "model/parameter_catalogue.h"

#include <QTest>

#include <set>
#include <string>

using namespace duva;

class TestParameterCatalogue : public QObject {
    Q_OBJECT
  private slots:
    void everyInputOnce() {
        std::set<std::string> options;
        int fields = 0, transport = 0, fitted = 0;
        for (const ParameterEntry& e : ParameterCatalogue()) {
            const std::string option = e.option;
            QVERIFY2(option.rfind("--", 0) == 0, e.option);
            QVERIFY2(options.insert(option).second, e.option);
            QVERIFY2(e.field.has_value() != e.transport.has_value(), e.option);
            QVERIFY2(*e.help, e.option);
            fields += e.field.has_value();
            transport += e.transport.has_value();
            fitted += e.fit.has_value();
        }
        QCOMPARE(fields, int(kFieldCount) - 1);
        QCOMPARE(transport, kTransportFieldCount);
        QCOMPARE(fitted, kFitParameterCount);
        QVERIFY(!ParameterOfField(Field::MaterialIndex));
        for (std::size_t i = 0; i < kFieldCount; ++i)
            if (Field(i) != Field::MaterialIndex)
                QVERIFY(ParameterOfField(Field(i)));
        for (int i = 0; i < kTransportFieldCount; ++i)
            QVERIFY(ParameterOfTransport(TransportField(i)));
        for (int i = 0; i < kFitParameterCount; ++i)
            QCOMPARE(ParameterOfOption(ParameterOfFit(FitParameter(i)).option)->fit,
                     std::optional(FitParameter(i)));
    }
};

QTEST_GUILESS_MAIN(TestParameterCatalogue)
#include "tst_parameter_catalogue.moc"
