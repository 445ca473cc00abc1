// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window: what it says of the search agrees with the model,
// and its formulas and symbols are set in one proportional face.
#include "auxwindows/explain_limits.h"
#include "auxwindows/explain_transport.h"
#include "auxwindows/explain_window.h"

#include "model/carrier_model.h"
#include "model/neutrality.h"
#include "model/neutrality_walk.h"

#include <QFontDatabase>

#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <cmath>

namespace {

bool HasGreek(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0391 && c.unicode() <= 0x03C9)
            return true;
    return false;
}

QImage Glyph(const QFont& font, QChar c) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, QString(c));
    return image;
}

} // namespace

class TestExplainWindow : public QObject {
    Q_OBJECT
  private slots:
    void limitSizes();
    void transportChoiceSizes();
    void searchAsTheModelMakesIt();
    void wordsOfTheProgram();
    void formulasInOneProportionalFace();
    void fitAndSlopeParagraphs();
    void shortWalkParagraph();
};

// The step after the first pass is Eg/4 and the search gives up after
// kPassCap - 1 passes: the model does so, and the page says so.
void TestExplainWindow::searchAsTheModelMakesIt() {
    duva::MaterialParameters si{1.17, 4.73e-4, 636, 0.33, 0.55, 6};
    const duva::BandState band = duva::EvaluateBandState(300, si);
    duva::NeutralityState onePass{0, 0, 1, 0};
    int passes = 0;
    duva::WalkToNeutrality(band, onePass, [&](double) {
        ++passes;
        return duva::ChargeDensities{1, 0, 0, 2}; // never balanced
    });
    QCOMPARE(passes, int(duva::kPassCap) - 1);
    duva::NeutralityState seeded{0, 0, 1, 0};
    int counted = 0;
    duva::WalkToNeutrality(band, seeded, [&](double) {
        return ++counted == 1 ? duva::ChargeDensities{0, 1, 0, 0} : duva::ChargeDensities{};
    });
    QCOMPARE(seeded.step, band.bandGap / 4);

    const QString text = ExplainWindow().Browser()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("%1 回動かしたところで打ち切ります").arg(passes)));
    QVERIFY(!text.contains(QStringLiteral("3333")));
    QVERIFY(text.contains(QStringLiteral("Eg / (2(i + 1))")));
    QVERIFY(text.contains(QStringLiteral("1 回目の後は Eg/4")));
    QVERIFY(!text.contains(QStringLiteral("Eg / (2i)")));
    QVERIFY(text.contains(QStringLiteral("Eg/%1").arg(2 * passes)));
}

void TestExplainWindow::wordsOfTheProgram() {
    const QString text = ExplainWindow().Browser()->toPlainText();
    // The donor factor: the textbook's gD = 2, this program's 0.5.
    QVERIFY(text.contains(QStringLiteral("gD = 2")));
    QVERIFY(text.contains(QStringLiteral("係数 0.5 で計算しています")));
    QVERIFY(!text.contains(QStringLiteral("ドナー 2 の逆数")));
    // Both doping types in the extrinsic range.
    QVERIFY(text.contains(QStringLiteral("n ≈ Nd − Na")));
    QVERIFY(text.contains(QStringLiteral("p ≈ Na − Nd")));
    // Carrier concentrations as the report and the charts name them.
    QVERIFY(text.contains(QStringLiteral("電子濃度")));
    QVERIFY(text.contains(QStringLiteral("正孔濃度")));
    QVERIFY(!text.contains(QStringLiteral("電子密度")));
    QVERIFY(!text.contains(QStringLiteral("正孔密度")));
}

// Every italic symbol and every Greek letter, in the formulas and in the
// running text alike, is set in the formula face: proportional, with "1"
// and "l" drawn differently.
void TestExplainWindow::formulasInOneProportionalFace() {
    const QString family = ExplainWindow::FormulaFamily();
    if (!QFontDatabase::families().contains(family))
        QSKIP("the formula face is not installed");
    ExplainWindow window;
    QTextDocument* document = window.Browser()->document();
    int symbols = 0, greek = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool isGreek = HasGreek(fragment.text());
            if (!isGreek && !format.fontItalic())
                continue;
            ++symbols;
            greek += isGreek;
            const QStringList families = format.fontFamilies().toStringList();
            QVERIFY2(!families.isEmpty() && families.first() == family,
                     qPrintable(fragment.text()));
        }
    }
    QVERIFY(symbols > 100);
    QVERIFY(greek > 10);

    QFont font(family);
    font.setPixelSize(16);
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QVERIFY(!info.fixedPitch());
    QVERIFY(Glyph(font, QLatin1Char('1')) != Glyph(font, QLatin1Char('l')));
}

// The fit paragraph names what is minimised and why the exact solver; the
// slope paragraph quotes the worked example as this program computes it.
void TestExplainWindow::fitAndSlopeParagraphs() {
    const QString text = ExplainWindow().Browser()->toPlainText();
    for (const char* words : {"gsl_root_fsolver_brent", "階段状", "log10", "Levenberg–Marquardt",
                              "ΔEd ≈ 2(E − ¾kT̄)", "ΔEd ≈ E − (3/2)kT̄", "Eg ≈ 2(E − (3/2)kT̄)"})
        QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    const ExplainWindow::WorkedSlopes slopes = ExplainWindow::WorkedSlopeExample();
    const double e0 = slopes.uncompensated.energy / duva::kMilli;
    const double e1 = slopes.compensated.energy / duva::kMilli;
    QVERIFY2(std::fabs(e0 - 24) < 1.5, qPrintable(QString::number(e0)));
    QVERIFY2(std::fabs(e1 - 47) < 1.5, qPrintable(QString::number(e1)));
    QVERIFY(text.contains(QStringLiteral("Na = 0 なら E = %1 meV").arg(e0, 0, 'f', 1)));
    QVERIFY(text.contains(QStringLiteral("なら E = %1 meV").arg(e1, 0, 'f', 1)));
    // The reading of the regime gives back 45 meV; the wrong one is off by two.
    const double right = slopes.compensated.compensatedDonor / duva::kMilli;
    const double wrong = slopes.compensated.uncompensatedDonor / duva::kMilli;
    QVERIFY(std::fabs(right - 45) < 4);
    QVERIFY(wrong > 1.8 * right);
    QVERIFY(text.contains(QStringLiteral("ΔEd ≈ %1 meV").arg(wrong, 0, 'f', 1)));
}

// The paragraph on the walk that stops short quotes the model's own numbers
// for Ge at 20 K, and names the warning and the option of the window.
void TestExplainWindow::shortWalkParagraph() {
    const QString text = ExplainWindow().Browser()->toPlainText();
    const ExplainWindow::ShortWalk example = ExplainWindow::ShortWalkExample();
    QVERIFY2(std::fabs(example.holesLow - 0.063) < 0.005,
             qPrintable(QString::number(example.holesLow)));
    QVERIFY2(std::fabs(example.balance + 0.11) < 0.01,
             qPrintable(QString::number(example.balance)));
    QVERIFY(text.contains(
        QStringLiteral("正孔濃度が精密解より %1 % 小さく、両辺の和が %2 % 食い違います")
            .arg(100 * example.holesLow, 0, 'f', 1)
            .arg(100 * std::fabs(example.balance), 0, 'f', 0)));
    for (const char* words : {"点で電荷の釣り合いが 10^-6 に届いていません",
                              "探索を精密解で仕上げる", "超えた側の電荷が大きいもの"})
        QVERIFY2(text.contains(QString::fromUtf8(words)), words);
}

// The sizes the page gives, against the values found by hand when the
// model was held against textbooks: the presets' n_i at 300 K, the donors
// left neutral in Si at 1e19 cm^-3 (the sweep tool's Fermi-Dirac walk gives
// Nd+ = 6.0547e18), and Ge's intrinsic slope over 400-700 K every 5 K
// (the preset's n_i and the slope's least squares written out in Python:
// 791.135 meV).
void TestExplainWindow::limitSizes() {
    const LimitSizes s = ComputeLimitSizes();
    const auto near = [](double value, double expected, double tolerance) {
        return std::fabs(value / expected - 1) < tolerance;
    };
    QVERIFY2(near(s.presetIntrinsic[0], 6.12e9, 5e-3),
             qPrintable(QString::number(s.presetIntrinsic[0])));
    QVERIFY2(near(s.presetIntrinsic[1], 1.71e13, 5e-3),
             qPrintable(QString::number(s.presetIntrinsic[1])));
    QVERIFY2(near(s.presetIntrinsic[2], 2.11e6, 5e-3),
             qPrintable(QString::number(s.presetIntrinsic[2])));
    QVERIFY2(std::fabs(s.neutralDonors - 0.39453) < 1e-4,
             qPrintable(QString::number(s.neutralDonors)));
    QVERIFY2(std::fabs(s.slopeGap - 0.7911353) < 1e-6,
             qPrintable(QString::number(s.slopeGap, 'g', 8)));
    QCOMPARE(s.gapAtZero, 0.7437);
    const QString page = ExplainWindow::PageHtml();
    QVERIFY(page.contains(QStringLiteral("Si 6.12e+09、Ge 1.71e+13、GaAs 2.11e+06")));
    QVERIFY(page.contains(QStringLiteral("ドナーの 39 % が中性")));
    QVERIFY(page.contains(QStringLiteral("791.1 meV")));
}

// The sections on Masetti's mobility and the two Hall factors quote the
// model's numbers, against values worked out apart from this code (Python:
// Conwell-Weisskopf and Masetti's formula for Si; the p-Ge reversal by
// bisection over an independent Boltzmann solve).
void TestExplainWindow::transportChoiceSizes() {
    const TransportChoiceSizes s = TransportChoiceExample();
    const double ratios[3] = {1.17129122409045, 1.70131720746021, 2.44905460811090};
    const double reversals[3] = {369.057300416506, 370.800100126630, 367.208635120454};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(std::fabs(s.conwellOverMasetti[i] / ratios[i] - 1) < 1e-9,
                 qPrintable(QString::number(s.conwellOverMasetti[i], 'g', 15)));
        QVERIFY2(std::fabs(s.reversal[i] - reversals[i]) < 0.01,
                 qPrintable(QString::number(s.reversal[i], 'f', 4)));
    }
    const QString page = ExplainWindow::PageHtml();
    QVERIFY(page.contains(
        QStringLiteral("1.17 倍、10<sup>17</sup> で 1.70 倍、10<sup>18</sup> で 2.45 倍")));
    QVERIFY(page.contains(QStringLiteral("369.1 K")));
    QVERIFY(page.contains(QStringLiteral("370.8 K")));
    QVERIFY(page.contains(QStringLiteral("367.2 K")));
    QVERIFY(page.contains(QStringLiteral("IEEE Trans. Electron Devices <b>30</b>, 764 (1983)")));
}

QTEST_MAIN(TestExplainWindow)
#include "tst_explain_window.moc"
