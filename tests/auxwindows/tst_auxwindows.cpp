// SPDX-License-Identifier: GPL-3.0-or-later
// The About and usage windows: their contents, and hiding by their buttons,
// close boxes and Escape without losing what they hold.
#include "auxwindows/form2.h"
#include "auxwindows/form3.h"
#include "ui_form2.h"
#include "ui_form3.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

class TestAuxWindows : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }

    void usageText();
    void usageWindowHidesAndKeepsEdits();
    void aboutWindow();
    void focusedButtonTakesKeys_data();
    void focusedButtonTakesKeys();
    void escapeHides_data();
    void escapeHides();
};

void TestAuxWindows::usageText() {
    TForm3 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("使い方"));
    QCOMPARE(form.ui->Button1->text(), QStringLiteral("もどる"));
    const QStringList expected{
        QStringLiteral("半導体の種類"),
        QStringLiteral("　温度依存性を知りたい半導体を選択します。"),
        QStringLiteral("　基本設定はＳｉです。"),
        QStringLiteral("  詳細の設定は各材料事の特性値を変更することができます。"),
        QStringLiteral("　"),
        QStringLiteral("ドーパント"),
        QStringLiteral("　半導体に添加する不純物をそれぞれ入力してください。"),
        QStringLiteral("　添加しない場合はそのままにしてください。"),
        QString(),
        QStringLiteral("実行"),
        QStringLiteral("　本プログラムを実行します。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("変更点"),
        QString(),
        QStringLiteral("測定温度の変更を追加"),
        QStringLiteral("表示グラフの拡大を追加"),
        QString(),
        QString(),
        QStringLiteral("　　"),
    };
    QCOMPARE(form.ui->Memo1->toPlainText().split(QLatin1Char('\n')), expected);
    QVERIFY(!form.ui->Memo1->isReadOnly());
    QCOMPARE(form.ui->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form.ui->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestAuxWindows::usageWindowHidesAndKeepsEdits() {
    TForm3 form;
    QVERIFY(!form.isVisible());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClicks(form.ui->Memo1, "abc");
    const QString edited = form.ui->Memo1->toPlainText();
    QVERIFY(edited.contains(QLatin1String("abc")));

    QTest::mouseClick(form.ui->Button1, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    form.show();
    QCOMPARE(form.ui->Memo1->toPlainText(), edited);

    QVERIFY(form.close()); // the close box hides it as well
    QVERIFY(!form.isVisible());
    QVERIFY(!form.testAttribute(Qt::WA_DeleteOnClose));
}

void TestAuxWindows::aboutWindow() {
    TForm2 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("バージョン情報"));
    QCOMPARE(form.ui->Label1->text(), QStringLiteral("duvadovudiva"));
    QCOMPARE(form.ui->Label5->text(), QStringLiteral("Ver.1.1.1"));
    QCOMPARE(form.ui->Label4->text(), QStringLiteral("Production By"));
    QVERIFY(!form.ui->Label2->text().isEmpty());
    QVERIFY(!form.ui->Label3->text().isEmpty());
    QCOMPARE(form.ui->Button1->text(), QStringLiteral("O.K."));
    const QPixmap emblem = form.ui->Image1->pixmap();
    QCOMPARE(emblem.size(), QSize(106, 96));
    QVERIFY(!form.ui->Image1->hasScaledContents());

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.ui->Button1, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    form.show();
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
}

void TestAuxWindows::focusedButtonTakesKeys_data() {
    QTest::addColumn<bool>("about"); // else the usage window
    QTest::addColumn<int>("key");
    QTest::newRow("O.K. by Return") << true << int(Qt::Key_Return);
    QTest::newRow("O.K. by Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("O.K. by Space") << true << int(Qt::Key_Space);
    QTest::newRow("もどる by Return") << false << int(Qt::Key_Return);
    QTest::newRow("もどる by Space") << false << int(Qt::Key_Space);
    QTest::newRow("Tab from the usage text, then Return") << false << int(Qt::Key_Tab);
}

// The focused button is pressed from the keyboard, as everywhere else.
void TestAuxWindows::focusedButtonTakesKeys() {
    QFETCH(bool, about);
    QFETCH(int, key);
    TForm2 form2;
    TForm3 form3;
    QWidget* form = about ? static_cast<QWidget*>(&form2) : &form3;
    QPushButton* button = about ? form2.ui->Button1 : form3.ui->Button1;
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    if (key == Qt::Key_Tab) {
        form3.ui->Memo1->setFocus();
        const QString text = form3.ui->Memo1->toPlainText();
        QTest::keyClick(form3.ui->Memo1, Qt::Key_Tab);
        QCOMPARE(form3.ui->Memo1->toPlainText(), text);
        key = Qt::Key_Return;
    } else {
        button->setFocus();
    }
    QVERIFY(button->hasFocus());
    QTest::keyClick(button, Qt::Key(key));
    QVERIFY(!form->isVisible());
}

void TestAuxWindows::escapeHides_data() {
    QTest::addColumn<bool>("about"); // else the usage window
    QTest::addColumn<bool>("focusInText");
    QTest::newRow("バージョン情報") << true << false;
    QTest::newRow("使い方, focus on もどる") << false << false;
    QTest::newRow("使い方, focus in the text") << false << true;
}

void TestAuxWindows::escapeHides() {
    QFETCH(bool, about);
    QFETCH(bool, focusInText);
    TForm2 form2;
    TForm3 form3;
    QWidget* form = about ? static_cast<QWidget*>(&form2) : &form3;
    QWidget* focus = about         ? static_cast<QWidget*>(form2.ui->Button1)
                     : focusInText ? static_cast<QWidget*>(form3.ui->Memo1)
                                   : form3.ui->Button1;
    const QString text = form3.ui->Memo1->toPlainText();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    focus->setFocus();
    QVERIFY(focus->hasFocus());
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    QCOMPARE(form3.ui->Memo1->toPlainText(), text);
    // Shown again, it answers Escape again.
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(TestAuxWindows)
#include "tst_auxwindows.moc"
