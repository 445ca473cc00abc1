// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue names every input once: each field (but the hidden material
// index, which --material sets), each transport value and each fitted
// parameter has exactly one entry, and no two entries share an option; each
// field's entry reads into its own member of the model; the run command's
// checks of single fields are numbered once each.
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

    // A field read as "7" shows 7 in its own unit and moves no other field:
    // two entries sharing a member, or a scale without its inverse, fail.
    void eachFieldItsOwnValue() {
        for (const ParameterEntry& e : ParameterCatalogue()) {
            if (!e.field)
                continue;
            RunParameters run;
            const RunParameters before = run;
            QVERIFY2(ReadFieldValue(*e.field, "7", run), e.option);
            QCOMPARE(FieldValue(*e.field, run), 7.0);
            for (const ParameterEntry& other : ParameterCatalogue())
                if (other.field && other.field != e.field)
                    QCOMPARE(FieldValue(*other.field, run), FieldValue(*other.field, before));
            QVERIFY2(!ReadFieldValue(*e.field, "7x", run), e.option);
            QCOMPARE(FieldValue(*e.field, run), 7.0);
            QVERIFY2(e.reportBefore && *e.reportBefore, e.option);
        }
        for (const ParameterEntry& e : ParameterCatalogue())
            if (e.transport)
                QVERIFY2(e.name && *e.name, e.option);
    }

    void checksNumberedOnce() {
        std::multiset<int> orders;
        for (const ParameterEntry& e : ParameterCatalogue())
            for (const FieldCheck& c : e.checks)
                if (c.order) {
                    QVERIFY2(e.field && c.message, e.option);
                    orders.insert(c.order);
                }
        // 4 and 5 compare two fields: the run command's own.
        QCOMPARE(orders, (std::multiset<int>{1, 2, 3, 6, 7, 8, 9, 10, 11}));
    }
};

QTEST_GUILESS_MAIN(TestParameterCatalogue)
#include "tst_parameter_catalogue.moc"
