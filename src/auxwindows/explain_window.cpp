#include "auxwindows/explain_window.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

ExplainWindow::ExplainWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ExplainWindow"));
    setWindowTitle(QStringLiteral("解説 - duvadovudiva"));
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("ExplainText"));
    browser_->setOpenLinks(false);
    // Arrow keys, Page Up/Down and Ctrl+Home/End scroll the page.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    browser_->setHtml(PageHtml());
    layout->addWidget(browser_);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("ExplainClose"));
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    setFocusProxy(browser_);
}

QString ExplainWindow::PageHtml() {
    return QStringLiteral(R"(<html><head><style>
body { font-size: 14px; }
h2 { font-size: 18px; margin-top: 14px; }
.f { margin-left: 24px; font-family: serif; font-size: 16px; }
</style></head><body>
<h1 style="font-size:20px">キャリア密度の温度依存性 ― 計算のしくみ</h1>
<p>このプログラムは、ドナーとアクセプタを含む半導体について、温度 <i>T</i> ごとに
電荷中性条件を満たすフェルミ準位 <i>E</i><sub>F</sub> を探し、電子密度 <i>n</i> と
正孔密度 <i>p</i> を求めます。エネルギーはすべて価電子帯の上端
<i>E</i><sub>v</sub> = 0 から測った値 (eV)、密度は cm<sup>−3</sup> です。
<i>k</i> = 8.617×10<sup>−5</sup> eV/K はボルツマン定数です。</p>

<h2>有効状態密度とバンドギャップ</h2>
<p class="f"><i>N</i><sub>c</sub> = 4.83×10<sup>15</sup> · <i>M</i><sub>c</sub> ·
(<i>m</i><sub>e</sub>/<i>m</i><sub>0</sub> · <i>T</i>)<sup>3/2</sup></p>
<p class="f"><i>N</i><sub>v</sub> = 4.83×10<sup>15</sup> ·
(<i>m</i><sub>h</sub>/<i>m</i><sub>0</sub> · <i>T</i>)<sup>3/2</sup></p>
<p><i>M</i><sub>c</sub> は伝導帯の等価な谷の数です。バンドギャップは Varshni の式で温度とともに小さくなります。</p>
<p class="f"><i>E</i><sub>g</sub>(<i>T</i>) = <i>E</i><sub>g</sub>(0) − α<i>T</i><sup>2</sup> / (<i>T</i> + β)</p>
<p>伝導帯の下端は <i>E</i><sub>c</sub> = <i>E</i><sub>g</sub>、ドナー準位は
<i>E</i><sub>c</sub> − Δ<i>E</i><sub>d</sub>、アクセプタ準位は Δ<i>E</i><sub>a</sub> にあります。</p>

<h2>キャリア密度とイオン化した不純物</h2>
<p class="f"><i>n</i> = <i>N</i><sub>c</sub> exp[(<i>E</i><sub>F</sub> − <i>E</i><sub>g</sub>) / <i>kT</i>]
&nbsp;&nbsp;&nbsp; <i>p</i> = <i>N</i><sub>v</sub> exp[−<i>E</i><sub>F</sub> / <i>kT</i>]</p>
<p class="f"><i>N</i><sub>a</sub><sup>−</sup> = <i>N</i><sub>a</sub> / {1 + 4 exp[(Δ<i>E</i><sub>a</sub> − <i>E</i><sub>F</sub>) / <i>kT</i>]}</p>
<p class="f"><i>N</i><sub>d</sub><sup>+</sup> = <i>N</i><sub>d</sub> / {1 + 0.5 exp[(<i>E</i><sub>F</sub> − <i>E</i><sub>g</sub> + Δ<i>E</i><sub>d</sub>) / <i>kT</i>]}</p>
<p>係数 4 と 0.5 は不純物準位の縮退度 (アクセプタ 4、ドナー 2 の逆数) によるものです。</p>

<h2>電荷中性条件とフェルミ準位の探し方</h2>
<p class="f"><i>N</i><sub>d</sub><sup>+</sup> + <i>p</i> = <i>n</i> + <i>N</i><sub>a</sub><sup>−</sup></p>
<p>正の電荷 (左辺) が多ければ <i>E</i><sub>F</sub> を上げ、負の電荷 (右辺) が多ければ下げます。
<i>i</i> 回目の歩幅は <i>E</i><sub>g</sub> / (2<i>i</i>) で、回を重ねるごとに小さくなります。
大きい方の和が小さい方の和の 1.000001 倍未満になるか、両者がちょうど等しくなるか、
3333 回に達したところで止まります。各温度の探索は前の温度の結果から始まります。
歩幅が <i>E</i><sub>g</sub>/(2<i>i</i>) で縮むため、結果のフェルミ準位は釣り合いの点から
おおよそ 10<sup>−4</sup> eV 以内 (これがこの探索の分解能) に収まります。</p>

<h2>三つの温度領域とグラフの読み方</h2>
<p>横軸は 1000/<i>T</i> で、右ほど低温です。</p>
<ul>
<li><b>凍結領域 (低温、グラフの右側)</b>: 不純物の多くがイオン化していません。
<i>n</i> (n 型の場合) は温度とともに急に増え、フェルミ準位はドナー準位の近くにあります。</li>
<li><b>外因性領域 (中温)</b>: ほぼすべての不純物がイオン化し、<i>n</i> ≈ <i>N</i><sub>d</sub> − <i>N</i><sub>a</sub>
でほぼ一定です。フェルミ準位は温度とともにギャップの中央へ下がっていきます。</li>
<li><b>真性領域 (高温、グラフの左側)</b>: 価電子帯から励起された電子が不純物を上回り、
<i>n</i> ≈ <i>p</i> ≈ <i>n</i><sub>i</sub> となります。フェルミ準位は真性準位 <i>E</i><sub>i</sub> に近づきます。</li>
</ul>
<p class="f"><i>n</i><sub>i</sub> = (<i>N</i><sub>c</sub><i>N</i><sub>v</sub>)<sup>1/2</sup> exp[−<i>E</i><sub>g</sub> / (2<i>kT</i>)]
&nbsp;&nbsp;&nbsp; <i>E</i><sub>i</sub> = <i>E</i><sub>g</sub>/2 + (<i>kT</i>/2) ln(<i>N</i><sub>v</sub>/<i>N</i><sub>c</sub>)</p>
<p>「オプション」メニューの「バンド端を表示」でフェルミ準位のグラフに <i>E</i><sub>c</sub>、
<i>E</i><sub>v</sub>、不純物準位、<i>E</i><sub>i</sub> を、「ni・イオン化不純物を表示」で
密度のグラフに <i>n</i><sub>i</sub>、<i>N</i><sub>d</sub><sup>+</sup>、<i>N</i><sub>a</sub><sup>−</sup> を重ねて表示できます。</p>

<h2>縮退とボルツマン近似の限界</h2>
<p>上の <i>n</i> と <i>p</i> の式はボルツマン統計による近似で、フェルミ準位がバンド端から
3<i>kT</i> 以上離れているときにだけ成り立ちます。</p>
<p class="f"><i>E</i><sub>g</sub> − <i>E</i><sub>F</sub> &lt; 3<i>kT</i> または <i>E</i><sub>F</sub> &lt; 3<i>kT</i></p>
<p>となる温度があると、計算後にステータスバーへ「縮退領域 … K」と表示し、
フェルミ準位のグラフのその温度範囲に色を付けます。高濃度にドープした試料でよく起こります。</p>

<h2>フェルミ・ディラック統計 (オプション)</h2>
<p>「オプション」メニューで「統計: フェルミ・ディラック」を選ぶと、<i>n</i> と <i>p</i> を</p>
<p class="f"><i>n</i> = <i>N</i><sub>c</sub> <i>F</i><sub>1/2</sub>[(<i>E</i><sub>F</sub> − <i>E</i><sub>g</sub>) / <i>kT</i>]
&nbsp;&nbsp;&nbsp; <i>p</i> = <i>N</i><sub>v</sub> <i>F</i><sub>1/2</sub>[−<i>E</i><sub>F</sub> / <i>kT</i>]</p>
<p class="f"><i>F</i><sub>1/2</sub>(η) = (2/√π) ∫<sub>0</sub><sup>∞</sup> √<i>x</i> / [1 + exp(<i>x</i> − η)] d<i>x</i></p>
<p>で計算します (η → −∞ で <i>F</i><sub>1/2</sub>(η) → exp(η) となるよう規格化)。
<i>N</i><sub>d</sub><sup>+</sup> と <i>N</i><sub>a</sub><sup>−</sup> の式、探索の手順・回数の上限・比の判定は同じです。
縮退領域ではフェルミ準位が高く (p 型では低く) 求まり、たとえば Si で <i>N</i><sub>d</sub> = 10<sup>19</sup> cm<sup>−3</sup>、
Δ<i>E</i><sub>d</sub> = 45 meV では 300 K で約 1 meV 以上ずれます。低濃度では二つの統計の差は
探索の分解能 (約 10<sup>−4</sup> eV) 以下です。このとき保存するテキストと表計算ファイルには、
入力値の後に「統計: フェルミ・ディラック」の 1 行が入ります。</p>
</body></html>)");
}
