// SPDX-License-Identifier: GPL-3.0-or-later
// A label that ends a text it cannot show with "…" and keeps the whole text.
#include "platform/elided_label.h"

#include <QHBoxLayout>
#include <QTest>

class TestElidedLabel : public QObject {
    Q_OBJECT
  private slots:
    void cutOnlyWhenNarrow_data();
    void cutOnlyWhenNarrow();
};

void TestElidedLabel::cutOnlyWhenNarrow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("elided");
    const QString degenerate = QStringLiteral(
        "Degenerate range 10–40 K: the Fermi level is within 3kT of a band edge; the Boltzmann "
        "approximation does not hold");
    QTest::newRow("long text, narrow window") << degenerate << 300 << true;
    QTest::newRow("long text, wide window") << degenerate << 1600 << false;
    QTest::newRow("short text") << QStringLiteral("Finished") << 300 << false;
    QTest::newRow("Japanese, narrow")
        << QStringLiteral("縮退領域 10–40 K: フェルミ準位がバンド端から 3kT 以内にあり、"
                          "ボルツマン近似が成り立ちません")
        << 200 << true;
}

void TestElidedLabel::cutOnlyWhenNarrow() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, elided);
    QWidget bar;
    auto* layout = new QHBoxLayout(&bar);
    auto* label = new ElidedLabel(&bar);
    label->setMinimumWidth(50);
    layout->addWidget(label);
    label->setText(text);
    bar.resize(width, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->Elided(), elided);
    QVERIFY(label->width() <= width);
}

QTEST_MAIN(TestElidedLabel)
#include "tst_elided_label.moc"
