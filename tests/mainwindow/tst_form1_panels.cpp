// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter side as it reads: the detail panel's values readable yet
// closed to input, and the tab order of the dopant page.
#include "form1_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

class TestForm1Panels : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }
    void detailPanelReadableWithoutInput();
    void dopantPageTabOrder();
};

namespace {
// Replaces the material box's text by typing.
void TypeMaterial(QComboBox* box, const QString& text) {
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(box->lineEdit(), text);
}

// WCAG contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a widget's text as drawn: the darkest or lightest pixel
// against the most common one (the background).
double DrawnContrast(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast(QColor(it.key()), QColor(background)));
    return best;
}
} // namespace

// The material values are the only place they can be read: drawn at a
// contrast of at least 4.5 : 1, yet they take neither the focus nor keys.
void TestForm1Panels::detailPanelReadableWithoutInput() {
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    TypeMaterial(u.ComboBox1, QStringLiteral(" Ge"));
    QTest::mouseClick(u.CheckBox1, Qt::LeftButton);
    QVERIFY(u.GroupBox1->isVisible());

    for (QLineEdit* edit : {u.Edit10, u.Edit11, u.Edit12, u.Edit7, u.Edit8, u.Edit9}) {
        const QString name = edit->objectName();
        QVERIFY2(DrawnContrast(edit) >= 4.5, qPrintable(name));
        const QPalette::ColorGroup group =
            edit->isEnabled() ? QPalette::Active : QPalette::Disabled;
        QVERIFY2(Contrast(edit->palette().color(group, QPalette::Text),
                          edit->palette().color(group, QPalette::Base)) >= 4.5,
                 qPrintable(name));
        QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
        QVERIFY(edit->isReadOnly());

        const QString before = edit->text();
        u.Edit1->setFocus();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QVERIFY2(!edit->hasFocus(), qPrintable(name));
        QTest::keyClicks(edit, "9");
        QCOMPARE(edit->text(), before);
    }
    for (QLabel* label : u.GroupBox1->findChildren<QLabel*>())
        if (!label->text().trimmed().isEmpty())
            QVERIFY2(DrawnContrast(label) >= 4.5, qPrintable(label->objectName()));
}

// Each dopant box comes right after its own level field.
void TestForm1Panels::dopantPageTabOrder() {
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.PageControl2->setCurrentWidget(u.TabSheet4);
    u.Edit1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(u.Edit1));
    QStringList order{u.Edit1->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"Edit1", "DonorPresetBox", "Edit2", "Edit3", "AcceptorPresetBox",
                                 "Edit4"}));
    // And back again with Shift+Tab.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(u.Edit1));
}

QTEST_MAIN(TestForm1Panels)
#include "tst_form1_panels.moc"
