// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/explain_transport.h"

#include "auxwindows/explain_window.h"
#include "model/transport.h"
#include "model/transport_fit.h"

#include <QCoreApplication>

namespace {

// Masetti's mobility: the formula, the paper's coefficients, how it is
// carried to other temperatures, its size against Conwell-Weisskopf and
// its limits.
const char* const kMasettiSection = QT_TRANSLATE_NOOP("ExplainWindow", R"(
<h3>Masetti の移動度 (「モデル」ページ、Si のみ)</h3>
<p>「モデル」ページで移動度を Masetti にすると、Conwell–Weisskopf の式とマティーセンの規則の代わりに、
Masetti, Severi, Solmi が 300 K の Si の移動度をドーパント密度 <span class="m"><i>N</i> = <i>N</i><sub>d</sub> + <i>N</i><sub>a</sub></span> に合わせた式を使います。</p>
<p class="f"><span class="m">μ</span>(<i>N</i>, <i>T</i>) = <span class="m">μ</span><sub>min1</sub> exp(−<i>P</i><sub>c</sub>/<i>N</i>)
+ (<span class="m">μ<sub>L</sub></span>(<i>T</i>) − <span class="m">μ</span><sub>min2</sub>) / [1 + (<i>N</i>/<i>C</i><sub>r</sub>)<sup>α</sup>]
− <span class="m">μ</span><sub>1</sub> / [1 + (<i>C</i><sub>s</sub>/<i>N</i>)<sup>β</sup>]</p>
<p>係数は論文の値で、電子はリン (「As」を選ぶとヒ素)、正孔はホウ素のものです (<span class="m">μ</span> は cm<sup>2</sup>/(V·s)、密度は cm<sup>−3</sup>):
P: <span class="m">μ</span><sub>min1</sub> = <span class="m">μ</span><sub>min2</sub> = 68.5、<span class="m">μ</span><sub>1</sub> = 56.1、<span class="m">μ</span><sub>max</sub> = 1414、<span class="m"><i>P</i></span><sub>c</sub> = 0、<span class="m"><i>C</i></span><sub>r</sub> = 9.20×10<sup>16</sup>、<span class="m"><i>C</i></span><sub>s</sub> = 3.41×10<sup>20</sup>、<span class="m">α</span> = 0.711、<span class="m">β</span> = 1.98;
As: 52.2、52.2、43.4、1417、0、9.68×10<sup>16</sup>、3.43×10<sup>20</sup>、0.680、2.0;
B: 44.9、0、29.0、470.5、9.23×10<sup>16</sup>、2.23×10<sup>17</sup>、6.10×10<sup>20</sup>、0.719、2.0。</p>
<p>論文の <span class="m">μ</span><sub>max</sub> の代わりに「移動度」ページの格子散乱移動度
<span class="m">μ<sub>L</sub>(<i>T</i>) = μ<sub>L300</sub> (<i>T</i>/300 K)<sup>−<i>a</i></sup></span> を入れます。
デバイスシミュレータが Masetti の式をほかの温度に使うときと同じ形です。Masetti の式は格子散乱も含めた移動度全体を合わせたものなので、
これを不純物散乱の部分としてマティーセンの規則で <span class="m">μ<sub>L</sub></span> と組み合わせると、格子散乱を二度数えることになります
(低濃度で <span class="m">μ<sub>L</sub></span>/2)。300 K で <span class="m">μ<sub>L300</sub></span> を論文の <span class="m">μ</span><sub>max</sub> (1414, 470.5) にすると論文の値そのものになり、
既定の 1350, 450 では低濃度の端が 4.5 % 小さくなります。</p>
<p>このプログラムで Si の既定値の 300 K の電子の移動度を比べると、Conwell–Weisskopf は Masetti の
10<sup>16</sup> cm<sup>−3</sup> で @MCW16@ 倍、10<sup>17</sup> で @MCW17@ 倍、10<sup>18</sup> で @MCW18@ 倍です。</p>
<p><b>限界.</b> <span class="m">μ</span><sub>min</sub> などの係数は温度によらないので、不純物散乱が強くなる低温 (約 200 K 以下) では
移動度が大きめに出ます。<span class="m"><i>N</i></span> はイオン化していないドーパントも数えます (論文の横軸と同じ)。Ge と GaAs には使えません。
出典: G. Masetti, M. Severi, S. Solmi, IEEE Trans. Electron Devices <b>30</b>, 764 (1983)。</p>
)");

// Separate Hall factors: the formula and what they do to the reversal.
const char* const kHallFactorsSection = QT_TRANSLATE_NOOP("ExplainWindow", R"(
<h3>電子と正孔のホール因子 (「移動度」ページ)</h3>
<p>「移動度」ページのホール因子の正孔の欄に <span class="m"><i>r</i><sub>Hp</sub></span> を入れると、<span class="m"><i>r</i><sub>H</sub></span> の欄は電子の
<span class="m"><i>r</i><sub>Hn</sub></span> になり、</p>
<p class="f"><i>R</i><sub>H</sub> = (<i>p</i> <i>r</i><sub>Hp</sub> <span class="m">μ<sub>p</sub><sup>2</sup></span> − <i>n</i> <i>r</i><sub>Hn</sub> <span class="m">μ<sub>n</sub><sup>2</sup></span>) / (<i>q</i>(<i>n</i><span class="m">μ<sub>n</sub></span> + <i>p</i><span class="m">μ<sub>p</sub></span>)<sup>2</sup>)</p>
<p>で計算します。空欄なら一つの <span class="m"><i>r</i><sub>H</sub></span> を両方に使います (元の式)。一つの <span class="m"><i>r</i><sub>H</sub></span> では
ホール係数の符号が変わる温度は <span class="m"><i>r</i><sub>H</sub></span> によりませんが、二つが違うと
<span class="m"><i>p</i> <i>r</i><sub>Hp</sub> <span class="m">μ<sub>p</sub><sup>2</sup></span> = <i>n</i> <i>r</i><sub>Hn</sub> <span class="m">μ<sub>n</sub><sup>2</sup></span></span> の温度に動きます。
Ge の既定値、<span class="m"><i>N</i><sub>a</sub> = 8.6×10<sup>14</sup> cm<sup>−3</sup></span>、<span class="m">Δ<i>E</i><sub>a</sub> = 11 meV</span> で計算すると、
<span class="m"><i>r</i><sub>Hp</sub> = <i>r</i><sub>Hn</sub></span> で @REV0@ K、<span class="m"><i>r</i><sub>Hp</sub></span> を 10 % 大きくすると @REV1@ K、10 % 小さくすると @REV2@ K です。
ホール因子は散乱の機構とバンドの形で決まり、球形のバンドの非縮退な電子では音響フォノン散乱で <span class="m">3π/8 ≈ 1.18</span>、
イオン化不純物散乱で <span class="m">315π/512 ≈ 1.93</span> です (K. Seeger, Semiconductor Physics)。縮退した価電子帯の正孔では 1 より小さくなることもあります。</p>
)");

// The reversal of the p-Ge example with hole factor `holeFactor` (r_Hn = 1).
double ExampleReversal(double holeFactor) {
    // Bisects on the sign of the Hall coefficient. The sample is fixed here and holeFactor is the
    // one thing that varies between calls, so differences between results come from it alone.
    duva::RunParameters run;
    // Ge: gap at 0 K in eV, alpha in eV/K, beta in K, the two masses and the valley count. The
    // page calls these the Ge defaults, but they are literals, so a change to the preset does not
    // reach this example.
    run.material = {0.7437, 4.774e-4, 235, 0.22, 0.34, 4};
    // No donors, and acceptors 11 meV deep at 8.6e14 cm^-3. The Hall factor section quotes this
    // depth and density as fixed text, so both places must change together.
    run.doping = {0.01, 0, 0.011, 8.6e14};
    // Index 2 is Ge. The result is dereferenced directly, so defaults must exist for that index.
    duva::TransportParameters t = *duva::TransportDefaults(2);
    // Set even when it is 1: by the formula on the page, equal factors multiply both carrier terms
    // alike and leave the reversal where a single factor would.
    t.holeHallFactor = holeFactor;
    // The search needs a positive coefficient at 250 K and a negative one at 500 K, with one
    // reversal between. Were the sign the same throughout, it would close in on one of the ends.
    double low = 250, high = 500;
    // Forty halvings shrink the 250 K interval to about 2e-10 K, far below the 0.1 K shown on the
    // page. The fixed count ends the loop whatever signs the model returns.
    for (int i = 0; i < 40; ++i) {
        // A positive coefficient at the middle puts the reversal above it, so low moves up;
        // otherwise high moves down. The first middle is 375 K: if positive there, the next is
        // 437.5 K, if not, 312.5 K. The conditional expression below yields the variable itself,
        // so the assignment goes to low or high.
        const double middle = (low + high) / 2;
        (duva::ModelTransport(run, t, middle).hallCoefficient > 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

// Supplies the numbers for the tokens in the two newer sections: mobility ratios for the Masetti
// text, reversal temperatures for the Hall factor text. Nothing is stored between calls; each one
// repeats 120 ModelTransport evaluations in ExampleReversal besides six of EvaluateTransport.
TransportChoiceSizes TransportChoiceExample() {
    TransportChoiceSizes sizes;
    const duva::TransportParameters conwell = *duva::TransportDefaults(1);
    // A copy of the same silicon defaults, so the two sets differ in the mobility model and
    // nothing else.
    duva::TransportParameters masetti = conwell;
    masetti.mobility = duva::MobilityModel::MasettiPhosphorus;
    // The positions match the tokens: 0 fills @MCW16@, 1 @MCW17@ and 2 @MCW18@. The text around
    // them names the densities, so a change here needs new wording there.
    const double densities[3] = {1e16, 1e17, 1e18};
    for (int i = 0; i < 3; ++i) {
        const double n = densities[i];
        // Temperature and densities are the same in numerator and denominator, so the quotient
        // shows the effect of the mobility formula alone. Above 1, Conwell-Weisskopf gives the
        // higher mobility: 900 over 750 would be 1.2.
        sizes.conwellOverMasetti[i] =
            duva::EvaluateTransport(300, n, 1, n, 0, n, conwell).electronMobility /
            duva::EvaluateTransport(300, n, 1, n, 0, n, masetti).electronMobility;
    }
    // Equal factors first, then the hole factor 10 % up and 10 % down, in the order of @REV0@ to
    // @REV2@. The reversal lies where p r_Hp mu_p^2 equals n r_Hn mu_n^2; a factor of 1.1
    // therefore needs relatively more electrons, which this p-type sample reaches at a higher
    // temperature, and 0.9 needs fewer, at a lower one.
    const double factors[3] = {1, 1.1, 0.9};
    for (int i = 0; i < 3; ++i)
        sizes.reversal[i] = ExampleReversal(factors[i]);
    return sizes;
}

// The newer sections refer to the Conwell-Weisskopf formula and Matthiessen's rule, which the
// older text introduces, so that comes first. If they are empty, the older text is the whole
// result.
QString TransportExplanationHtml() {
    return OriginalTransportHtml() + TransportChoicesHtml();
}

// Takes the sections with their tokens still in place and fills in numbers computed on the spot,
// so these figures follow the model instead of being typed into the text.
QString TransportChoicesHtml() {
    // QT_TRANSLATE_NOOP only marks the constants for extraction, so NewerSection receives the
    // source text. Joining both results first lets one round of replacements cover them.
    QString html = ExplainWindow::NewerSection(kMasettiSection) +
                   ExplainWindow::NewerSection(kHallFactorsSection);
    // With both sections empty there are no tokens to fill, and the costly example is skipped.
    if (html.isEmpty())
        return html;
    const TransportChoiceSizes s = TransportChoiceExample();
    // replace finds a token wherever a translation has moved it and does nothing if it is absent.
    // Translations must keep the tokens letter for letter, or they would appear on the page as
    // they are.
    html.replace(QStringLiteral("@MCW16@"), QString::number(s.conwellOverMasetti[0], 'f', 2));
    html.replace(QStringLiteral("@MCW17@"), QString::number(s.conwellOverMasetti[1], 'f', 2));
    html.replace(QStringLiteral("@MCW18@"), QString::number(s.conwellOverMasetti[2], 'f', 2));
    // arg turns i = 1 into @REV1@, which receives the reversal for the factor 1.1.
    for (int i = 0; i < 3; ++i)
        html.replace(QStringLiteral("@REV%1@").arg(i), QString::number(s.reversal[i], 'f', 1));
    return html;
}

// Fixed text throughout: it has no tokens, so the constants, default values and fit ranges quoted
// in it must be edited by hand when the model's change. It consists of two separately translated
// messages. Qt looks each up by context and source text and falls back to the source when it finds
// nothing, so one may be translated and the other not, and even a small edit to the Japanese text
// detaches an existing translation until that is updated.
QString OriginalTransportHtml() {
    // Translatable texts, in the explanation window's context.
    return QCoreApplication::translate("ExplainWindow", R"(
<h2>移動度・抵抗率・ホール係数 (「移動度」ページ)</h2>
<p>「移動度」ページの「輸送特性を計算する」をチェックすると、求めた <span class="m"><i>n</i></span>、<span class="m"><i>p</i></span>
と各温度のイオン化不純物密度 <span class="m"><i>N</i><sub>I</sub> = <i>N</i><sub>d</sub><sup>+</sup> + <i>N</i><sub>a</sub><sup>−</sup></span>
から、電子と正孔それぞれの移動度を次の二つの散乱のマティーセンの規則で求めます。</p>
<p class="f">1/<span class="m">μ</span> = 1/<span class="m">μ<sub>L</sub></span> + 1/<span class="m">μ<sub>I</sub></span></p>
<p>格子散乱 (音響フォノン散乱などをまとめたべき乗則):</p>
<p class="f"><span class="m">μ<sub>L</sub></span>(<i>T</i>) = <span class="m">μ<sub>L300</sub></span> · (<i>T</i> / 300 K)<sup>−<i>a</i></sup></p>
<p>イオン化不純物散乱 (Conwell–Weisskopf の式、SI 単位):</p>
<p class="f"><span class="m">μ<sub>I</sub></span> = 64 √<span class="m">π</span> <span class="m">ε<sup>2</sup></span> (2<i>kT</i>)<sup>3/2</sup> / (<i>N</i><sub>I</sub> <i>q</i><sup>3</sup> √<i>m</i><sub>c</sub>)
· 1 / ln[1 + (12<span class="m">π</span> <span class="m">ε</span> <i>kT</i> / (<i>q</i><sup>2</sup> <i>N</i><sub>I</sub><sup>1/3</sup>))<sup>2</sup>]</p>
<p><span class="m">ε</span> = <span class="m">ε<sub>r</sub></span><span class="m">ε<sub>0</sub></span>、<span class="m"><i>m</i><sub>c</sub></span> は伝導有効質量です。<span class="m"><i>N</i><sub>I</sub> = 0</span> のときは不純物散乱の項を入れません
(<span class="m">μ</span> = <span class="m">μ<sub>L</sub></span>)。定数は CODATA 2018 の値 <span class="m"><i>q</i> = 1.602176634×10<sup>−19</sup> C</span>、
<span class="m"><i>k</i> = 1.380649×10<sup>−23</sup> J/K</span>、<span class="m"><span class="m">ε<sub>0</sub></span> = 8.8541878128×10<sup>−12</sup> F/m</span>、
<span class="m"><i>m</i><sub>0</sub> = 9.1093837015×10<sup>−31</sup> kg</span> です (キャリア濃度の計算に使う
<span class="m"><i>k</i> = 8.617×10<sup>−5</sup> eV/K</span> とは別に、ここでは SI の値を使います)。</p>
<p class="f"><span class="m">σ</span> = <i>q</i>(<i>n</i><span class="m">μ<sub>n</sub></span> + <i>p</i><span class="m">μ<sub>p</sub></span>) &nbsp;&nbsp; <span class="m">ρ</span> = 1/<span class="m">σ</span></p>
<p class="f"><i>R</i><sub>H</sub> = <i>r</i><sub>H</sub> (<i>p</i><span class="m">μ<sub>p</sub><sup>2</sup></span> − <i>n</i><span class="m">μ<sub>n</sub><sup>2</sup></span>) / (<i>q</i>(<i>n</i><span class="m">μ<sub>n</sub></span> + <i>p</i><span class="m">μ<sub>p</sub></span>)<sup>2</sup>)
&nbsp;&nbsp; ホール移動度 <span class="m">μ<sub>H</sub></span> = |<i>R</i><sub>H</sub>|<span class="m">σ</span></p>
<p>単位は <span class="m">μ</span> が cm<sup>2</sup>/(V·s)、<span class="m">σ</span> が S/cm、<span class="m">ρ</span> が <span class="m">Ω</span>·cm、<span class="m"><i>R</i><sub>H</sub></span> が cm<sup>3</sup>/C です。
ホール因子 <span class="m"><i>r</i><sub>H</sub></span> は既定で 1 です (散乱の機構により 1〜2 程度の値をとります)。</p>
<p>p 型の試料では低温で <span class="m"><i>R</i><sub>H</sub> &gt; 0</span> ですが、高温で真性領域に入り
<span class="m"><i>n</i><span class="m">μ<sub>n</sub><sup>2</sup></span></span> が <span class="m"><i>p</i><span class="m">μ<sub>p</sub><sup>2</sup></span></span> を超えると符号が負に変わります。
「伝導」ページでは <span class="m">|<i>R</i><sub>H</sub>|</span> を正の部分 (赤の実線) と負の部分 (青の破線) に分けて描くので、
符号の変わる温度が見えます。</p>
<p><b>既定値とその出典.</b> 比誘電率 <span class="m">ε<sub>r</sub></span>、伝導有効質量 <span class="m"><i>m</i><sub>c</sub></span>、300 K の移動度
<span class="m">μ<sub>L300</sub></span> は S. O. Kasap, “Principles of Electronic Materials and Devices”, 2nd ed. (McGraw-Hill, 2002), Table 5.1 の値です:
Si <span class="m">ε<sub>r</sub></span> = 11.9、<span class="m"><i>m</i><sub>c</sub>/<i>m</i><sub>0</sub></span> = 0.26 (電子), 0.38 (正孔)、<span class="m">μ</span> = 1350, 450;
Ge 16、0.12, 0.23、3900, 1900; GaAs 13.1、0.067, 0.40、8500, 400 (cm<sup>2</sup>/(V·s))。
この表の 300 K の移動度は低濃度試料の値で、ここでは格子散乱だけの値として使っています。
Ge の温度指数 <span class="m"><i>a</i></span> = 1.66 (電子, 77〜300 K)、2.33 (正孔, 100〜300 K) は Ioffe 研究所の NSM Archive (Ge, Mobility and Hall effect) によります。
Si の 2.4 (電子), 2.2 (正孔) と GaAs の 1.0, 2.1 は教科書によくある程度の値で、出典で確かめていません。
どの値も「移動度」ページで変えられます。</p>
<p><b>このモデルの限界.</b> Conwell–Weisskopf の式は遮蔽を粗く扱うため、<span class="m"><i>N</i><sub>I</sub></span> が
10<sup>17</sup> cm<sup>−3</sup> 程度を超えると移動度を大きめに見積もり、低温では対数の中が 1 に近づいて
<span class="m">μ<sub>I</sub></span> が <span class="m"><i>T</i><sup>−1/2</sup></span> のように増えるなど現実から離れます。中性不純物散乱、
キャリア間の散乱、光学フォノン散乱、谷間散乱は入れていません。<span class="m">μ<sub>L</sub></span> のべき乗則は指数を確かめた温度範囲
(Ge では上記) の外では目安にすぎません。キャリアがない (<span class="m">σ</span> = 0) 温度では <span class="m">ρ</span> は無限大、<span class="m"><i>R</i><sub>H</sub></span> は求まりません。</p>
<p>「ファイル」メニューの「曲線をCSVで書き出す...」は、この計算の曲線 (輸送特性を計算したときはその列も) を
一括計算ツール duvadovudiva-sweep の <span class="m">--columns aids,transport</span> と同じ列で書き出します。</p>
)") + QCoreApplication::translate("ExplainWindow", R"(
<h3>ホール係数のフィット (符号反転をまたいで)</h3>
<p>輸送特性を計算しているとき、フィットパネルは測定したホール係数を符号のまま二種キャリアの
<span class="m"><i>R</i><sub>H</sub></span> に合わせます。符号の変わる温度をまたぐ測定 (p 型の試料を真性領域まで温めたもの) も、
すべての点を一度に合わせます。<span class="m">ln|<span class="m"><i>R</i></span><sub>H</sub>|</span> は符号反転の点で値をもたないので、
残差は 0 をまたいでも定義される次の形にしています。</p>
<p class="f"><span class="m"><i>r</i></span><sub>i</sub> = asinh(<span class="m"><i>R</i></span><sub>i</sub> / <span class="m"><i>s</i></span>) − asinh(<span class="m"><i>R</i></span><sub>H,モデル</sub>(<span class="m"><i>T</i></span><sub>i</sub>) / <span class="m"><i>s</i></span>)</p>
<p><span class="m"><i>s</i></span> は測定点の <span class="m">|<span class="m"><i>R</i></span><sub>H</sub>|</span> の中央値の 1/10 です。<span class="m">|<span class="m"><i>R</i></span>| ≫ <span class="m"><i>s</i></span></span> では
これは ln(<span class="m"><i>R</i></span><sub>i</sub>/<span class="m"><i>R</i></span><sub>H,モデル</sub>)、つまりほかのフィットと同じ相対的な残差になり、符号反転の近くでは
(<span class="m"><i>R</i></span><sub>i</sub> − <span class="m"><i>R</i></span><sub>H,モデル</sub>)/<span class="m"><i>s</i></span>、データの大きさを単位とする絶対的な残差になります。
符号反転のすぐそばの点もその隣の点と同じ重みで数え、符号の違うモデルは大きく外れた点として扱われます。
すべての点に不確かさ <span class="m">σ<sub>R</sub></span> があるときは、代わりに (<span class="m"><i>R</i></span><sub>i</sub> − <span class="m"><i>R</i></span><sub>H,モデル</sub>)/<span class="m">σ<sub>R</sub></span> を使います。</p>
<p>結果には符号反転の温度を二つ示します: モデルの値 (<span class="m"><i>R</i><sub>H</sub>(<span class="m"><i>T</i></span>) = 0</span> の根を格子で挟んで Brent 法で求めたもの) と、
測定値の値 (温度順に並べて符号の変わる二点の間を直線で補間したもの) です。
輸送特性を計算していないときは、一種類のキャリアのモデルでは符号反転を表せないので、両方の符号をもつ測定値はフィットせず、
輸送特性をオンにするか尋ねます。</p>
<p>どのフィットでも、パラメータは物理的な範囲の中で動かします: 密度 10<sup>6</sup>〜10<sup>22</sup> cm<sup>−3</sup> (対数で)、
準位 0〜<span class="m"><i>E</i></span><sub>g</sub>(0)、有効質量 0.01〜10、<span class="m"><i>E</i></span><sub>g</sub>(0) 0.05〜5 eV。値が範囲の端で止まったとき、
<span class="m">χ<sup>2</sup></span> が初期値より大きいとき、最小値でないところで止まったときは「収束しました」とは言わず、
どのパラメータがなぜそうなったかを示します。</p>
)");
}
