// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/line_store.h"
#include "model/presets.h"
#include "model/report_layout.h"
#include "model/text_result.h"

#include <QTest>
#include <cmath>

using namespace duva;

// Pins down the text that goes to files and reports, character by character: the header lines, the
// point lines and their CRLF ends, the report labels, the material presets and the automatic step.
// LineStore is checked against a plain vector of strings built alongside it with
// TextResultPointLine and joined by TextResultBytes, so the store may keep points in any form as
// long as what is read back is the same text.
class TestTextResult : public QObject {
    Q_OBJECT
  private slots:
    void fileBytes();
    void lineStore();
    void lineStorePointLinesAsText();
    void lineStorePointsOfASharedLog();
    void reportHeader();
    void presets_data();
    void presets();
    void automaticStep_data();
    void automaticStep();
};

void TestTextResult::fileBytes() {
    FieldTexts t = FieldTexts::Defaults();
    t[Field::DonorDensity] = "1e16";
    std::vector<std::string> lines = TextResultHeader(t);
    QCOMPARE(lines.size(), std::size_t(14));
    QCOMPARE(lines[1], std::string("1e16"));  // as typed
    QCOMPARE(lines[7], std::string("1.170")); // not reformatted
    // Of the five values just the temperature and the Fermi level reach the text; the densities
    // and the gap are dropped.
    lines.push_back(TextResultPointLine({300, 1, 2, 0.5625, 1.1}));
    const std::string bytes = TextResultBytes(lines);
    QVERIFY(bytes.ends_with("300   0.5625\r\n"));
    QVERIFY(bytes.starts_with("0\r\n1e16\r\n0\r\n"));
    QCOMPARE(TextResultBytes({"Memo1"}), std::string("Memo1\r\n"));
}

void TestTextResult::lineStore() {
    LineStore s("Memo1");
    QCOMPARE(s.Count(), std::size_t(1));
    QCOMPARE(s.Bytes(), std::string("Memo1\r\n"));
    s.Clear();
    s.Append("a");
    s.Append("");
    // The unused values 7, 8 and 9 are all different, so a line built from the wrong member would
    // show up in the comparison.
    s.AppendPoint({10, 7, 8, 1.25, 9});
    QCOMPARE(s.Count(), std::size_t(3));
    QCOMPARE(s.Line(1), std::string(""));
    QCOMPARE(s.Line(2), std::string("10   1.25"));
    QCOMPARE(s.Bytes(), std::string("a\r\n\r\n10   1.25\r\n"));
}

void TestTextResult::lineStorePointLinesAsText() {
    // Point lines are kept as numbers: read back, every line and the whole
    // buffer must be the text they would have been, across block boundaries
    // and with text lines before, between and after them.
    LineStore s;
    std::vector<std::string> expected;
    // Each helper feeds the store and the expected list together, so the two cannot drift apart in
    // order or number.
    const auto text = [&](const std::string& line) {
        s.Append(line);
        expected.push_back(line);
    };
    const auto point = [&](const PointResult& p) {
        s.AppendPoint(p);
        expected.push_back(TextResultPointLine(p));
    };
    text("1E16");
    text("");
    // Adding 0.00099 again and again gives temperatures that carry rounding error, from 10 to
    // about 14.95, so the text must come from the exact double and not from a start and a step.
    double t = 10;
    for (int k = 0; k < 5000; ++k, t = t + 0.00099)
        point({t, 0, 0, 1.17 / 2 - 1e-7 * k, 0});
    text("an edited line");
    // A negative temperature, a very large one, a tiny one, infinity and NaN must all survive
    // storage and print as they would directly.
    point({-20, 0, 0, -0.5, 0});
    point({1e20, 0, 0, HUGE_VAL, 0});
    point({8.617e-5, 0, 0, std::nan(""), 0});
    text("末尾");

    QCOMPARE(s.Count(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(s.Line(i), expected[i]);
    QCOMPARE(s.Bytes(), TextResultBytes(expected));

    // Cleared, the store starts again from nothing.
    s.Clear();
    QCOMPARE(s.Count(), std::size_t(0));
    QCOMPARE(s.Bytes(), std::string());
    s.AppendPoint({300, 0, 0, 0.5625, 0});
    QCOMPARE(s.Bytes(), std::string("300   0.5625\r\n"));
}

void TestTextResult::lineStorePointsOfASharedLog() {
    // Point lines taken from a log the sweep keeps growing: the store shows
    // the points it was given, in the order given, and none the log gained
    // after; its lines outlive a Clear of the log's other readers.
    auto log = std::make_shared<PointLog>();
    std::vector<PointResult> points;
    double t = 10;
    for (int k = 0; k < 9000; ++k, t = t + 0.1)
        points.push_back({t, 1e10, 1e5, 0.5 - 1e-5 * k, 1.1});
    log->Append(points.data(), 4000);

    LineStore s("head");
    s.AppendPoints(log, 0, 4000);
    log->Append(points.data() + 4000, 5000); // the sweep goes on
    QCOMPARE(s.Count(), std::size_t(4001));
    // The arguments are the first index and the number of points: this adds points 4000 to 8499.
    // The later call with 8990 leaves a gap, and the one with a count of 0 must add no line.
    s.AppendPoints(log, 4000, 4500); // continues the same run of lines
    s.Append("between");
    s.AppendPoint({300, 0, 0, 0.25, 0});
    s.AppendPoints(log, 8990, 10);
    s.AppendPoints(log, 8990, 0);

    std::vector<std::string> expected{"head"};
    for (int k = 0; k < 8500; ++k)
        expected.push_back(TextResultPointLine(points[k]));
    expected.push_back("between");
    expected.push_back("300   0.25");
    for (int k = 8990; k < 9000; ++k)
        expected.push_back(TextResultPointLine(points[k]));
    QCOMPARE(s.Count(), expected.size());
    for (std::size_t i :
         {std::size_t(0), std::size_t(1), std::size_t(4095), std::size_t(4097), std::size_t(8500),
          std::size_t(8501), std::size_t(8502), expected.size() - 1})
        QCOMPARE(s.Line(i), expected[i]);
    QCOMPARE(s.Bytes(), TextResultBytes(expected));

    // The store keeps the points alive on its own.
    std::weak_ptr<PointLog> watch = log;
    log.reset();
    QVERIFY(!watch.expired());
    QCOMPARE(s.Bytes(), TextResultBytes(expected));
    // The store held the last reference after log.reset(), so Clear must let go of the log and not
    // just set the count to zero.
    s.Clear();
    QVERIFY(watch.expired());
}

void TestTextResult::reportHeader() {
    FieldTexts t = FieldTexts::Defaults();
    t[Field::DonorDensity] = "1e16";
    // The number is reformatted, 1.170 to 1.17 and 1e16 to 1E16, while the label shows the text as
    // typed.
    QCOMPARE(ReportHeaderNumber(t, 7), std::string("1.17"));
    QCOMPARE(ReportHeaderLabel(t, 7), std::string("Eg(0)=1.170"));
    QCOMPARE(ReportHeaderNumber(t, 1), std::string("1E16"));
    QCOMPARE(ReportHeaderLabel(t, 1), std::string("ドナー密度Nd=1e16(cm^-3)"));
    QCOMPARE(ReportHeaderNumber(t, 10), std::string("1")); // the material index
    QCOMPARE(ReportHeaderLabel(t, 10), std::string("測定開始電圧=10[K]～"));
    QCOMPARE(ReportHeaderLabel(t, 8), std::string("α=4.73×10^-4"));
    QCOMPARE(ReportHeaderNumber(t, 14), std::string());
    // The number at index 10 is read from the material index, so text that is no number there must
    // throw.
    t[Field::MaterialIndex] = "x";
    QVERIFY_THROWS_EXCEPTION(std::exception, ReportHeaderNumber(t, 10));
    QCOMPARE(ReportTitles()[0], std::string("温度Ｔ(K)"));
}

void TestTextResult::presets_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("texts"); // Edit10, 11, 12, 7, 8, 9, 13
    QTest::newRow("Si") << " Si" << QStringList{"1.17", "4.73", "636", "0.33", "0.55", "6", "1"};
    QTest::newRow("Ge") << " Ge" << QStringList{"0.7437", "4.774", "235", "0.22", "0.29", "4", "2"};
    QTest::newRow("GaAs") << " GaAs"
                          << QStringList{"1.519", "5.405", "204", "0.067", "0.47", "1", "3"};
}

void TestTextResult::presets() {
    QFETCH(QString, combo);
    QFETCH(QStringList, texts);
    const MaterialPreset* p = FindPresetByComboText(combo.toStdString());
    QVERIFY(p);
    FieldTexts t;
    ApplyPreset(*p, t);
    // Must stay in the order of the texts column, as the loop pairs the two by position.
    const Field order[] = {Field::GapAtZero,    Field::GapAlpha, Field::GapBeta,
                           Field::ElectronMass, Field::HoleMass, Field::ConductionMinima,
                           Field::MaterialIndex};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(QString::fromStdString(t[order[i]]), texts[i]);
    QCOMPARE(FindPresetByIndexText(texts[6].toStdString()), p);
    // The leading space is part of the combo text; without it no preset is found.
    QVERIFY(!FindPresetByComboText(combo.trimmed().toStdString()));
}

void TestTextResult::automaticStep_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QString>("step");
    // The rows fit a step of 10 times the span over 1000, rounded up to a whole number. 990 gives
    // 0.99, so 1 and a step of 10; 1001 gives 2 and 20. Rounding up takes -0.99 to 0 but -1.99 to
    // -1, hence "0" and "-10" for the falling ranges.
    QTest::newRow("10 to 1000") << 10.0 << 1000.0 << "10";
    QTest::newRow("10 to 1011") << 10.0 << 1011.0 << "20";
    QTest::newRow("10 to 3000") << 10.0 << 3000.0 << "30";
    QTest::newRow("10 to 100010") << 10.0 << 100010.0 << "1000";
    QTest::newRow("equal") << 10.0 << 10.0 << "0";
    QTest::newRow("1000 to 10") << 1000.0 << 10.0 << "0";
    QTest::newRow("2000 to 10") << 2000.0 << 10.0 << "-10";
}

void TestTextResult::automaticStep() {
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QString, step);
    QCOMPARE(QString::fromStdString(AutomaticStepText(start, end)), step);
}

QTEST_APPLESS_MAIN(TestTextResult)
#include "tst_text_result.moc"
