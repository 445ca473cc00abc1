// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/explain_limits.h"

#include "model/activation_energy.h"
#include "model/carrier_model.h"
#include "model/exact_neutrality.h"
#include "model/presets.h"
#include "model/teaching_aids.h"

#include <QCoreApplication>

#include <vector>

namespace {

// The accepted n_i at 300 K (Sze and Ng, Physics of Semiconductor Devices,
// 3rd ed. (2007), Appendix G), cm^-3: Si, Ge, GaAs.
constexpr double kAcceptedIntrinsic[3] = {9.65e9, 2.0e13, 2.1e6};

// The initialiser is positional, so its order must follow the fields of MaterialParameters.
// Presets hold alpha in multiples of kAlphaUnit, so it alone is scaled here.
duva::MaterialParameters PresetMaterial(const duva::MaterialPreset& p) {
    return {p.gapAtZero,  p.alpha * duva::kAlphaUnit, p.beta, p.electronMass, p.holeMass,
            p.valleyCount};
}

QString Density(double v) {
    return QString::number(v, 'g', 3);
}

} // namespace

// Works from the presets alone, with no input from the user's fields; LimitSizesHtml runs it each
// time it builds the section.
LimitSizes ComputeLimitSizes() {
    LimitSizes sizes;
    const duva::MaterialPreset* presets = duva::MaterialPresets();
    // presetIntrinsic has three elements, so kMaterialPresetCount must not exceed 3. The order Si,
    // Ge, GaAs pairs each result with its entry in kAcceptedIntrinsic.
    for (int i = 0; i < duva::kMaterialPresetCount; ++i)
        sizes.presetIntrinsic[i] =
            duva::IntrinsicDensity(duva::EvaluateBandState(300, PresetMaterial(presets[i])));

    const duva::MaterialParameters si = PresetMaterial(presets[0]);
    // Donors 45 meV deep at 1e19 cm^-3 and no acceptors. The page states both numbers in fixed
    // text, so they have to change together.
    const duva::DopingParameters heavy{45 * duva::kMilli, 1e19, 0, 0};
    const duva::ExactPoint point =
        duva::SolveNeutralityExact(duva::Statistics::FermiDirac, 300, si, heavy);
    // The charges are evaluated at the Fermi level just solved and with the same statistics; with
    // others that level would no longer be the neutral one.
    const duva::ChargeDensities charges = duva::EvaluateChargesWith(
        duva::Statistics::FermiDirac, point.fermiLevel, point.band, heavy);
    // With 6e18 of the 1e19 donors ionised this would be 0.4, which the page prints as 40 %.
    sizes.neutralDonors = 1 - charges.ionisedDonors / heavy.donorDensity;

    const duva::MaterialParameters ge = PresetMaterial(presets[1]);
    std::vector<double> temperatures, densities;
    // Gives 61 temperatures; the integer counter reaches 700 exactly. The page names the range 400
    // to 700 K in fixed text.
    for (int t = 400; t <= 700; t += 5) {
        temperatures.push_back(t);
        densities.push_back(duva::IntrinsicDensity(duva::EvaluateBandState(t, ge)));
    }
    sizes.slopeGap = duva::ReadActivation(temperatures, densities).intrinsicGap;
    sizes.gapAtZero = ge.gapAtZero;
    return sizes;
}

QString LimitSizesHtml() {
    const LimitSizes s = ComputeLimitSizes();
    // One arg call with all six strings substitutes them in a single pass, so no inserted text is
    // searched for placeholders. A ratio of 0.5 here would mean 0.25 for n_i squared.
    QString html = QCoreApplication::translate("ExplainWindow", R"(<h2>モデルの限界の大きさ</h2>
<p><b>真性キャリア濃度.</b> 材料の既定値で計算した 300 K の <span class="m"><i>n</i><sub>i</sub></span> は、
Si %1、Ge %2、GaAs %3 cm<sup>−3</sup> です。広く使われる値 (Sze と Ng, 第 3 版, 2007) は
Si 9.65×10<sup>9</sup>、Ge 2.0×10<sup>13</sup>、GaAs 2.1×10<sup>6</sup> cm<sup>−3</sup> で、モデルはその
%4 倍、%5 倍、%6 倍です (<span class="m"><i>n</i><sub>i</sub><sup>2</sup></span> では 2 乗の比)。
<span class="m"><i>n</i><sub>i</sub></span> が小さいと、真性領域に入る温度、少数キャリアの濃度、ホール係数の符号が変わる温度が
実際の試料より高く (少数キャリアは少なく) なります。「ヘルプ」→「測定値との比較」で Morin と Maita の測定と並べて見られます。</p>
)")
                       .arg(Density(s.presetIntrinsic[0]), Density(s.presetIntrinsic[1]),
                            Density(s.presetIntrinsic[2]),
                            QString::number(s.presetIntrinsic[0] / kAcceptedIntrinsic[0], 'f', 2),
                            QString::number(s.presetIntrinsic[1] / kAcceptedIntrinsic[1], 'f', 2),
                            QString::number(s.presetIntrinsic[2] / kAcceptedIntrinsic[2], 'f', 2));
    // arg works on this paragraph before it is appended, so its numbering starts again at %1. The
    // separate percent sign after it has no digit behind it and stays as text.
    html +=
        QCoreApplication::translate(
            "ExplainWindow",
            R"(<p><b>高濃度のドープ.</b> モデルのドナー準位は濃度によらず一つの深さにあります。Si、
<span class="m"><i>N</i><sub>d</sub> = 10<sup>19</sup> cm<sup>−3</sup></span>、<span class="m">Δ<i>E</i><sub>d</sub> = 45 meV</span> では、
フェルミ・ディラック統計でも 300 K でドナーの %1 % が中性のまま残ります。実際の Si:P は
約 3.7×10<sup>18</sup> cm<sup>−3</sup> を超えると金属的になり (モット転移; Rosenbaum ほか, 1980)、ドナーはすべてイオン化しています。
不純物の準位が重なって帯をつくり、イオン化エネルギーが濃度とともに小さくなり
(Pearson と Bardeen の形 <span class="m">Δ<i>E</i>(<i>N</i>) = Δ<i>E</i><sub>0</sub> − α<i>N</i><sup>1/3</sup></span>)、
バンドギャップも狭くなるためです。フェルミ・ディラック統計はキャリアの数え方を直すだけで、この二つは直しません。
10<sup>18</sup> cm<sup>−3</sup> を超えるドープでは、モデルの凍結は実際より強く出ます。</p>
)")
            .arg(QString::number(100 * s.neutralDonors, 'f', 0));
    // Both energies are held in eV and shown in meV: 0.7437 becomes 743.7.
    html +=
        QCoreApplication::translate(
            "ExplainWindow",
            R"(<p><b>真性領域の傾き.</b> 真性領域の傾きから読む <span class="m"><i>E</i><sub>g</sub></span> は、
<span class="m"><i>E</i><sub>g</sub>(<i>T</i>)</span> をその温度範囲の直線として 0 K まで延ばした値に近く、<span class="m"><i>E</i><sub>g</sub>(0)</span> ではありません。
Ge の既定値のモデルの <span class="m"><i>n</i><sub>i</sub></span> を 400〜700 K で読むと %1 meV で、モデルの
<span class="m"><i>E</i><sub>g</sub>(0)</span> = %2 meV より大きくなります。</p>
<p><b>移動度の単位.</b> Conwell–Weisskopf の式に SI の値を入れると <span class="m">μ<sub>I</sub></span> は m<sup>2</sup>/(V·s) で出ます。
このプログラムはそれを 10<sup>4</sup> 倍して cm<sup>2</sup>/(V·s) で示します。</p>
)")
            .arg(QString::number(s.slopeGap / duva::kMilli, 'f', 1),
                 QString::number(s.gapAtZero / duva::kMilli, 'f', 1));
    return html;
}
