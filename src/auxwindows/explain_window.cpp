// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/explain_window.h"
#include "auxwindows/explain_limits.h"

#include "auxwindows/explain_transport.h"
#include "model/activation_energy.h"
#include "model/doping_fit.h"
#include "model/exact_neutrality.h"
#include "model/impurity_degeneracy.h"
#include "model/neutrality.h"
#include "model/sweep_walk.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

// The choice of the two factors and what the donor factor does, with the
// ratios of DonorFactorExample filled in.
const char* const kDegeneracyChoiceSection = QT_TRANSLATE_NOOP(
    "ExplainWindow", R"(<p>「モデル」ページで二つの係数を選べます: 元のモデル (0.5, 4。既定)、教科書
(<span class="m"><i>g</i><sub>D</sub> = 2, <i>g</i><sub>A</sub> = 4</span>)、または入力した値です。式は</p>
<p class="f"><i>N</i><sub>d</sub><sup>+</sup> = <i>N</i><sub>d</sub> / {1 + <i>g</i><sub>D</sub> exp[(<i>E</i><sub>F</sub> − <i>E</i><sub>d</sub>) / <i>kT</i>]}
&nbsp;&nbsp;&nbsp; <i>N</i><sub>a</sub><sup>−</sup> = <i>N</i><sub>a</sub> / {1 + <i>g</i><sub>A</sub> exp[(<i>E</i><sub>a</sub> − <i>E</i><sub>F</sub>) / <i>kT</i>]}</p>
<p>(<span class="m"><i>E</i><sub>d</sub> = <i>E</i><sub>g</sub> − Δ<i>E</i><sub>d</sub></span>、<span class="m"><i>E</i><sub>a</sub> = Δ<i>E</i><sub>a</sub></span>) です。
元のモデルの 0.5 は <span class="m"><i>g</i><sub>D</sub> = 2</span> の逆数 <span class="m">1/<i>g</i><sub>D</sub></span> で、
指数の比の向きを入れ替えた式の係数が入れ替わったものです。その大きさをこのプログラムで計算すると、
Si、<span class="m">Δ<i>E</i><sub>d</sub> = 45 meV</span>、<span class="m"><i>N</i><sub>d</sub> = 10<sup>15</sup> cm<sup>−3</sup></span> の 30 K で、
元のモデルの電子濃度は教科書 (<span class="m"><i>g</i><sub>D</sub> = 2</span>) の @GDU@ 倍、
<span class="m"><i>N</i><sub>a</sub> = 10<sup>13</sup> cm<sup>−3</sup></span> で補償すると @GDC@ 倍です。
補償のない凍結領域では <span class="m"><i>n</i> ∝ (<i>N</i><sub>d</sub>/<i>g</i><sub>D</sub>)<sup>1/2</sup></span> なので比は
<span class="m">√4 = 2</span> に、補償された凍結領域では <span class="m"><i>n</i> ∝ 1/<i>g</i><sub>D</sub></span> なので 4 に近づきます。
元のモデルで教科書どおりの試料の測定値をフィットすると、この分だけ <span class="m">Δ<i>E</i><sub>d</sub></span> が大きめに、
<span class="m"><i>N</i><sub>a</sub></span> が小さめに求まります。</p>

)");

} // namespace

// While a translation is in use (the window title has one) and has no text
// for the section, the section stays off the page; it shows once the
// translation has it.
QString ExplainWindow::NewerSection(const char* japanese) {
    // This literal has to stay identical to the one the constructor passes to tr() for the window
    // title. If the two drift apart, the lookup finds nothing, translating is false, and an
    // untranslated section appears in Japanese on a page in another language.
    const char* const title = "解説 - duvadovudiva";
    const bool translating = ExplainWindow::tr(title) != QString::fromUtf8(title);
    const QString text = ExplainWindow::tr(japanese);
    // tr() hands back its source text when it finds no translation, so equality with the source is
    // the test for a missing one. Without a translation in use the Japanese text itself is
    // returned. A translation that repeats the source word for word counts as missing.
    return translating && text == QString::fromUtf8(japanese) ? QString() : text;
}

// Qt::Window gives the widget a window of its own even when it has a parent, which still owns it.
// The page is built once, here, so a language change after construction does not reach the text
// already set.
ExplainWindow::ExplainWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ExplainWindow"));
    setWindowTitle(tr("解説 - duvadovudiva"));
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("ExplainText"));
    // With link opening off, a click on a link cannot replace the page in the browser.
    browser_->setOpenLinks(false);
    // Arrow keys, Page Up/Down and Ctrl+Home/End scroll the page.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    browser_->setHtml(PageHtml());
    layout->addWidget(browser_);
    auto* close = new QPushButton(tr("閉じる"), this);
    close->setObjectName(QStringLiteral("ExplainClose"));
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget has no Escape handling of its own, unlike QDialog, so the shortcut supplies
    // it. It ends in the same close() as the button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Focus given to the window goes on to the browser, so the scrolling keys work without a click
    // in the text first.
    setFocusProxy(browser_);
}

// Builds a synthetic n(T) curve from the model and reads its slope with ReadActivation. Each
// reading carries the raw energy and its interpretation by both freeze-out formulas, which
// PageHtml needs for the right and the wrong readings alike.
ExplainWindow::WorkedSlopes ExplainWindow::WorkedSlopeExample() {
    // Si, dEd = 45 meV, Nd = 1e15 cm^-3, read between 20 and 30 K every
    // half kelvin, without compensation and with Na = 1e13 cm^-3.
    duva::RunParameters run;
    // The values are positional, so they must follow the member order of duva::MaterialParameters.
    // DonorFactorExample repeats the same silicon set; change both together, as the page presents
    // them as one material.
    run.material = {1.170, 4.73e-4, 636, 0.33, 0.55, 6};
    // Donor depth and density come first, then acceptor depth and density. Depths are in eV, hence
    // 45 * kMilli. The last value is a placeholder that slope() overwrites on each call.
    run.doping = {45 * duva::kMilli, 1e15, 45 * duva::kMilli, 0};
    auto slope = [&](double acceptors) {
        run.doping.acceptorDensity = acceptors;
        std::vector<double> ts, ns;
        // The 21 points include both ends: i = 0 gives 20 K and i = 20 gives 30 K. Computing t
        // from i avoids adding up rounding errors, and the range must agree with the 20 to 30 K
        // quoted in the page text.
        for (int i = 0; i <= 20; ++i) {
            const double t = 20 + 0.5 * i;
            ts.push_back(t);
            // The model returns ln n, while the reading is given densities, so the logarithm is
            // undone here.
            ns.push_back(
                std::exp(duva::ModelLogDensity(duva::MeasuredQuantity::Electrons, run, t)));
        }
        return duva::ReadActivation(ts, ns);
    };
    WorkedSlopes slopes;
    slopes.uncompensated = slope(0);
    slopes.compensated = slope(1e13);
    return slopes;
}

// Solves the same sample twice, differing in the donor and acceptor factors alone, and returns the
// ratio of the electron densities. The page text names the limits to expect: near 2 without
// compensation, where n goes as the square root of 1/g_D, and towards 4 with it, where n goes as
// 1/g_D.
ExplainWindow::DonorFactorRatios ExplainWindow::DonorFactorExample() {
    // Si, dEd = 45 meV, Nd = 1e15 cm^-3 at 30 K, with the original factors
    // and the textbooks', without compensation and with Na = 1e13 cm^-3.
    const duva::MaterialParameters si{1.170, 4.73e-4, 636, 0.33, 0.55, 6};
    auto ratio = [&](double acceptors) {
        duva::DopingParameters original{45 * duva::kMilli, 1e15, 45 * duva::kMilli, acceptors};
        // The copy is taken before the factors are changed, so depths and densities are the same
        // in both solves. The original keeps the default degeneracy of DopingParameters; a new
        // default there would change what this example compares.
        duva::DopingParameters textbook = original;
        textbook.degeneracy = duva::kTextbookDegeneracy;
        // The exact solve is used because the step search is too coarse here. At 30 K kT is about
        // 2.6 meV, so a level off by the 0.17 meV the page quotes for Si would shift n by about 7
        // percent and blur the ratio.
        const double logOriginal =
            duva::SolveNeutralityExact(duva::Statistics::Boltzmann, 30, si, original).logElectrons;
        const double logTextbook =
            duva::SolveNeutralityExact(duva::Statistics::Boltzmann, 30, si, textbook).logElectrons;
        // The difference of the logarithms is the logarithm of the ratio, so the ratio comes out
        // without forming either density.
        return std::exp(logOriginal - logTextbook);
    };
    return {ratio(0), ratio(1e13)};
}

// Takes the first point of a sweep by the step search and solves the same conditions exactly, so
// the two differ by the search alone. The Ge sample set here must match the one written out in
// SearchSectionsHtml, since the resulting percentages are printed beside it.
ExplainWindow::ShortWalk ExplainWindow::ShortWalkExample() {
    duva::RunParameters run;
    run.material = {0.7437, 4.774e-4, 235, 0.22, 0.29, 4};
    run.doping = {0, 0, 10 * duva::kMilli, 1e15};
    run.sweep = {20, 20, 10};
    ShortWalk example;
    try {
        // The point is copied into a local value within this statement, while the temporary
        // SweepWalk still exists.
        const duva::PointResult walked = *duva::SweepWalk(run).Next();
        // Temperature and statistics are taken from the walk's own point and run, not written
        // again, so both solutions answer the same question.
        const duva::ExactPoint exact = duva::SolveNeutralityExact(
            run.statistics, walked.temperature, run.material, run.doping);
        // A fraction, positive when the walk's p is too low: a walk that gives 0.9 of the exact
        // density yields 0.1, which PageHtml prints as 10.0 %. The exact result is a logarithm and
        // has to be exponentiated first.
        example.holesLow = 1 - walked.holes / std::exp(exact.logHoles);
        example.balance = walked.balance;
    } catch (const std::exception&) {
        // The page then shows 0.
    }
    // If either solve throws a std::exception before the assignments, the members keep their
    // initial zeros, and the page can still be built.
    return example;
}

// Formulas, and the symbols and Greek letters quoted in the running text, are
// set in one proportional serif face in which "1" and "l" differ; the
// Japanese text stays in the window's font.
QString ExplainWindow::FormulaFamily() {
    // PageHtml puts this name into the style sheet for the classes f and m, with the generic serif
    // behind it as a fallback.
    return QStringLiteral("DejaVu Serif");
}

// The sections on the model: densities of states, densities, neutrality and
// the search, the three regions.
QString ExplainWindow::ModelSectionsHtml() {
    // Each section is one tr() source string, and that whole string is the key to its translation.
    // Changing even one character here detaches the existing translation until the catalogue is
    // updated. The raw strings also end at the first closing parenthesis followed by a double
    // quote, so the HTML must not contain that pair.
    QString html;
    html += tr(R"(<h1 style="font-size:20px">キャリア濃度の温度依存性 ― 計算のしくみ</h1>
<p>このプログラムは、ドナーとアクセプタを含む半導体について、温度 <span class="m"><i>T</i></span> ごとに
電荷中性条件を満たすフェルミ準位 <span class="m"><i>E</i><sub>F</sub></span> を探し、電子濃度 <span class="m"><i>n</i></span> と
正孔濃度 <span class="m"><i>p</i></span> を求めます。エネルギーはすべて価電子帯の上端
<span class="m"><i>E</i><sub>v</sub> = 0</span> から測った値 (eV)、濃度と密度の単位は <span class="m">cm<sup>−3</sup></span> です。
<span class="m"><i>k</i> = 8.617×10<sup>−5</sup> eV/K</span> はボルツマン定数です。</p>

)");
    // The formulas are fixed text and must be kept in step with the model by hand. As a check for
    // Si at 300 K: Nc = 4.83e15 * 6 * (0.33 * 300)^1.5, about 2.9e19 cm^-3, and the gap falls from
    // 1.170 to about 1.125 eV.
    html += tr(R"(<h2>有効状態密度とバンドギャップ</h2>
<p class="f"><i>N</i><sub>c</sub> = 4.83×10<sup>15</sup> · <i>M</i><sub>c</sub> ·
(<i>m</i><sub>e</sub>/<i>m</i><sub>0</sub> · <i>T</i>)<sup>3/2</sup></p>
<p class="f"><i>N</i><sub>v</sub> = 4.83×10<sup>15</sup> ·
(<i>m</i><sub>h</sub>/<i>m</i><sub>0</sub> · <i>T</i>)<sup>3/2</sup></p>
<p><span class="m"><i>M</i><sub>c</sub></span> は伝導帯の等価な谷の数です。バンドギャップは Varshni の式で温度とともに小さくなります。</p>
<p class="f"><i>E</i><sub>g</sub>(<i>T</i>) = <i>E</i><sub>g</sub>(0) − α<i>T</i><sup>2</sup> / (<i>T</i> + β)</p>
<p>伝導帯の下端は <span class="m"><i>E</i><sub>c</sub> = <i>E</i><sub>g</sub></span>、ドナー準位は
<span class="m"><i>E</i><sub>c</sub> − Δ<i>E</i><sub>d</sub></span>、アクセプタ準位は <span class="m">Δ<i>E</i><sub>a</sub></span> にあります。</p>

)");
    // The shift of kT ln 4 follows from 2 exp(x - ln 4) = 0.5 exp(x): dividing the factor by four
    // equals making the donor that much shallower. At 100 K this is 8.617e-5 * 100 * 1.386, about
    // 12 meV, and at 300 K about 36 meV.
    html += tr(R"(<h2>キャリア濃度とイオン化した不純物</h2>
<p class="f"><i>n</i> = <i>N</i><sub>c</sub> exp[(<i>E</i><sub>F</sub> − <i>E</i><sub>g</sub>) / <i>kT</i>]
&nbsp;&nbsp;&nbsp; <i>p</i> = <i>N</i><sub>v</sub> exp[−<i>E</i><sub>F</sub> / <i>kT</i>]</p>
<p class="f"><i>N</i><sub>a</sub><sup>−</sup> = <i>N</i><sub>a</sub> / {1 + 4 exp[(Δ<i>E</i><sub>a</sub> − <i>E</i><sub>F</sub>) / <i>kT</i>]}</p>
<p class="f"><i>N</i><sub>d</sub><sup>+</sup> = <i>N</i><sub>d</sub> / {1 + 0.5 exp[(<i>E</i><sub>F</sub> − <i>E</i><sub>g</sub> + Δ<i>E</i><sub>d</sub>) / <i>kT</i>]}</p>
<p>アクセプタの係数 4 は、教科書どおりアクセプタ準位の縮退度 <span class="m"><i>g</i><sub>A</sub> = 4</span> です。</p>
<p>ドナーの係数は教科書では縮退度 <span class="m"><i>g</i><sub>D</sub> = 2</span> で、</p>
<p class="f"><i>N</i><sub>d</sub><sup>+</sup> = <i>N</i><sub>d</sub> / {1 + 2 exp[(<i>E</i><sub>F</sub> − <i>E</i><sub>g</sub> + Δ<i>E</i><sub>d</sub>) / <i>kT</i>]}</p>
<p>となります。このプログラムはもとのモデルのとおり係数 0.5 で計算しています。0.5 は縮退度から
導いた値ではなく、教科書の式とは異なります。係数 0.5 の式は、係数 2 の式でドナー準位を
<span class="m"><i>kT</i> ln 4</span> (100 K で約 12 meV、300 K で約 36 meV) だけ浅くした式と同じです。
そのため教科書の式に比べてドナーがイオン化しやすく、凍結領域の電子濃度が大きめに求まります。</p>

)");
    // This section goes through NewerSection instead of tr(), so a translation without it leaves a
    // gap rather than Japanese text. Its @GDU@ and @GDC@ are filled in by PageHtml; when the
    // section is absent those replacements simply find nothing.
    html += NewerSection(kDegeneracyChoiceSection);
    html += SearchSectionsHtml();
    return html;
}

// The returned text still holds its @...@ marks. PageHtml fills them in after joining the
// sections, so a caller that uses this part alone gets the raw marks.
QString ExplainWindow::SearchSectionsHtml() {
    QString html;
    // The pass count and the last divisor are derived from kPassCap, but the 0.17 meV for Si and
    // the ratio 1.000001 are written out. Changing the cap or the tolerance in the model means
    // editing these figures too. The stated accuracy follows from the exponentials: a relative
    // error of 1e-6 is about 1e-6 kT, or 8.6e-8 eV at 1000 K.
    html += tr(R"(<h2>電荷中性条件とフェルミ準位の探し方</h2>
<p class="f"><i>N</i><sub>d</sub><sup>+</sup> + <i>p</i> = <i>n</i> + <i>N</i><sub>a</sub><sup>−</sup></p>
<p>一つの温度での探索は、<span class="m"><i>E</i><sub>F</sub></span> を歩幅ずつ動かしては両辺を比べることを繰り返します。
正の電荷 (左辺) が多ければ次は <span class="m"><i>E</i><sub>F</sub></span> を上げ、負の電荷 (右辺) が多ければ下げます。
<span class="m"><i>i</i></span> 回目の比較の後に決まる歩幅は</p>
<p class="f"><i>E</i><sub>g</sub> / (2(<i>i</i> + 1))</p>
<p>で、1 回目の後は <span class="m"><i>E</i><sub>g</sub>/4</span>、2 回目の後は <span class="m"><i>E</i><sub>g</sub>/6</span>、
3 回目の後は <span class="m"><i>E</i><sub>g</sub>/8</span> と小さくなっていきます。
大きい方の和が小さい方の和の 1.000001 倍未満になるか、両者がちょうど等しくなったところで止まり、
そうならなくても @PASSES@ 回動かしたところで打ち切ります。各温度の探索は、前の温度で求めたフェルミ準位に
そこで最後に決めた歩幅を加えたところから始まります (最初の温度では <span class="m"><i>E</i><sub>v</sub> = 0</span> から始め、
1 回目の比較は動く向きを決めるだけです)。比が 1.000001 未満で止まったとき、フェルミ準位は
釣り合いの点から <span class="m"><i>kT</i></span> の 100 万分の 1 程度 (1000 K でも 10<sup>−7</sup> eV 未満) の
ところにあります。打ち切りで止まるのは釣り合いに届かなかったときだけで、そのずれは最後の歩幅
<span class="m"><i>E</i><sub>g</sub>/@LASTDIV@</span> (Si で約 0.17 meV) 程度になりえます。</p>

)");
    // Low temperature matters because densities depend on the level over kT. At 20 K kT is about
    // 1.7 meV, so a level off by 0.1 meV already changes p by about 6 percent.
    html += tr(
        R"(<p>低温ではこの最後の歩幅も <span class="m"><i>kT</i></span> に比べて小さくなく、打ち切りまで進んだ探索は釣り合いの点から離れたところで止まります。
たとえば Ge、<span class="m"><i>N</i><sub>a</sub> = 10<sup>15</sup> cm<sup>−3</sup></span>、<span class="m">Δ<i>E</i><sub>a</sub> = 10 meV</span> の 20 K では、
正孔濃度が精密解より @SHORTP@ % 小さく、両辺の和が @SHORTB@ % 食い違います。
両辺の差が大きい方の和の 10<sup>−6</sup> を超えたまま止まった点があると、計算後にステータスバーへ
「… 点で電荷の釣り合いが 10^-6 に届いていません」とその数を表示し、濃度のグラフのその温度範囲に赤い色を付けます。
「オプション」メニューの「探索を精密解で仕上げる」を選ぶと、それらの点だけを、下の「測定データへのフィット」で述べる
Brent 法の精密解で求め直します。ほかの点の値と、次の温度の探索の出発点は変わりません。</p>
<p>数 K の低温では、探索の途中で試すフェルミ準位によって、濃度や両辺の比が倍精度の数で表せる範囲 (約 10<sup>308</sup>) を超えることがあります。
そのときは超えた側の電荷が大きいものとして、フェルミ準位をもう一方へ動かして探索を続けます。</p>

)");
    // Both formulas follow from the Boltzmann expressions above them: n times p does not contain
    // the Fermi level, and setting n = p gives Ei. For Si at 300 K, Nv/Nc is about 0.36, which
    // puts Ei about 13 meV below midgap. The menu entries quoted here have to follow the labels in
    // the menu.
    html += tr(R"(<h2>三つの温度領域とグラフの読み方</h2>
<p>横軸は <span class="m">1000/<i>T</i></span> で、右ほど低温です。
多数キャリアは n 型 (<span class="m"><i>N</i><sub>d</sub> &gt; <i>N</i><sub>a</sub></span>) では電子、
p 型 (<span class="m"><i>N</i><sub>a</sub> &gt; <i>N</i><sub>d</sub></span>) では正孔です。</p>
<ul>
<li><b>凍結領域 (低温、グラフの右側)</b>: 不純物の多くがイオン化していません。
多数キャリアの濃度は温度とともに急に増え、フェルミ準位は n 型ではドナー準位の近く、
p 型ではアクセプタ準位の近くにあります。</li>
<li><b>外因性領域 (中温)</b>: ほぼすべての不純物がイオン化し、多数キャリアの濃度はほぼ一定です。
n 型では <span class="m"><i>n</i> ≈ <i>N</i><sub>d</sub> − <i>N</i><sub>a</sub></span>、
p 型では <span class="m"><i>p</i> ≈ <i>N</i><sub>a</sub> − <i>N</i><sub>d</sub></span> です。
フェルミ準位は温度とともにギャップの中央へ近づきます (n 型では下がり、p 型では上がります)。</li>
<li><b>真性領域 (高温、グラフの左側)</b>: 価電子帯から伝導帯へ励起された電子と正孔が不純物によるキャリアを上回り、
<span class="m"><i>n</i> ≈ <i>p</i> ≈ <i>n</i><sub>i</sub></span> となります。フェルミ準位は真性準位 <span class="m"><i>E</i><sub>i</sub></span> に近づきます。</li>
</ul>
<p class="f"><i>n</i><sub>i</sub> = (<i>N</i><sub>c</sub><i>N</i><sub>v</sub>)<sup>1/2</sup> exp[−<i>E</i><sub>g</sub> / (2<i>kT</i>)]
&nbsp;&nbsp;&nbsp; <i>E</i><sub>i</sub> = <i>E</i><sub>g</sub>/2 + (<i>kT</i>/2) ln(<i>N</i><sub>v</sub>/<i>N</i><sub>c</sub>)</p>
<p>「オプション」メニューの「バンド端を表示」でフェルミ準位のグラフに <span class="m"><i>E</i><sub>c</sub></span>、
<span class="m"><i>E</i><sub>v</sub></span>、不純物準位、<span class="m"><i>E</i><sub>i</sub></span> を、「ni・イオン化不純物を表示」で
濃度のグラフに <span class="m"><i>n</i><sub>i</sub></span>、<span class="m"><i>N</i><sub>d</sub><sup>+</sup></span>、<span class="m"><i>N</i><sub>a</sub><sup>−</sup></span> を重ねて表示できます。</p>

)");
    return html;
}

// The sections on the model's limits and the tools around it: degeneracy,
// Fermi-Dirac statistics, the fit, the activation energy.
QString ExplainWindow::LimitsAndFitSectionsHtml() {
    // These sections have to come after ModelSectionsHtml: they refer to the formulas for n and p
    // as standing above, and the search section points down to the fit section here.
    QString html;
    // The limit of 3kT is where the approximation starts to show: at that distance from the band
    // edge the Fermi-Dirac integral is about 1.7 percent below the exponential, and the gap widens
    // quickly closer in.
    html += tr(R"(<h2>縮退とボルツマン近似の限界</h2>
<p>上の <span class="m"><i>n</i></span> と <span class="m"><i>p</i></span> の式はボルツマン統計による近似で、フェルミ準位がバンド端から
<span class="m">3<i>kT</i></span> 以上離れているときにだけ成り立ちます。</p>
<p class="f"><i>E</i><sub>g</sub> − <i>E</i><sub>F</sub> &lt; 3<i>kT</i> または <i>E</i><sub>F</sub> &lt; 3<i>kT</i></p>
<p>となる温度があると、計算後にステータスバーへ「縮退領域 … K」と表示し、
フェルミ準位のグラフのその温度範囲に色を付けます。高濃度にドープした試料でよく起こります。</p>

)");
    // The factor 2/√π makes the integral approach exp(η) far below the band edge, so the same Nc
    // and Nv serve both statistics. At η = 0 it gives about 0.77 where the exponential gives 1.
    html += tr(R"(<h2>フェルミ・ディラック統計 (オプション)</h2>
<p>「オプション」メニューで「統計: フェルミ・ディラック」を選ぶと、<span class="m"><i>n</i></span> と <span class="m"><i>p</i></span> を</p>
<p class="f"><i>n</i> = <i>N</i><sub>c</sub> <i>F</i><sub>1/2</sub>[(<i>E</i><sub>F</sub> − <i>E</i><sub>g</sub>) / <i>kT</i>]
&nbsp;&nbsp;&nbsp; <i>p</i> = <i>N</i><sub>v</sub> <i>F</i><sub>1/2</sub>[−<i>E</i><sub>F</sub> / <i>kT</i>]</p>
<p class="f"><i>F</i><sub>1/2</sub>(η) = (2/√π) ∫<sub>0</sub><sup>∞</sup> √<i>x</i> / [1 + exp(<i>x</i> − η)] d<i>x</i></p>
<p>で計算します (<span class="m">η → −∞</span> で <span class="m"><i>F</i><sub>1/2</sub>(η) → exp(η)</span> となるよう規格化)。
<span class="m"><i>N</i><sub>d</sub><sup>+</sup></span> と <span class="m"><i>N</i><sub>a</sub><sup>−</sup></span> の式、探索の手順・回数の上限・比の判定は同じです。
縮退領域ではフェルミ準位が高く (p 型では低く) 求まり、たとえば Si で <span class="m"><i>N</i><sub>d</sub> = 10<sup>19</sup> cm<sup>−3</sup></span>、
<span class="m">Δ<i>E</i><sub>d</sub> = 45 meV</span> では 300 K で約 1 meV 以上ずれます。低濃度では二つの統計の差は
10<sup>−4</sup> eV にも届きません。このとき保存するテキストと表計算ファイルには、
入力値の後に「統計: フェルミ・ディラック」の 1 行が入ります。</p>
)");
    // Dividing σ by y follows from d(ln y) = dy/y: a point of 1e16 with σ = 5e14 has s = 0.05, so
    // a deviation of 5 percent adds 1 to χ².
    html += tr(R"(<h2>測定データへのフィット</h2>
<p>「解析」メニューの「フィット」で開くパネルは、開いた測定データ (電子濃度 <span class="m"><i>n</i></span> または正孔濃度
<span class="m"><i>p</i></span> の温度依存性) にこのモデルを最小二乗法で合わせます。最小にするのは、測定点ごとの濃度の対数の差の二乗和です。</p>
<p class="f">χ<sup>2</sup> = Σ<sub><i>i</i></sub> [(ln <i>y</i><sub><i>i</i></sub> − ln <i>y</i><sub>model</sub>(<i>T</i><sub><i>i</i></sub>)) / <i>s</i><sub><i>i</i></sub>]<sup>2</sup></p>
<p>対数の差は相対的なずれなので、10<sup>11</sup> cm<sup>−3</sup> の点も 10<sup>16</sup> cm<sup>−3</sup> の点も同じ重みで効きます。
測定データに不確かさ <span class="m">σ<sub><i>i</i></sub></span> があれば <span class="m"><i>s</i><sub><i>i</i></sub> = σ<sub><i>i</i></sub> / <i>y</i><sub><i>i</i></sub></span>
(相対不確かさ) で重みを付け、なければ <span class="m"><i>s</i><sub><i>i</i></sub> = 1</span> とします。
<span class="m"><i>N</i><sub>d</sub></span> と <span class="m"><i>N</i><sub>a</sub></span> は log<sub>10</sub> の値として動かします。
濃度は何桁も変わりうるので、対数で動かすと残差の変わり方がどの桁でもほぼ同じになり、負の濃度にもなりません。
最小化には GSL の信頼領域 Levenberg–Marquardt 法を使います。</p>
<p>標準誤差は、最小点での共分散行列 <span class="m">(<i>J</i><sup>T</sup><i>J</i>)<sup>−1</sup></span> の対角成分から求めます。
不確かさがないときは残差のばらつきを不確かさの代わりとし、<span class="m">(χ<sup>2</sup>/自由度)<sup>1/2</sup></span> 倍します。
相対誤差が 50 % を超えるパラメータと、相関係数の大きさが 0.95 を超える組は「決まりにくい」と警告します。
たとえば補償の小さい試料では、<span class="m"><i>N</i><sub>a</sub></span> は曲線をほとんど動かさず、よく決まりません。</p>
<p>フィットの中のモデルは、実行ボタンの計算で使う上の探索ではなく、フェルミ準位を両側から挟み込んで機械精度まで絞る
Brent 法 (GSL の gsl_root_fsolver_brent) で電荷中性条件を解きます。探索の答えは 10<sup>−4</sup> eV 程度の刻みでしか定まらないため、
パラメータを少し変えても濃度が変わらなかったり急に跳んだりして、<span class="m">χ<sup>2</sup></span> が階段状になります。
階段の上では傾きが 0 か無限大になり、最小二乗法は進む向きを見つけられません。挟み込みの解はパラメータについて滑らかです。
パネルのスライダーで描くモデル曲線も同じ解き方で求めています。</p>

)");
    // A factor T^a adds akT because d(ln T^a)/d(1/T) = -aT. Around 25 K kT is about 2.15 meV, so
    // the ideal slopes for 45 meV are 22.5 + 1.6 = 24.1 meV without compensation and 45 + 3.2 =
    // 48.2 meV with it. Swapping the formulas then gives about 93 or 21 meV, the factor of two the
    // text warns about.
    html += tr(R"(<h2>傾きから活性化エネルギーを読む</h2>
<p>濃度のグラフの上で Shift キーを押しながら横にドラッグすると、その <span class="m">1000/<i>T</i></span> の範囲にある点
(測定点、またはモデルの曲線) の <span class="m">ln <i>n</i></span> を <span class="m">1/<i>T</i></span> に対して最小二乗法で直線に当てはめ、
傾きを活性化エネルギーとして meV で示します。</p>
<p class="f"><i>E</i> = −<i>k</i> · d(ln <i>n</i>) / d(1/<i>T</i>)</p>
<p><span class="m"><i>E</i></span> はそのまま準位の深さではありません。濃度には温度のべきの因子が掛かっていて、
<span class="m"><i>T</i><sup><i>a</i></sup></span> の因子は傾きに <span class="m"><i>akT</i></span> を加えます。
範囲の平均温度 <span class="m"><i>T̄</i></span> でその分を除くと、領域ごとに次のように読めます。</p>
<ul>
<li>補償のない凍結領域、<span class="m"><i>n</i> ∝ <i>T</i><sup>3/4</sup> exp(−Δ<i>E</i><sub>d</sub>/2<i>kT</i>)</span>:
<span class="m">Δ<i>E</i><sub>d</sub> ≈ 2(<i>E</i> − ¾<i>kT̄</i>)</span></li>
<li>補償された凍結領域 (<span class="m"><i>N</i><sub>a</sub></span> が <span class="m"><i>n</i></span> よりずっと大きい)、
<span class="m"><i>n</i> ∝ <i>T</i><sup>3/2</sup> exp(−Δ<i>E</i><sub>d</sub>/<i>kT</i>)</span>:
<span class="m">Δ<i>E</i><sub>d</sub> ≈ <i>E</i> − (3/2)<i>kT̄</i></span></li>
<li>真性領域、<span class="m"><i>n</i><sub>i</sub> ∝ <i>T</i><sup>3/2</sup> exp(−<i>E</i><sub>g</sub>/2<i>kT</i>)</span>:
<span class="m"><i>E</i><sub>g</sub> ≈ 2(<i>E</i> − (3/2)<i>kT̄</i>)</span>。<span class="m"><i>E</i><sub>g</sub></span> は温度とともに小さくなるので、
この読みは 0 K に外挿したギャップに近い値になります。</li>
</ul>
<p>p 型では正孔濃度 <span class="m"><i>p</i></span> と <span class="m">Δ<i>E</i><sub>a</sub></span> が同じ役をします。
モデルの曲線ではプログラムがどの領域かを知っているので、その名前と読みを示します。測定点では領域が分からないので、三つの読みを並べて示します。</p>
<p>このプログラムで計算した例: Si、<span class="m">Δ<i>E</i><sub>d</sub> = 45 meV</span>、<span class="m"><i>N</i><sub>d</sub> = 10<sup>15</sup> cm<sup>−3</sup></span>
の 20〜30 K の傾きは、<span class="m"><i>N</i><sub>a</sub> = 0</span> なら <span class="m"><i>E</i> = @E0@ meV</span>、
<span class="m"><i>N</i><sub>a</sub> = 10<sup>13</sup> cm<sup>−3</sup></span> なら <span class="m"><i>E</i> = @E1@ meV</span> です。
前者を補償のない式で読むと <span class="m">Δ<i>E</i><sub>d</sub> ≈ @R0@ meV</span>、後者を補償された式で読むと
<span class="m">Δ<i>E</i><sub>d</sub> ≈ @R1@ meV</span> で、どちらも 45 meV に近くなります。
ところが補償を知らずに後者を補償のない式で読むと <span class="m">Δ<i>E</i><sub>d</sub> ≈ @W1@ meV</span>、
前者を補償された式で読むと <span class="m">Δ<i>E</i><sub>d</sub> ≈ @W0@ meV</span> となり、答えが 2 倍ほど違ってしまいます。
ドナーのわずか 1 % の補償で傾きが倍になるので、ホール測定のグラフから <span class="m">Δ<i>E</i><sub>d</sub></span> を読むには
補償の程度を知るか、フィットで <span class="m"><i>N</i><sub>a</sub></span> も合わせる必要があります。</p>
)");
    return html;
}

// Joins the sections first and fills in the marks afterwards, so one replacement serves each place
// a mark occurs. The examples are recomputed on each call, which costs several model solves but
// keeps the printed numbers in line with the model.
QString ExplainWindow::PageHtml() {
    // The page: the style sheet, then one translatable text per section.
    QString html = QStringLiteral(R"(<html><head><style>
body { font-size: 14px; }
h2 { font-size: 18px; margin-top: 14px; }
.f { margin-left: 24px; font-family: "@FAMILY@", serif; font-size: 16px; }
.m { font-family: "@FAMILY@", serif; }
</style></head><body>
)");
    html += ModelSectionsHtml();
    html += LimitsAndFitSectionsHtml();
    html += LimitSizesHtml();
    // The replacement further down searches for exactly this closing text, so the two literals
    // must agree.
    html += QStringLiteral("</body></html>");
    // Seeded with 1, the pass counter reaches the cap at pass kPassCap - 1,
    // which moves the level but compares no more; the last step it moved by
    // was set by the pass before, Eg / (2 (kPassCap - 1)).
    const int passes = int(duva::kPassCap) - 1;
    // The transport section is inserted ahead of the closing tags. This has to happen before
    // @FAMILY@ is replaced, because that section uses the mark too. QString::replace acts on each
    // match, so no section may contain the closing tags itself.
    html.replace(QStringLiteral("</body></html>"),
                 TransportExplanationHtml() + QStringLiteral("</body></html>"));
    html.replace(QStringLiteral("@FAMILY@"), FormulaFamily());
    html.replace(QStringLiteral("@PASSES@"), QString::number(passes));
    // The step set after comparison i is Eg / (2(i + 1)). With a cap of 101, for example, there
    // would be 100 moves, the last by the step from comparison 99, which is Eg/200, twice the
    // number of moves.
    html.replace(QStringLiteral("@LASTDIV@"), QString::number(2 * passes));
    // The walk that stops short, as the model gives it.
    const ShortWalk shortWalk = ShortWalkExample();
    html.replace(QStringLiteral("@SHORTP@"), QString::number(100 * shortWalk.holesLow, 'f', 1));
    // The balance may carry a sign, while the sentence speaks of the size of the mismatch, hence
    // the absolute value. It is rounded to whole percents.
    html.replace(QStringLiteral("@SHORTB@"),
                 QString::number(100 * std::fabs(shortWalk.balance), 'f', 0));
    // What the donor factor does to freeze-out n, as the model gives it.
    const DonorFactorRatios factors = DonorFactorExample();
    // Two decimals let the reader see how close the ratios come to the limits 2 and 4 named in the
    // same paragraph.
    html.replace(QStringLiteral("@GDU@"), QString::number(factors.uncompensated, 'f', 2));
    html.replace(QStringLiteral("@GDC@"), QString::number(factors.compensated, 'f', 2));
    // The worked example of the slope, as the model gives it.
    const WorkedSlopes slopes = WorkedSlopeExample();
    // Energies are held in eV, so 0.0241 becomes "24.1". QString::number writes a decimal point
    // whatever the locale, matching the numbers typed into the text.
    auto mev = [](double ev) { return QString::number(ev / duva::kMilli, 'f', 1); };
    // In these six marks the digit names the sample, 0 without compensation and 1 with it. The
    // letter names the reading: E is the raw slope, R the formula that suits the sample, W the
    // other one.
    html.replace(QStringLiteral("@E0@"), mev(slopes.uncompensated.energy));
    html.replace(QStringLiteral("@E1@"), mev(slopes.compensated.energy));
    html.replace(QStringLiteral("@R0@"), mev(slopes.uncompensated.uncompensatedDonor));
    html.replace(QStringLiteral("@R1@"), mev(slopes.compensated.compensatedDonor));
    // The crossing is intended: W0 reads the uncompensated sample by the compensated formula, and
    // W1 does the reverse. Making the names match would destroy the example of a wrong reading.
    html.replace(QStringLiteral("@W0@"), mev(slopes.uncompensated.compensatedDonor));
    html.replace(QStringLiteral("@W1@"), mev(slopes.compensated.uncompensatedDonor));
    return html;
}
