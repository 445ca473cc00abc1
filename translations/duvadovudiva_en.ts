<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AidCurves</name>
    <message>
        <source>Ec 伝導帯の下端</source>
        <translation>Ec conduction band edge</translation>
    </message>
    <message>
        <source>伝導帯の下端 Ec</source>
        <translation>Conduction band edge Ec</translation>
    </message>
    <message>
        <source>Ed ドナー準位</source>
        <translation>Ed donor level</translation>
    </message>
    <message>
        <source>ドナー準位 Ed</source>
        <translation>Donor level Ed</translation>
    </message>
    <message>
        <source>Ei 真性フェルミ準位</source>
        <translation>Ei intrinsic Fermi level</translation>
    </message>
    <message>
        <source>真性フェルミ準位 Ei</source>
        <translation>Intrinsic Fermi level Ei</translation>
    </message>
    <message>
        <source>Ea アクセプタ準位</source>
        <translation>Ea acceptor level</translation>
    </message>
    <message>
        <source>アクセプタ準位 Ea</source>
        <translation>Acceptor level Ea</translation>
    </message>
    <message>
        <source>Ev 価電子帯の上端</source>
        <translation>Ev valence band edge</translation>
    </message>
    <message>
        <source>価電子帯の上端 Ev</source>
        <translation>Valence band edge Ev</translation>
    </message>
    <message>
        <source>ni(T) 真性濃度</source>
        <translation>ni(T) intrinsic density</translation>
    </message>
    <message>
        <source>真性濃度 ni</source>
        <translation>Intrinsic density ni</translation>
    </message>
    <message>
        <source>Nd+(T) イオン化ドナー</source>
        <translation>Nd+(T) ionised donors</translation>
    </message>
    <message>
        <source>イオン化ドナー濃度 Nd+</source>
        <translation>Ionised donor density Nd+</translation>
    </message>
    <message>
        <source>Na-(T) イオン化アクセプタ</source>
        <translation>Na-(T) ionised acceptors</translation>
    </message>
    <message>
        <source>イオン化アクセプタ濃度 Na-</source>
        <translation>Ionised acceptor density Na-</translation>
    </message>
</context>
<context>
    <name>ChartNote</name>
    <message>
        <source>クリックで閉じます</source>
        <translation>Click to close</translation>
    </message>
</context>
<context>
    <name>ChartScaleMenu</name>
    <message>
        <source>グラフの表示を大きく(&amp;L)</source>
        <translation>&amp;Larger charts</translation>
    </message>
    <message>
        <source>グラフの表示を小さく(&amp;S)</source>
        <translation>&amp;Smaller charts</translation>
    </message>
    <message>
        <source>グラフの表示を標準の大きさに(&amp;0)</source>
        <translation>&amp;Normal chart size</translation>
    </message>
</context>
<context>
    <name>ChartTitles</name>
    <message>
        <source>n形半導体</source>
        <translation>n-type</translation>
    </message>
    <message>
        <source>p形半導体</source>
        <translation>p-type</translation>
    </message>
    <message>
        <source>真性半導体</source>
        <translation>Intrinsic</translation>
    </message>
    <message>
        <source>%1における電子濃度と正孔濃度の温度依存性</source>
        <translation>%1: electron and hole densities vs. T</translation>
    </message>
    <message>
        <source>%1における電子濃度の温度依存性</source>
        <translation>%1: electron density vs. T</translation>
    </message>
    <message>
        <source>%1における正孔濃度の温度依存性</source>
        <translation>%1: hole density vs. T</translation>
    </message>
    <message>
        <source>%1の温度依存性</source>
        <translation>%1 semiconductor vs. temperature</translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>温度  %1 K（1000/T = %2）</source>
        <translation>Temperature  %1 K (1000/T = %2)</translation>
    </message>
    <message>
        <source>（%1 K）</source>
        <translation> (%1 K)</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>半導体の温度依存性</source>
        <translation>Semiconductor vs. temperature</translation>
    </message>
    <message>
        <source>フェルミ準位の温度依存性</source>
        <translation>Fermi level vs. temperature</translation>
    </message>
    <message>
        <source>フェルミ準位（eV）</source>
        <translation>Fermi level (eV)</translation>
    </message>
    <message>
        <source>バンドギャップの温度依存性</source>
        <translation>Band gap vs. temperature</translation>
    </message>
    <message>
        <source>バンドギャップ（eV)</source>
        <translation>Band gap (eV)</translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>測定値との比較 - duvadovudiva</source>
        <translation>Comparison with measurements - duvadovudiva</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>真性キャリア濃度 n_i</source>
        <translation>Intrinsic carrier density n_i</translation>
    </message>
    <message>
        <source>1000/T (K)</source>
        <translation>1000/T (K)</translation>
    </message>
    <message>
        <source>n_i (cm^-3)</source>
        <translation>n_i (cm^-3)</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Morin と Maita の測定 (1954)</source>
        <translation>Morin and Maita, measured (1954)</translation>
    </message>
    <message>
        <source>モデルの n_i</source>
        <translation>Model n_i</translation>
    </message>
    <message>
        <source>測定の n_i</source>
        <translation>Measured n_i</translation>
    </message>
    <message>
        <source>300 K の移動度と不純物濃度</source>
        <translation>Mobility at 300 K against impurity density</translation>
    </message>
    <message>
        <source>不純物濃度 (cm^-3)</source>
        <translation>Impurity density (cm^-3)</translation>
    </message>
    <message>
        <source>移動度 (cm^2/(V·s))</source>
        <translation>Mobility (cm^2/(V·s))</translation>
    </message>
    <message>
        <source>電子 (モデル)</source>
        <translation>Electrons (model)</translation>
    </message>
    <message>
        <source>正孔 (モデル)</source>
        <translation>Holes (model)</translation>
    </message>
    <message>
        <source>電子 (Masetti ほか, P)</source>
        <translation>Electrons (Masetti et al., P)</translation>
    </message>
    <message>
        <source>正孔 (Masetti ほか, B)</source>
        <translation>Holes (Masetti et al., B)</translation>
    </message>
    <message>
        <source>電子の移動度</source>
        <translation>Electron mobility</translation>
    </message>
    <message>
        <source>正孔の移動度</source>
        <translation>Hole mobility</translation>
    </message>
    <message>
        <source>300 K の n_i: モデル %1 cm^-3、Morin と Maita %2 cm^-3 (モデルはその %3 倍)</source>
        <translation>n_i at 300 K: model %1 cm^-3, Morin and Maita %2 cm^-3 (the model gives %3 times theirs)</translation>
    </message>
    <message>
        <source>300 K の n_i: モデル %1 cm^-3 (この材料の測定値の式はありません)</source>
        <translation>n_i at 300 K: model %1 cm^-3 (no measured formula for this material)</translation>
    </message>
    <message>
        <source>1e17 cm^-3 の移動度: モデル μn %1、μp %2、Masetti ほか μn %3、μp %4 cm^2/(V·s) (モデルは μn で %5 倍、μp で %6 倍)</source>
        <translation>Mobility at 1e17 cm^-3: model μn %1, μp %2; Masetti et al. μn %3, μp %4 cm^2/(V·s) (the model gives %5 times theirs for μn, %6 times for μp)</translation>
    </message>
    <message>
        <source>1e17 cm^-3 の移動度: モデル μn %1、μp %2 cm^2/(V·s) (Masetti ほかの式は Si のものです)</source>
        <translation>Mobility at 1e17 cm^-3: model μn %1, μp %2 cm^2/(V·s) (Masetti et al.&apos;s fit is for Si)</translation>
    </message>
</context>
<context>
    <name>ConductionPage</name>
    <message>
        <source>抵抗率とホール係数の温度依存性</source>
        <translation>Resistivity and Hall coefficient vs. temperature</translation>
    </message>
    <message>
        <source>ρ 抵抗率</source>
        <translation>ρ resistivity</translation>
    </message>
    <message>
        <source>抵抗率 (Ω cm)</source>
        <translation>Resistivity (Ω cm)</translation>
    </message>
    <message>
        <source>|R_H|  R_H &gt; 0 (正孔が優勢)</source>
        <translation>|R_H|  R_H &gt; 0 (holes dominate)</translation>
    </message>
    <message>
        <source>ホール係数 R_H &gt; 0 (cm^3/C)</source>
        <translation>Hall coefficient R_H &gt; 0 (cm^3/C)</translation>
    </message>
    <message>
        <source>|R_H|  R_H &lt; 0 (電子が優勢)</source>
        <translation>|R_H|  R_H &lt; 0 (electrons dominate)</translation>
    </message>
    <message>
        <source>ホール係数 R_H &lt; 0 (cm^3/C)</source>
        <translation>Hall coefficient R_H &lt; 0 (cm^3/C)</translation>
    </message>
    <message>
        <source>移動度の温度依存性</source>
        <translation>Mobility vs. temperature</translation>
    </message>
    <message>
        <source>μn 電子の移動度</source>
        <translation>μn electron mobility</translation>
    </message>
    <message>
        <source>電子の移動度 (cm^2/(V s))</source>
        <translation>Electron mobility (cm^2/(V s))</translation>
    </message>
    <message>
        <source>μp 正孔の移動度</source>
        <translation>μp hole mobility</translation>
    </message>
    <message>
        <source>正孔の移動度 (cm^2/(V s))</source>
        <translation>Hole mobility (cm^2/(V s))</translation>
    </message>
    <message>
        <source>抵抗率 ρ と |R_H| − 1000/T</source>
        <translation>Resistivity ρ and |R_H| − 1000/T</translation>
    </message>
    <message>
        <source>移動度 μn, μp − T</source>
        <translation>Mobility μn, μp − T</translation>
    </message>
    <message>
        <source>ホール係数の温度依存性 (線形軸)</source>
        <translation>Hall coefficient against temperature (linear axes)</translation>
    </message>
    <message>
        <source>R_H ホール係数</source>
        <translation>R_H Hall coefficient</translation>
    </message>
    <message>
        <source>ホール係数 R_H (cm^3/C)</source>
        <translation>Hall coefficient R_H (cm^3/C)</translation>
    </message>
    <message>
        <source>ホール係数 R_H − T (線形軸)</source>
        <translation>Hall coefficient R_H − T (linear axes)</translation>
    </message>
    <message>
        <source>モデルのホール係数の符号反転 (R_H = 0): %1 K</source>
        <translation>Hall reversal of the model (R_H = 0): %1 K</translation>
    </message>
    <message>
        <source>モデルのホール係数は符号を変えていません</source>
        <translation>The model&apos;s Hall coefficient does not change sign</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>予期しないエラーが発生しました</source>
        <translation>An unexpected error occurred</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>例題データがありません</source>
        <translation>The example data are missing</translation>
    </message>
</context>
<context>
    <name>ExplainWindow</name>
    <message>
        <source>
&lt;h2&gt;移動度・抵抗率・ホール係数 (「移動度」ページ)&lt;/h2&gt;
&lt;p&gt;「移動度」ページの「輸送特性を計算する」をチェックすると、求めた &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt;
と各温度のイオン化不純物密度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; + &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt;&lt;/span&gt;
から、電子と正孔それぞれの移動度を次の二つの散乱のマティーセンの規則で求めます。&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;1/&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt; = 1/&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt; + 1/&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;格子散乱 (音響フォノン散乱などをまとめたべき乗則):&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt;(&lt;i&gt;T&lt;/i&gt;) = &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L300&lt;/sub&gt;&lt;/span&gt; · (&lt;i&gt;T&lt;/i&gt; / 300 K)&lt;sup&gt;−&lt;i&gt;a&lt;/i&gt;&lt;/sup&gt;&lt;/p&gt;
&lt;p&gt;イオン化不純物散乱 (Conwell–Weisskopf の式、SI 単位):&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt; = 64 √&lt;span class=&quot;m&quot;&gt;π&lt;/span&gt; &lt;span class=&quot;m&quot;&gt;ε&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; (2&lt;i&gt;kT&lt;/i&gt;)&lt;sup&gt;3/2&lt;/sup&gt; / (&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt; &lt;i&gt;q&lt;/i&gt;&lt;sup&gt;3&lt;/sup&gt; √&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;)
· 1 / ln[1 + (12&lt;span class=&quot;m&quot;&gt;π&lt;/span&gt; &lt;span class=&quot;m&quot;&gt;ε&lt;/span&gt; &lt;i&gt;kT&lt;/i&gt; / (&lt;i&gt;q&lt;/i&gt;&lt;sup&gt;2&lt;/sup&gt; &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt;&lt;sup&gt;1/3&lt;/sup&gt;))&lt;sup&gt;2&lt;/sup&gt;]&lt;/p&gt;
&lt;p&gt;&lt;span class=&quot;m&quot;&gt;ε&lt;/span&gt; = &lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;r&lt;/sub&gt;&lt;/span&gt;&lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;0&lt;/sub&gt;&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;/span&gt; は伝導有効質量です。&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt; = 0&lt;/span&gt; のときは不純物散乱の項を入れません
(&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt; = &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt;)。定数は CODATA 2018 の値 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;q&lt;/i&gt; = 1.602176634×10&lt;sup&gt;−19&lt;/sup&gt; C&lt;/span&gt;、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;k&lt;/i&gt; = 1.380649×10&lt;sup&gt;−23&lt;/sup&gt; J/K&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;&lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;0&lt;/sub&gt;&lt;/span&gt; = 8.8541878128×10&lt;sup&gt;−12&lt;/sup&gt; F/m&lt;/span&gt;、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 9.1093837015×10&lt;sup&gt;−31&lt;/sup&gt; kg&lt;/span&gt; です (キャリア濃度の計算に使う
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;k&lt;/i&gt; = 8.617×10&lt;sup&gt;−5&lt;/sup&gt; eV/K&lt;/span&gt; とは別に、ここでは SI の値を使います)。&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt; = &lt;i&gt;q&lt;/i&gt;(&lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;/span&gt; + &lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;/span&gt;) &amp;nbsp;&amp;nbsp; &lt;span class=&quot;m&quot;&gt;ρ&lt;/span&gt; = 1/&lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt;&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt; = &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt; (&lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; − &lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;) / (&lt;i&gt;q&lt;/i&gt;(&lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;/span&gt; + &lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;/span&gt;)&lt;sup&gt;2&lt;/sup&gt;)
&amp;nbsp;&amp;nbsp; ホール移動度 &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; = |&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;|&lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;単位は &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt; が cm&lt;sup&gt;2&lt;/sup&gt;/(V·s)、&lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt; が S/cm、&lt;span class=&quot;m&quot;&gt;ρ&lt;/span&gt; が &lt;span class=&quot;m&quot;&gt;Ω&lt;/span&gt;·cm、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; が cm&lt;sup&gt;3&lt;/sup&gt;/C です。
ホール因子 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; は既定で 1 です (散乱の機構により 1〜2 程度の値をとります)。&lt;/p&gt;
&lt;p&gt;p 型の試料では低温で &lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt; &amp;gt; 0&lt;/span&gt; ですが、高温で真性領域に入り
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;&lt;/span&gt; が &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;&lt;/span&gt; を超えると符号が負に変わります。
「伝導」ページでは &lt;span class=&quot;m&quot;&gt;|&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;|&lt;/span&gt; を正の部分 (赤の実線) と負の部分 (青の破線) に分けて描くので、
符号の変わる温度が見えます。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;既定値とその出典.&lt;/b&gt; 比誘電率 &lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;r&lt;/sub&gt;&lt;/span&gt;、伝導有効質量 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;/span&gt;、300 K の移動度
&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L300&lt;/sub&gt;&lt;/span&gt; は S. O. Kasap, “Principles of Electronic Materials and Devices”, 2nd ed. (McGraw-Hill, 2002), Table 5.1 の値です:
Si &lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;r&lt;/sub&gt;&lt;/span&gt; = 11.9、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;/&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt;&lt;/span&gt; = 0.26 (電子), 0.38 (正孔)、&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt; = 1350, 450;
Ge 16、0.12, 0.23、3900, 1900; GaAs 13.1、0.067, 0.40、8500, 400 (cm&lt;sup&gt;2&lt;/sup&gt;/(V·s))。
この表の 300 K の移動度は低濃度試料の値で、ここでは格子散乱だけの値として使っています。
Ge の温度指数 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;a&lt;/i&gt;&lt;/span&gt; = 1.66 (電子, 77〜300 K)、2.33 (正孔, 100〜300 K) は Ioffe 研究所の NSM Archive (Ge, Mobility and Hall effect) によります。
Si の 2.4 (電子), 2.2 (正孔) と GaAs の 1.0, 2.1 は教科書によくある程度の値で、出典で確かめていません。
どの値も「移動度」ページで変えられます。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;このモデルの限界.&lt;/b&gt; Conwell–Weisskopf の式は遮蔽を粗く扱うため、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt; が
10&lt;sup&gt;17&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; 程度を超えると移動度を大きめに見積もり、低温では対数の中が 1 に近づいて
&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt; が &lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;sup&gt;−1/2&lt;/sup&gt;&lt;/span&gt; のように増えるなど現実から離れます。中性不純物散乱、
キャリア間の散乱、光学フォノン散乱、谷間散乱は入れていません。&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt; のべき乗則は指数を確かめた温度範囲
(Ge では上記) の外では目安にすぎません。キャリアがない (&lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt; = 0) 温度では &lt;span class=&quot;m&quot;&gt;ρ&lt;/span&gt; は無限大、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; は求まりません。&lt;/p&gt;
&lt;p&gt;「ファイル」メニューの「曲線をCSVで書き出す...」は、この計算の曲線 (輸送特性を計算したときはその列も) を
一括計算ツール duvadovudiva-sweep の &lt;span class=&quot;m&quot;&gt;--columns aids,transport&lt;/span&gt; と同じ列で書き出します。&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;Mobility, resistivity and Hall coefficient (&quot;Mobility&quot; page)&lt;/h2&gt;
&lt;p&gt;With &quot;Calculate transport properties&quot; checked on the &quot;Mobility&quot; page, the mobilities of electrons and holes are computed from the resulting &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt;
and the ionised impurity density at each temperature, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; + &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt;&lt;/span&gt;,
combining the following two scattering mechanisms by Matthiessen&apos;s rule.&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;1/&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt; = 1/&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt; + 1/&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;Lattice scattering (a power law covering acoustic-phonon and other lattice scattering):&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt;(&lt;i&gt;T&lt;/i&gt;) = &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L300&lt;/sub&gt;&lt;/span&gt; · (&lt;i&gt;T&lt;/i&gt; / 300 K)&lt;sup&gt;−&lt;i&gt;a&lt;/i&gt;&lt;/sup&gt;&lt;/p&gt;
&lt;p&gt;Ionised-impurity scattering (the Conwell–Weisskopf formula, SI units):&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt; = 64 √&lt;span class=&quot;m&quot;&gt;π&lt;/span&gt; &lt;span class=&quot;m&quot;&gt;ε&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; (2&lt;i&gt;kT&lt;/i&gt;)&lt;sup&gt;3/2&lt;/sup&gt; / (&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt; &lt;i&gt;q&lt;/i&gt;&lt;sup&gt;3&lt;/sup&gt; √&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;)
· 1 / ln[1 + (12&lt;span class=&quot;m&quot;&gt;π&lt;/span&gt; &lt;span class=&quot;m&quot;&gt;ε&lt;/span&gt; &lt;i&gt;kT&lt;/i&gt; / (&lt;i&gt;q&lt;/i&gt;&lt;sup&gt;2&lt;/sup&gt; &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt;&lt;sup&gt;1/3&lt;/sup&gt;))&lt;sup&gt;2&lt;/sup&gt;]&lt;/p&gt;
&lt;p&gt;&lt;span class=&quot;m&quot;&gt;ε&lt;/span&gt; = &lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;r&lt;/sub&gt;&lt;/span&gt;&lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;0&lt;/sub&gt;&lt;/span&gt;, and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;/span&gt; is the conductivity effective mass. When &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt; = 0&lt;/span&gt; the impurity term is left out
(&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt; = &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt;). The constants are the CODATA 2018 values &lt;span class=&quot;m&quot;&gt;&lt;i&gt;q&lt;/i&gt; = 1.602176634×10&lt;sup&gt;−19&lt;/sup&gt; C&lt;/span&gt;,
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;k&lt;/i&gt; = 1.380649×10&lt;sup&gt;−23&lt;/sup&gt; J/K&lt;/span&gt;, &lt;span class=&quot;m&quot;&gt;&lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;0&lt;/sub&gt;&lt;/span&gt; = 8.8541878128×10&lt;sup&gt;−12&lt;/sup&gt; F/m&lt;/span&gt;,
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 9.1093837015×10&lt;sup&gt;−31&lt;/sup&gt; kg&lt;/span&gt; (here the SI values are used, apart from the
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;k&lt;/i&gt; = 8.617×10&lt;sup&gt;−5&lt;/sup&gt; eV/K&lt;/span&gt; of the carrier-density calculation).&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt; = &lt;i&gt;q&lt;/i&gt;(&lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;/span&gt; + &lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;/span&gt;) &amp;nbsp;&amp;nbsp; &lt;span class=&quot;m&quot;&gt;ρ&lt;/span&gt; = 1/&lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt;&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt; = &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt; (&lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; − &lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;) / (&lt;i&gt;q&lt;/i&gt;(&lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;/span&gt; + &lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;/span&gt;)&lt;sup&gt;2&lt;/sup&gt;)
&amp;nbsp;&amp;nbsp; Hall mobility &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; = |&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;|&lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;The units are cm&lt;sup&gt;2&lt;/sup&gt;/(V·s) for &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;, S/cm for &lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt;, &lt;span class=&quot;m&quot;&gt;Ω&lt;/span&gt;·cm for &lt;span class=&quot;m&quot;&gt;ρ&lt;/span&gt; and cm&lt;sup&gt;3&lt;/sup&gt;/C for &lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt;.
The Hall factor &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; is 1 by default (depending on the scattering mechanism it takes values of about 1 to 2).&lt;/p&gt;
&lt;p&gt;In a p-type sample &lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt; &amp;gt; 0&lt;/span&gt; at low temperature, but at high temperature, in the intrinsic range, once
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;&lt;/span&gt; exceeds &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;&lt;/span&gt; the sign turns negative.
The &quot;Conduction&quot; page draws &lt;span class=&quot;m&quot;&gt;|&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;|&lt;/span&gt; split into its positive part (solid red) and its negative part (dashed blue),
so the temperature where the sign changes can be seen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Default values and their sources.&lt;/b&gt; The relative permittivity &lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;r&lt;/sub&gt;&lt;/span&gt;, the conductivity effective mass &lt;span class=&quot;m&quot;&gt;&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;/span&gt; and the 300 K mobility
&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L300&lt;/sub&gt;&lt;/span&gt; are from S. O. Kasap, “Principles of Electronic Materials and Devices”, 2nd ed. (McGraw-Hill, 2002), Table 5.1:
Si &lt;span class=&quot;m&quot;&gt;ε&lt;sub&gt;r&lt;/sub&gt;&lt;/span&gt; = 11.9, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;/&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt;&lt;/span&gt; = 0.26 (electrons), 0.38 (holes), &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt; = 1350, 450;
Ge 16, 0.12, 0.23, 3900, 1900; GaAs 13.1, 0.067, 0.40, 8500, 400 (cm&lt;sup&gt;2&lt;/sup&gt;/(V·s)).
The 300 K mobilities of that table are for lightly doped samples; here they are used as the lattice-scattering values alone.
The Ge temperature exponents &lt;span class=&quot;m&quot;&gt;&lt;i&gt;a&lt;/i&gt;&lt;/span&gt; = 1.66 (electrons, 77–300 K) and 2.33 (holes, 100–300 K) are from the Ioffe Institute&apos;s NSM Archive (Ge, Mobility and Hall effect).
The values 2.4 (electrons), 2.2 (holes) for Si and 1.0, 2.1 for GaAs are typical textbook values that have not been checked against a source.
Every value can be changed on the &quot;Mobility&quot; page.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Limits of this model.&lt;/b&gt; The Conwell–Weisskopf formula treats screening crudely: above roughly
10&lt;sup&gt;17&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; of &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt; it overestimates the mobility, and at low temperature the argument of the logarithm approaches 1 and
&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt; grows like &lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;sup&gt;−1/2&lt;/sup&gt;&lt;/span&gt;, departing from reality. Neutral-impurity scattering,
carrier–carrier scattering, optical-phonon scattering and intervalley scattering are not included. The power law for &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt; is only a guide outside
the temperature range where its exponent was checked (for Ge, see above). At temperatures without carriers (&lt;span class=&quot;m&quot;&gt;σ&lt;/span&gt; = 0), &lt;span class=&quot;m&quot;&gt;ρ&lt;/span&gt; is infinite and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; is undefined.&lt;/p&gt;
&lt;p&gt;&quot;Export curves as CSV...&quot; in the &quot;File&quot; menu writes the curves of this calculation (with the transport columns when they were computed)
in the same columns as &lt;span class=&quot;m&quot;&gt;--columns aids,transport&lt;/span&gt; of the batch tool duvadovudiva-sweep.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>解説 - duvadovudiva</source>
        <translation>Explanation - duvadovudiva</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;h1 style=&quot;font-size:20px&quot;&gt;キャリア濃度の温度依存性 ― 計算のしくみ&lt;/h1&gt;
&lt;p&gt;このプログラムは、ドナーとアクセプタを含む半導体について、温度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;/span&gt; ごとに
電荷中性条件を満たすフェルミ準位 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;&lt;/span&gt; を探し、電子濃度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt; と
正孔濃度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt; を求めます。エネルギーはすべて価電子帯の上端
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; = 0&lt;/span&gt; から測った値 (eV)、濃度と密度の単位は &lt;span class=&quot;m&quot;&gt;cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt; です。
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;k&lt;/i&gt; = 8.617×10&lt;sup&gt;−5&lt;/sup&gt; eV/K&lt;/span&gt; はボルツマン定数です。&lt;/p&gt;

</source>
        <translation>&lt;h1 style=&quot;font-size:20px&quot;&gt;Temperature dependence of carrier densities: how it is computed&lt;/h1&gt;
&lt;p&gt;For a semiconductor containing donors and acceptors, this program finds, at each temperature &lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;/span&gt;,
the Fermi level &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;&lt;/span&gt; that satisfies charge neutrality, and from it the electron density &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt; and
the hole density &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt;. All energies are measured from the top of the valence band,
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; = 0&lt;/span&gt; (in eV); densities are in &lt;span class=&quot;m&quot;&gt;cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt;.
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;k&lt;/i&gt; = 8.617×10&lt;sup&gt;−5&lt;/sup&gt; eV/K&lt;/span&gt; is the Boltzmann constant.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h2&gt;有効状態密度とバンドギャップ&lt;/h2&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; = 4.83×10&lt;sup&gt;15&lt;/sup&gt; · &lt;i&gt;M&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; ·
(&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt;/&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; · &lt;i&gt;T&lt;/i&gt;)&lt;sup&gt;3/2&lt;/sup&gt;&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; = 4.83×10&lt;sup&gt;15&lt;/sup&gt; ·
(&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;h&lt;/sub&gt;/&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; · &lt;i&gt;T&lt;/i&gt;)&lt;sup&gt;3/2&lt;/sup&gt;&lt;/p&gt;
&lt;p&gt;&lt;span class=&quot;m&quot;&gt;&lt;i&gt;M&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;/span&gt; は伝導帯の等価な谷の数です。バンドギャップは Varshni の式で温度とともに小さくなります。&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(&lt;i&gt;T&lt;/i&gt;) = &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(0) − α&lt;i&gt;T&lt;/i&gt;&lt;sup&gt;2&lt;/sup&gt; / (&lt;i&gt;T&lt;/i&gt; + β)&lt;/p&gt;
&lt;p&gt;伝導帯の下端は &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; = &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;&lt;/span&gt;、ドナー準位は
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; − Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt;、アクセプタ準位は &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; にあります。&lt;/p&gt;

</source>
        <translation>&lt;h2&gt;Effective densities of states and the band gap&lt;/h2&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; = 4.83×10&lt;sup&gt;15&lt;/sup&gt; · &lt;i&gt;M&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; ·
(&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt;/&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; · &lt;i&gt;T&lt;/i&gt;)&lt;sup&gt;3/2&lt;/sup&gt;&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; = 4.83×10&lt;sup&gt;15&lt;/sup&gt; ·
(&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;h&lt;/sub&gt;/&lt;i&gt;m&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; · &lt;i&gt;T&lt;/i&gt;)&lt;sup&gt;3/2&lt;/sup&gt;&lt;/p&gt;
&lt;p&gt;&lt;span class=&quot;m&quot;&gt;&lt;i&gt;M&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;/span&gt; is the number of equivalent conduction-band valleys. The band gap shrinks with temperature following Varshni&apos;s formula.&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(&lt;i&gt;T&lt;/i&gt;) = &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(0) − α&lt;i&gt;T&lt;/i&gt;&lt;sup&gt;2&lt;/sup&gt; / (&lt;i&gt;T&lt;/i&gt; + β)&lt;/p&gt;
&lt;p&gt;The conduction-band edge lies at &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; = &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;&lt;/span&gt;, the donor level at
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; − Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt;, and the acceptor level at &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt;.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h2&gt;キャリア濃度とイオン化した不純物&lt;/h2&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;n&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]
&amp;nbsp;&amp;nbsp;&amp;nbsp; &lt;i&gt;p&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; exp[−&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; / &lt;i&gt;kT&lt;/i&gt;]&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; / {1 + 4 exp[(Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; / {1 + 0.5 exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; + Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}&lt;/p&gt;
&lt;p&gt;アクセプタの係数 4 は、教科書どおりアクセプタ準位の縮退度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;A&lt;/sub&gt; = 4&lt;/span&gt; です。&lt;/p&gt;
&lt;p&gt;ドナーの係数は教科書では縮退度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; = 2&lt;/span&gt; で、&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; / {1 + 2 exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; + Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}&lt;/p&gt;
&lt;p&gt;となります。このプログラムはもとのモデルのとおり係数 0.5 で計算しています。0.5 は縮退度から
導いた値ではなく、教科書の式とは異なります。係数 0.5 の式は、係数 2 の式でドナー準位を
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;kT&lt;/i&gt; ln 4&lt;/span&gt; (100 K で約 12 meV、300 K で約 36 meV) だけ浅くした式と同じです。
そのため教科書の式に比べてドナーがイオン化しやすく、凍結領域の電子濃度が大きめに求まります。&lt;/p&gt;

</source>
        <translation>&lt;h2&gt;Carrier densities and ionised impurities&lt;/h2&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;n&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]
&amp;nbsp;&amp;nbsp;&amp;nbsp; &lt;i&gt;p&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; exp[−&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; / &lt;i&gt;kT&lt;/i&gt;]&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; / {1 + 4 exp[(Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; / {1 + 0.5 exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; + Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}&lt;/p&gt;
&lt;p&gt;The acceptor factor 4 is, as in the textbooks, the degeneracy of the acceptor level, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;A&lt;/sub&gt; = 4&lt;/span&gt;.&lt;/p&gt;
&lt;p&gt;For donors the textbooks use the degeneracy &lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; = 2&lt;/span&gt;, which gives&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; / {1 + 2 exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; + Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}&lt;/p&gt;
&lt;p&gt;This program computes with the factor 0.5, as the original model does. The 0.5 is not derived from a degeneracy
and differs from the textbook formula. The formula with 0.5 equals the formula with 2 with the donor level made shallower by
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;kT&lt;/i&gt; ln 4&lt;/span&gt; (about 12 meV at 100 K, about 36 meV at 300 K).
Compared with the textbook formula, donors therefore ionise more readily, and the electron density in the freeze-out range comes out somewhat high.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h2&gt;電荷中性条件とフェルミ準位の探し方&lt;/h2&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; + &lt;i&gt;p&lt;/i&gt; = &lt;i&gt;n&lt;/i&gt; + &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt;&lt;/p&gt;
&lt;p&gt;一つの温度での探索は、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;&lt;/span&gt; を歩幅ずつ動かしては両辺を比べることを繰り返します。
正の電荷 (左辺) が多ければ次は &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;&lt;/span&gt; を上げ、負の電荷 (右辺) が多ければ下げます。
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;i&lt;/i&gt;&lt;/span&gt; 回目の比較の後に決まる歩幅は&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; / (2(&lt;i&gt;i&lt;/i&gt; + 1))&lt;/p&gt;
&lt;p&gt;で、1 回目の後は &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/4&lt;/span&gt;、2 回目の後は &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/6&lt;/span&gt;、
3 回目の後は &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/8&lt;/span&gt; と小さくなっていきます。
大きい方の和が小さい方の和の 1.000001 倍未満になるか、両者がちょうど等しくなったところで止まり、
そうならなくても @PASSES@ 回動かしたところで打ち切ります。各温度の探索は、前の温度で求めたフェルミ準位に
そこで最後に決めた歩幅を加えたところから始まります (最初の温度では &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; = 0&lt;/span&gt; から始め、
1 回目の比較は動く向きを決めるだけです)。比が 1.000001 未満で止まったとき、フェルミ準位は
釣り合いの点から &lt;span class=&quot;m&quot;&gt;&lt;i&gt;kT&lt;/i&gt;&lt;/span&gt; の 100 万分の 1 程度 (1000 K でも 10&lt;sup&gt;−7&lt;/sup&gt; eV 未満) の
ところにあります。打ち切りで止まるのは釣り合いに届かなかったときだけで、そのずれは最後の歩幅
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/@LASTDIV@&lt;/span&gt; (Si で約 0.17 meV) 程度になりえます。&lt;/p&gt;

</source>
        <translation>&lt;h2&gt;Charge neutrality and how the Fermi level is found&lt;/h2&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; + &lt;i&gt;p&lt;/i&gt; = &lt;i&gt;n&lt;/i&gt; + &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt;&lt;/p&gt;
&lt;p&gt;At one temperature the search repeatedly moves &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;&lt;/span&gt; by a step and compares the two sides.
If the positive charge (left side) is larger, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;&lt;/span&gt; goes up next; if the negative charge (right side) is larger, it goes down.
The step set after the &lt;span class=&quot;m&quot;&gt;&lt;i&gt;i&lt;/i&gt;&lt;/span&gt;-th comparison is&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; / (2(&lt;i&gt;i&lt;/i&gt; + 1))&lt;/p&gt;
&lt;p&gt;so it shrinks: &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/4&lt;/span&gt; after the first, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/6&lt;/span&gt; after the second,
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/8&lt;/span&gt; after the third.
The search stops when the larger sum is less than 1.000001 times the smaller one, or when the two are exactly equal;
failing that, it gives up after @PASSES@ moves. The search at each temperature starts from the Fermi level found at the previous temperature
plus the last step set there (at the first temperature it starts from &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; = 0&lt;/span&gt;,
and the first comparison only decides the direction). When it stops on the ratio below 1.000001, the Fermi level lies
within about a millionth of &lt;span class=&quot;m&quot;&gt;&lt;i&gt;kT&lt;/i&gt;&lt;/span&gt; of the balance point (less than 10&lt;sup&gt;−7&lt;/sup&gt; eV even at 1000 K).
It stops by giving up only when it did not reach the balance, and the error can then be as large as the last step,
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/@LASTDIV@&lt;/span&gt; (about 0.17 meV for Si).&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h2&gt;三つの温度領域とグラフの読み方&lt;/h2&gt;
&lt;p&gt;横軸は &lt;span class=&quot;m&quot;&gt;1000/&lt;i&gt;T&lt;/i&gt;&lt;/span&gt; で、右ほど低温です。
多数キャリアは n 型 (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; &amp;gt; &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt;) では電子、
p 型 (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; &amp;gt; &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt;) では正孔です。&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;凍結領域 (低温、グラフの右側)&lt;/b&gt;: 不純物の多くがイオン化していません。
多数キャリアの濃度は温度とともに急に増え、フェルミ準位は n 型ではドナー準位の近く、
p 型ではアクセプタ準位の近くにあります。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;外因性領域 (中温)&lt;/b&gt;: ほぼすべての不純物がイオン化し、多数キャリアの濃度はほぼ一定です。
n 型では &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ≈ &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; − &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt;、
p 型では &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt; ≈ &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; − &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt; です。
フェルミ準位は温度とともにギャップの中央へ近づきます (n 型では下がり、p 型では上がります)。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;真性領域 (高温、グラフの左側)&lt;/b&gt;: 価電子帯から伝導帯へ励起された電子と正孔が不純物によるキャリアを上回り、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ≈ &lt;i&gt;p&lt;/i&gt; ≈ &lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; となります。フェルミ準位は真性準位 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; に近づきます。&lt;/li&gt;
&lt;/ul&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt; = (&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt;)&lt;sup&gt;1/2&lt;/sup&gt; exp[−&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; / (2&lt;i&gt;kT&lt;/i&gt;)]
&amp;nbsp;&amp;nbsp;&amp;nbsp; &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt; = &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/2 + (&lt;i&gt;kT&lt;/i&gt;/2) ln(&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt;/&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;)&lt;/p&gt;
&lt;p&gt;「オプション」メニューの「バンド端を表示」でフェルミ準位のグラフに &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;/span&gt;、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt;&lt;/span&gt;、不純物準位、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; を、「ni・イオン化不純物を表示」で
濃度のグラフに &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt;&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt;&lt;/span&gt; を重ねて表示できます。&lt;/p&gt;

</source>
        <translation>&lt;h2&gt;The three temperature ranges and how to read the charts&lt;/h2&gt;
&lt;p&gt;The horizontal axis is &lt;span class=&quot;m&quot;&gt;1000/&lt;i&gt;T&lt;/i&gt;&lt;/span&gt;: lower temperatures lie to the right.
The majority carriers are electrons in n-type material (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; &amp;gt; &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt;)
and holes in p-type material (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; &amp;gt; &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt;).&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Freeze-out range (low temperature, right of the chart)&lt;/b&gt;: most impurities are not ionised.
The majority-carrier density rises steeply with temperature; the Fermi level lies near the donor level in n-type material
and near the acceptor level in p-type material.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Extrinsic range (intermediate temperature)&lt;/b&gt;: nearly all impurities are ionised and the majority-carrier density is nearly constant:
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ≈ &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; − &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; in n-type,
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt; ≈ &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; − &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt; in p-type material.
The Fermi level moves towards mid-gap as the temperature rises (down in n-type, up in p-type material).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Intrinsic range (high temperature, left of the chart)&lt;/b&gt;: electrons and holes excited across the gap from the valence band to the conduction band outnumber the carriers from impurities,
and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ≈ &lt;i&gt;p&lt;/i&gt; ≈ &lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt;. The Fermi level approaches the intrinsic level &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt;.&lt;/li&gt;
&lt;/ul&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt; = (&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt;)&lt;sup&gt;1/2&lt;/sup&gt; exp[−&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; / (2&lt;i&gt;kT&lt;/i&gt;)]
&amp;nbsp;&amp;nbsp;&amp;nbsp; &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt; = &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/2 + (&lt;i&gt;kT&lt;/i&gt;/2) ln(&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt;/&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;)&lt;/p&gt;
&lt;p&gt;In the &quot;Options&quot; menu, &quot;Show band edges&quot; draws &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;&lt;/span&gt;,
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt;&lt;/span&gt;, the impurity levels and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; on the Fermi-level chart, and &quot;Show ni and ionised impurities&quot; draws
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt;, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt;&lt;/span&gt; on the density chart.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h2&gt;縮退とボルツマン近似の限界&lt;/h2&gt;
&lt;p&gt;上の &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt; と &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt; の式はボルツマン統計による近似で、フェルミ準位がバンド端から
&lt;span class=&quot;m&quot;&gt;3&lt;i&gt;kT&lt;/i&gt;&lt;/span&gt; 以上離れているときにだけ成り立ちます。&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; &amp;lt; 3&lt;i&gt;kT&lt;/i&gt; または &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; &amp;lt; 3&lt;i&gt;kT&lt;/i&gt;&lt;/p&gt;
&lt;p&gt;となる温度があると、計算後にステータスバーへ「縮退領域 … K」と表示し、
フェルミ準位のグラフのその温度範囲に色を付けます。高濃度にドープした試料でよく起こります。&lt;/p&gt;

</source>
        <translation>&lt;h2&gt;Degeneracy and the limits of the Boltzmann approximation&lt;/h2&gt;
&lt;p&gt;The formulas for &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt; above are the Boltzmann approximation; they hold only while the Fermi level is at least
&lt;span class=&quot;m&quot;&gt;3&lt;i&gt;kT&lt;/i&gt;&lt;/span&gt; away from the band edges.&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; &amp;lt; 3&lt;i&gt;kT&lt;/i&gt; or &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; &amp;lt; 3&lt;i&gt;kT&lt;/i&gt;&lt;/p&gt;
&lt;p&gt;When this happens at some temperature, the status bar shows &quot;Degenerate range … K&quot; after the run,
and that temperature range is shaded on the Fermi-level chart. It is common in heavily doped samples.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h2&gt;フェルミ・ディラック統計 (オプション)&lt;/h2&gt;
&lt;p&gt;「オプション」メニューで「統計: フェルミ・ディラック」を選ぶと、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt; と &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt; を&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;n&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; &lt;i&gt;F&lt;/i&gt;&lt;sub&gt;1/2&lt;/sub&gt;[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]
&amp;nbsp;&amp;nbsp;&amp;nbsp; &lt;i&gt;p&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; &lt;i&gt;F&lt;/i&gt;&lt;sub&gt;1/2&lt;/sub&gt;[−&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; / &lt;i&gt;kT&lt;/i&gt;]&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;F&lt;/i&gt;&lt;sub&gt;1/2&lt;/sub&gt;(η) = (2/√π) ∫&lt;sub&gt;0&lt;/sub&gt;&lt;sup&gt;∞&lt;/sup&gt; √&lt;i&gt;x&lt;/i&gt; / [1 + exp(&lt;i&gt;x&lt;/i&gt; − η)] d&lt;i&gt;x&lt;/i&gt;&lt;/p&gt;
&lt;p&gt;で計算します (&lt;span class=&quot;m&quot;&gt;η → −∞&lt;/span&gt; で &lt;span class=&quot;m&quot;&gt;&lt;i&gt;F&lt;/i&gt;&lt;sub&gt;1/2&lt;/sub&gt;(η) → exp(η)&lt;/span&gt; となるよう規格化)。
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt;&lt;/span&gt; と &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt;&lt;/span&gt; の式、探索の手順・回数の上限・比の判定は同じです。
縮退領域ではフェルミ準位が高く (p 型では低く) 求まり、たとえば Si で &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 10&lt;sup&gt;19&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt;、
&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 45 meV&lt;/span&gt; では 300 K で約 1 meV 以上ずれます。低濃度では二つの統計の差は
10&lt;sup&gt;−4&lt;/sup&gt; eV にも届きません。このとき保存するテキストと表計算ファイルには、
入力値の後に「統計: フェルミ・ディラック」の 1 行が入ります。&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Fermi-Dirac statistics (option)&lt;/h2&gt;
&lt;p&gt;With &quot;Statistics: Fermi-Dirac&quot; chosen in the &quot;Options&quot; menu, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt; are computed as&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;n&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; &lt;i&gt;F&lt;/i&gt;&lt;sub&gt;1/2&lt;/sub&gt;[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]
&amp;nbsp;&amp;nbsp;&amp;nbsp; &lt;i&gt;p&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;v&lt;/sub&gt; &lt;i&gt;F&lt;/i&gt;&lt;sub&gt;1/2&lt;/sub&gt;[−&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; / &lt;i&gt;kT&lt;/i&gt;]&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;F&lt;/i&gt;&lt;sub&gt;1/2&lt;/sub&gt;(η) = (2/√π) ∫&lt;sub&gt;0&lt;/sub&gt;&lt;sup&gt;∞&lt;/sup&gt; √&lt;i&gt;x&lt;/i&gt; / [1 + exp(&lt;i&gt;x&lt;/i&gt; − η)] d&lt;i&gt;x&lt;/i&gt;&lt;/p&gt;
&lt;p&gt;(normalised so that &lt;span class=&quot;m&quot;&gt;&lt;i&gt;F&lt;/i&gt;&lt;sub&gt;1/2&lt;/sub&gt;(η) → exp(η)&lt;/span&gt; as &lt;span class=&quot;m&quot;&gt;η → −∞&lt;/span&gt;).
The formulas for &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt;&lt;/span&gt;, the search, its limit on the number of moves and the ratio test are the same.
In the degenerate range the Fermi level comes out higher (lower in p-type material); for Si with &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 10&lt;sup&gt;19&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt;
and &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 45 meV&lt;/span&gt;, for example, it differs by about 1 meV or more at 300 K. At low densities the two statistics differ by
less than 10&lt;sup&gt;−4&lt;/sup&gt; eV. With this option the saved text and spreadsheet files have the line
&quot;統計: フェルミ・ディラック&quot; (statistics: Fermi-Dirac) after the inputs.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;測定データへのフィット&lt;/h2&gt;
&lt;p&gt;「解析」メニューの「フィット」で開くパネルは、開いた測定データ (電子濃度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt; または正孔濃度
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt; の温度依存性) にこのモデルを最小二乗法で合わせます。最小にするのは、測定点ごとの濃度の対数の差の二乗和です。&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;χ&lt;sup&gt;2&lt;/sup&gt; = Σ&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; [(ln &lt;i&gt;y&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; − ln &lt;i&gt;y&lt;/i&gt;&lt;sub&gt;model&lt;/sub&gt;(&lt;i&gt;T&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt;)) / &lt;i&gt;s&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt;]&lt;sup&gt;2&lt;/sup&gt;&lt;/p&gt;
&lt;p&gt;対数の差は相対的なずれなので、10&lt;sup&gt;11&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; の点も 10&lt;sup&gt;16&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; の点も同じ重みで効きます。
測定データに不確かさ &lt;span class=&quot;m&quot;&gt;σ&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt;&lt;/span&gt; があれば &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; = σ&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; / &lt;i&gt;y&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt;&lt;/span&gt;
(相対不確かさ) で重みを付け、なければ &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; = 1&lt;/span&gt; とします。
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt; と &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; は log&lt;sub&gt;10&lt;/sub&gt; の値として動かします。
濃度は何桁も変わりうるので、対数で動かすと残差の変わり方がどの桁でもほぼ同じになり、負の濃度にもなりません。
最小化には GSL の信頼領域 Levenberg–Marquardt 法を使います。&lt;/p&gt;
&lt;p&gt;標準誤差は、最小点での共分散行列 &lt;span class=&quot;m&quot;&gt;(&lt;i&gt;J&lt;/i&gt;&lt;sup&gt;T&lt;/sup&gt;&lt;i&gt;J&lt;/i&gt;)&lt;sup&gt;−1&lt;/sup&gt;&lt;/span&gt; の対角成分から求めます。
不確かさがないときは残差のばらつきを不確かさの代わりとし、&lt;span class=&quot;m&quot;&gt;(χ&lt;sup&gt;2&lt;/sup&gt;/自由度)&lt;sup&gt;1/2&lt;/sup&gt;&lt;/span&gt; 倍します。
相対誤差が 50 % を超えるパラメータと、相関係数の大きさが 0.95 を超える組は「決まりにくい」と警告します。
たとえば補償の小さい試料では、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; は曲線をほとんど動かさず、よく決まりません。&lt;/p&gt;
&lt;p&gt;フィットの中のモデルは、実行ボタンの計算で使う上の探索ではなく、フェルミ準位を両側から挟み込んで機械精度まで絞る
Brent 法 (GSL の gsl_root_fsolver_brent) で電荷中性条件を解きます。探索の答えは 10&lt;sup&gt;−4&lt;/sup&gt; eV 程度の刻みでしか定まらないため、
パラメータを少し変えても濃度が変わらなかったり急に跳んだりして、&lt;span class=&quot;m&quot;&gt;χ&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; が階段状になります。
階段の上では傾きが 0 か無限大になり、最小二乗法は進む向きを見つけられません。挟み込みの解はパラメータについて滑らかです。
パネルのスライダーで描くモデル曲線も同じ解き方で求めています。&lt;/p&gt;

</source>
        <translation>&lt;h2&gt;Fitting measured data&lt;/h2&gt;
&lt;p&gt;The panel opened with &quot;Fit&quot; in the &quot;Analysis&quot; menu fits this model by least squares to the open measured data (the temperature dependence of the electron density &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt;
or the hole density &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt;). It minimises the sum of the squared differences of the logarithms of the densities at the measured points.&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;χ&lt;sup&gt;2&lt;/sup&gt; = Σ&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; [(ln &lt;i&gt;y&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; − ln &lt;i&gt;y&lt;/i&gt;&lt;sub&gt;model&lt;/sub&gt;(&lt;i&gt;T&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt;)) / &lt;i&gt;s&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt;]&lt;sup&gt;2&lt;/sup&gt;&lt;/p&gt;
&lt;p&gt;A difference of logarithms is a relative deviation, so a point at 10&lt;sup&gt;11&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; weighs as much as one at 10&lt;sup&gt;16&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;.
When the data carry uncertainties &lt;span class=&quot;m&quot;&gt;σ&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt;&lt;/span&gt;, the points are weighted with &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; = σ&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; / &lt;i&gt;y&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt;&lt;/span&gt;
(the relative uncertainty); otherwise &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;sub&gt;&lt;i&gt;i&lt;/i&gt;&lt;/sub&gt; = 1&lt;/span&gt;.
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; are varied as their log&lt;sub&gt;10&lt;/sub&gt;.
Densities may span many decades; varying the logarithm makes the residuals respond about equally at every decade, and a density can never become negative.
The minimisation uses GSL&apos;s trust-region Levenberg–Marquardt method.&lt;/p&gt;
&lt;p&gt;The standard errors come from the diagonal of the covariance matrix &lt;span class=&quot;m&quot;&gt;(&lt;i&gt;J&lt;/i&gt;&lt;sup&gt;T&lt;/sup&gt;&lt;i&gt;J&lt;/i&gt;)&lt;sup&gt;−1&lt;/sup&gt;&lt;/span&gt; at the minimum.
Without uncertainties the scatter of the residuals stands in for them, and the errors are multiplied by &lt;span class=&quot;m&quot;&gt;(χ&lt;sup&gt;2&lt;/sup&gt;/dof)&lt;sup&gt;1/2&lt;/sup&gt;&lt;/span&gt;.
A parameter with a relative error above 50 % and a pair with a correlation coefficient above 0.95 in magnitude are flagged as poorly determined.
In a sample with little compensation, for example, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; hardly moves the curve and is poorly determined.&lt;/p&gt;
&lt;p&gt;Inside the fit, the model does not use the search above (the one the Run button uses); it solves charge neutrality with Brent&apos;s method
(GSL&apos;s gsl_root_fsolver_brent), which brackets the Fermi level from both sides and narrows it to machine precision. The search&apos;s answer is fixed only in steps of about 10&lt;sup&gt;−4&lt;/sup&gt; eV,
so a small change of a parameter may leave the density unchanged or make it jump, and &lt;span class=&quot;m&quot;&gt;χ&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; becomes a staircase.
On a staircase the slope is zero or infinite, and least squares cannot find a direction to go. The bracketed solution is smooth in the parameters.
The model curve drawn with the panel&apos;s sliders is computed the same way.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h2&gt;傾きから活性化エネルギーを読む&lt;/h2&gt;
&lt;p&gt;濃度のグラフの上で Shift キーを押しながら横にドラッグすると、その &lt;span class=&quot;m&quot;&gt;1000/&lt;i&gt;T&lt;/i&gt;&lt;/span&gt; の範囲にある点
(測定点、またはモデルの曲線) の &lt;span class=&quot;m&quot;&gt;ln &lt;i&gt;n&lt;/i&gt;&lt;/span&gt; を &lt;span class=&quot;m&quot;&gt;1/&lt;i&gt;T&lt;/i&gt;&lt;/span&gt; に対して最小二乗法で直線に当てはめ、
傾きを活性化エネルギーとして meV で示します。&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;E&lt;/i&gt; = −&lt;i&gt;k&lt;/i&gt; · d(ln &lt;i&gt;n&lt;/i&gt;) / d(1/&lt;i&gt;T&lt;/i&gt;)&lt;/p&gt;
&lt;p&gt;&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;/span&gt; はそのまま準位の深さではありません。濃度には温度のべきの因子が掛かっていて、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;sup&gt;&lt;i&gt;a&lt;/i&gt;&lt;/sup&gt;&lt;/span&gt; の因子は傾きに &lt;span class=&quot;m&quot;&gt;&lt;i&gt;akT&lt;/i&gt;&lt;/span&gt; を加えます。
範囲の平均温度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;T̄&lt;/i&gt;&lt;/span&gt; でその分を除くと、領域ごとに次のように読めます。&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;補償のない凍結領域、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ∝ &lt;i&gt;T&lt;/i&gt;&lt;sup&gt;3/4&lt;/sup&gt; exp(−Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;/2&lt;i&gt;kT&lt;/i&gt;)&lt;/span&gt;:
&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ 2(&lt;i&gt;E&lt;/i&gt; − ¾&lt;i&gt;kT̄&lt;/i&gt;)&lt;/span&gt;&lt;/li&gt;
&lt;li&gt;補償された凍結領域 (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; が &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt; よりずっと大きい)、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ∝ &lt;i&gt;T&lt;/i&gt;&lt;sup&gt;3/2&lt;/sup&gt; exp(−Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;/&lt;i&gt;kT&lt;/i&gt;)&lt;/span&gt;:
&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ &lt;i&gt;E&lt;/i&gt; − (3/2)&lt;i&gt;kT̄&lt;/i&gt;&lt;/span&gt;&lt;/li&gt;
&lt;li&gt;真性領域、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt; ∝ &lt;i&gt;T&lt;/i&gt;&lt;sup&gt;3/2&lt;/sup&gt; exp(−&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/2&lt;i&gt;kT&lt;/i&gt;)&lt;/span&gt;:
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; ≈ 2(&lt;i&gt;E&lt;/i&gt; − (3/2)&lt;i&gt;kT̄&lt;/i&gt;)&lt;/span&gt;。&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;&lt;/span&gt; は温度とともに小さくなるので、
この読みは 0 K に外挿したギャップに近い値になります。&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;p 型では正孔濃度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt; と &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; が同じ役をします。
モデルの曲線ではプログラムがどの領域かを知っているので、その名前と読みを示します。測定点では領域が分からないので、三つの読みを並べて示します。&lt;/p&gt;
&lt;p&gt;このプログラムで計算した例: Si、&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 45 meV&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 10&lt;sup&gt;15&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt;
の 20〜30 K の傾きは、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 0&lt;/span&gt; なら &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt; = @E0@ meV&lt;/span&gt;、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 10&lt;sup&gt;13&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt; なら &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt; = @E1@ meV&lt;/span&gt; です。
前者を補償のない式で読むと &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ @R0@ meV&lt;/span&gt;、後者を補償された式で読むと
&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ @R1@ meV&lt;/span&gt; で、どちらも 45 meV に近くなります。
ところが補償を知らずに後者を補償のない式で読むと &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ @W1@ meV&lt;/span&gt;、
前者を補償された式で読むと &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ @W0@ meV&lt;/span&gt; となり、答えが 2 倍ほど違ってしまいます。
ドナーのわずか 1 % の補償で傾きが倍になるので、ホール測定のグラフから &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt; を読むには
補償の程度を知るか、フィットで &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; も合わせる必要があります。&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Reading an activation energy from a slope&lt;/h2&gt;
&lt;p&gt;Dragging sideways on the density chart with the Shift key held fits a straight line by least squares to &lt;span class=&quot;m&quot;&gt;ln &lt;i&gt;n&lt;/i&gt;&lt;/span&gt; against &lt;span class=&quot;m&quot;&gt;1/&lt;i&gt;T&lt;/i&gt;&lt;/span&gt;
for the points (measured points, or the model curve) in that range of &lt;span class=&quot;m&quot;&gt;1000/&lt;i&gt;T&lt;/i&gt;&lt;/span&gt;,
and shows the slope as an activation energy in meV.&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;E&lt;/i&gt; = −&lt;i&gt;k&lt;/i&gt; · d(ln &lt;i&gt;n&lt;/i&gt;) / d(1/&lt;i&gt;T&lt;/i&gt;)&lt;/p&gt;
&lt;p&gt;&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;/span&gt; is not the depth of a level as it stands. The densities carry a power-of-temperature factor,
and a factor &lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;sup&gt;&lt;i&gt;a&lt;/i&gt;&lt;/sup&gt;&lt;/span&gt; adds &lt;span class=&quot;m&quot;&gt;&lt;i&gt;akT&lt;/i&gt;&lt;/span&gt; to the slope.
Removing that part at the mean temperature of the range, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;T̄&lt;/i&gt;&lt;/span&gt;, each range reads as follows.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Uncompensated freeze-out, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ∝ &lt;i&gt;T&lt;/i&gt;&lt;sup&gt;3/4&lt;/sup&gt; exp(−Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;/2&lt;i&gt;kT&lt;/i&gt;)&lt;/span&gt;:
&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ 2(&lt;i&gt;E&lt;/i&gt; − ¾&lt;i&gt;kT̄&lt;/i&gt;)&lt;/span&gt;&lt;/li&gt;
&lt;li&gt;Compensated freeze-out (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; much larger than &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;/span&gt;),
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ∝ &lt;i&gt;T&lt;/i&gt;&lt;sup&gt;3/2&lt;/sup&gt; exp(−Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;/&lt;i&gt;kT&lt;/i&gt;)&lt;/span&gt;:
&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ &lt;i&gt;E&lt;/i&gt; − (3/2)&lt;i&gt;kT̄&lt;/i&gt;&lt;/span&gt;&lt;/li&gt;
&lt;li&gt;Intrinsic, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt; ∝ &lt;i&gt;T&lt;/i&gt;&lt;sup&gt;3/2&lt;/sup&gt; exp(−&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;/2&lt;i&gt;kT&lt;/i&gt;)&lt;/span&gt;:
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; ≈ 2(&lt;i&gt;E&lt;/i&gt; − (3/2)&lt;i&gt;kT̄&lt;/i&gt;)&lt;/span&gt;. Since &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;&lt;/span&gt; shrinks with temperature,
this reading comes close to the gap extrapolated to 0 K.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;In p-type material the hole density &lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; play the same roles.
On the model curve the program knows the range, and shows its name and reading. For measured points the range is unknown, so all three readings are shown side by side.&lt;/p&gt;
&lt;p&gt;An example computed with this program: for Si with &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 45 meV&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 10&lt;sup&gt;15&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt;,
the slope between 20 and 30 K is &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt; = @E0@ meV&lt;/span&gt; with &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 0&lt;/span&gt;
and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt; = @E1@ meV&lt;/span&gt; with &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 10&lt;sup&gt;13&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt;.
Reading the first with the uncompensated formula gives &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ @R0@ meV&lt;/span&gt;, and the second with the compensated formula
&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ @R1@ meV&lt;/span&gt;; both are close to 45 meV.
But reading the second with the uncompensated formula, not knowing about the compensation, gives &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ @W1@ meV&lt;/span&gt;,
and reading the first with the compensated formula gives &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; ≈ @W0@ meV&lt;/span&gt;: the answers differ by a factor of about 2.
Compensating a mere 1 % of the donors doubles the slope, so reading &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt; from a Hall-measurement chart
requires knowing the degree of compensation, or fitting &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; as well.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>
&lt;h3&gt;ホール係数のフィット (符号反転をまたいで)&lt;/h3&gt;
&lt;p&gt;輸送特性を計算しているとき、フィットパネルは測定したホール係数を符号のまま二種キャリアの
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; に合わせます。符号の変わる温度をまたぐ測定 (p 型の試料を真性領域まで温めたもの) も、
すべての点を一度に合わせます。&lt;span class=&quot;m&quot;&gt;ln|&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H&lt;/sub&gt;|&lt;/span&gt; は符号反転の点で値をもたないので、
残差は 0 をまたいでも定義される次の形にしています。&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt; = asinh(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt; / &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt;) − asinh(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H,モデル&lt;/sub&gt;(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt;) / &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt;)&lt;/p&gt;
&lt;p&gt;&lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt; は測定点の &lt;span class=&quot;m&quot;&gt;|&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H&lt;/sub&gt;|&lt;/span&gt; の中央値の 1/10 です。&lt;span class=&quot;m&quot;&gt;|&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;| ≫ &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt;&lt;/span&gt; では
これは ln(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt;/&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H,モデル&lt;/sub&gt;)、つまりほかのフィットと同じ相対的な残差になり、符号反転の近くでは
(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt; − &lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H,モデル&lt;/sub&gt;)/&lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt;、データの大きさを単位とする絶対的な残差になります。
符号反転のすぐそばの点もその隣の点と同じ重みで数え、符号の違うモデルは大きく外れた点として扱われます。
すべての点に不確かさ &lt;span class=&quot;m&quot;&gt;σ&lt;sub&gt;R&lt;/sub&gt;&lt;/span&gt; があるときは、代わりに (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt; − &lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H,モデル&lt;/sub&gt;)/&lt;span class=&quot;m&quot;&gt;σ&lt;sub&gt;R&lt;/sub&gt;&lt;/span&gt; を使います。&lt;/p&gt;
&lt;p&gt;結果には符号反転の温度を二つ示します: モデルの値 (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;/span&gt;) = 0&lt;/span&gt; の根を格子で挟んで Brent 法で求めたもの) と、
測定値の値 (温度順に並べて符号の変わる二点の間を直線で補間したもの) です。
輸送特性を計算していないときは、一種類のキャリアのモデルでは符号反転を表せないので、両方の符号をもつ測定値はフィットせず、
輸送特性をオンにするか尋ねます。&lt;/p&gt;
&lt;p&gt;どのフィットでも、パラメータは物理的な範囲の中で動かします: 密度 10&lt;sup&gt;6&lt;/sup&gt;〜10&lt;sup&gt;22&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; (対数で)、
準位 0〜&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;g&lt;/sub&gt;(0)、有効質量 0.01〜10、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;g&lt;/sub&gt;(0) 0.05〜5 eV。値が範囲の端で止まったとき、
&lt;span class=&quot;m&quot;&gt;χ&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; が初期値より大きいとき、最小値でないところで止まったときは「収束しました」とは言わず、
どのパラメータがなぜそうなったかを示します。&lt;/p&gt;
</source>
        <translation>
&lt;h3&gt;Fitting the Hall coefficient (across its sign reversal)&lt;/h3&gt;
&lt;p&gt;While transport properties are calculated, the fit panel fits the measured Hall coefficient, sign and all, with the two-carrier
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; formula. A run across the temperature where the sign changes (a p-type sample heated into its intrinsic range)
is fitted with all its points at once. &lt;span class=&quot;m&quot;&gt;ln|&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H&lt;/sub&gt;|&lt;/span&gt; has no value at the reversal,
so the residual takes the following form, defined through zero as well.&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt; = asinh(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt; / &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt;) − asinh(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H,model&lt;/sub&gt;(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt;) / &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt;)&lt;/p&gt;
&lt;p&gt;&lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt; is 1/10 of the median of the measured &lt;span class=&quot;m&quot;&gt;|&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H&lt;/sub&gt;|&lt;/span&gt; of the points. Where &lt;span class=&quot;m&quot;&gt;|&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;| ≫ &lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt;&lt;/span&gt; it is
ln(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt;/&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H,model&lt;/sub&gt;), the same relative residual as the other fits; near the reversal it is
(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt; − &lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H,model&lt;/sub&gt;)/&lt;span class=&quot;m&quot;&gt;&lt;i&gt;s&lt;/i&gt;&lt;/span&gt;, an absolute residual in units of the data&apos;s size.
Points right at the reversal count as much as their neighbours, and a model of the other sign counts as far off.
When every point has an uncertainty &lt;span class=&quot;m&quot;&gt;σ&lt;sub&gt;R&lt;/sub&gt;&lt;/span&gt;, (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;i&lt;/sub&gt; − &lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;H,model&lt;/sub&gt;)/&lt;span class=&quot;m&quot;&gt;σ&lt;sub&gt;R&lt;/sub&gt;&lt;/span&gt; is used instead.&lt;/p&gt;
&lt;p&gt;The result gives two reversal temperatures: the model&apos;s (the root of &lt;span class=&quot;m&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;T&lt;/i&gt;&lt;/span&gt;) = 0&lt;/span&gt;, bracketed on a grid and found by Brent&apos;s method) and
the data&apos;s (interpolated linearly between the two points, in order of temperature, where the sign changes).
Without transport, the one-carrier model cannot show a reversal, so measured values of both signs are not fitted;
the panel asks whether to turn transport on.&lt;/p&gt;
&lt;p&gt;In every fit the parameters move within physical ranges: densities 10&lt;sup&gt;6&lt;/sup&gt; to 10&lt;sup&gt;22&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; (as logarithms),
levels 0 to &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;g&lt;/sub&gt;(0), effective masses 0.01 to 10, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;g&lt;/sub&gt;(0) 0.05 to 5 eV. When a value stops at the end of its range,
when &lt;span class=&quot;m&quot;&gt;χ&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; ends above its start value, or when the fit stops away from a minimum, it does not say &quot;converged&quot;;
it says which parameter and why.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;低温ではこの最後の歩幅も &lt;span class=&quot;m&quot;&gt;&lt;i&gt;kT&lt;/i&gt;&lt;/span&gt; に比べて小さくなく、打ち切りまで進んだ探索は釣り合いの点から離れたところで止まります。
たとえば Ge、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 10&lt;sup&gt;15&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 10 meV&lt;/span&gt; の 20 K では、
正孔濃度が精密解より @SHORTP@ % 小さく、両辺の和が @SHORTB@ % 食い違います。
両辺の差が大きい方の和の 10&lt;sup&gt;−6&lt;/sup&gt; を超えたまま止まった点があると、計算後にステータスバーへ
「… 点で電荷の釣り合いが 10^-6 に届いていません」とその数を表示し、濃度のグラフのその温度範囲に赤い色を付けます。
「オプション」メニューの「探索を精密解で仕上げる」を選ぶと、それらの点だけを、下の「測定データへのフィット」で述べる
Brent 法の精密解で求め直します。ほかの点の値と、次の温度の探索の出発点は変わりません。&lt;/p&gt;
&lt;p&gt;数 K の低温では、探索の途中で試すフェルミ準位によって、濃度や両辺の比が倍精度の数で表せる範囲 (約 10&lt;sup&gt;308&lt;/sup&gt;) を超えることがあります。
そのときは超えた側の電荷が大きいものとして、フェルミ準位をもう一方へ動かして探索を続けます。&lt;/p&gt;

</source>
        <translation>&lt;p&gt;At low temperature even this last step is not small beside &lt;span class=&quot;m&quot;&gt;&lt;i&gt;kT&lt;/i&gt;&lt;/span&gt;, and a search that reaches the cap stops away from the balance point.
For Ge with &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 10&lt;sup&gt;15&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 10 meV&lt;/span&gt; at 20 K, for example,
the hole density comes out @SHORTP@ % below the exact solution and the two sides differ by @SHORTB@ %.
Where points stop with the two sides more than 10&lt;sup&gt;−6&lt;/sup&gt; of the larger sum apart, the status bar shows how many after the run
(&quot;… points short of the charge balance to 10^-6&quot;) and the density chart shades their temperatures in red.
Options → &quot;Finish the walk with the exact solve&quot; recomputes just those points with the
Brent method described under &quot;Fitting measured data&quot; below; the other points&apos; values, and where the next temperature&apos;s search starts, do not change.&lt;/p&gt;
&lt;p&gt;At a few kelvin a trial Fermi level can make a density, or the ratio of the two sides, exceed what a double can hold (about 10&lt;sup&gt;308&lt;/sup&gt;).
The search then takes the overflowing side as the larger charge, moves the Fermi level towards the other side and goes on.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>&lt;h2&gt;モデルの限界の大きさ&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;真性キャリア濃度.&lt;/b&gt; 材料の既定値で計算した 300 K の &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; は、
Si %1、Ge %2、GaAs %3 cm&lt;sup&gt;−3&lt;/sup&gt; です。広く使われる値 (Sze と Ng, 第 3 版, 2007) は
Si 9.65×10&lt;sup&gt;9&lt;/sup&gt;、Ge 2.0×10&lt;sup&gt;13&lt;/sup&gt;、GaAs 2.1×10&lt;sup&gt;6&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; で、モデルはその
%4 倍、%5 倍、%6 倍です (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; では 2 乗の比)。
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; が小さいと、真性領域に入る温度、少数キャリアの濃度、ホール係数の符号が変わる温度が
実際の試料より高く (少数キャリアは少なく) なります。「ヘルプ」→「測定値との比較」で Morin と Maita の測定と並べて見られます。&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;How large the model&apos;s limits are&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Intrinsic carrier density.&lt;/b&gt; With the materials&apos; default values, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; at 300 K is
Si %1, Ge %2 and GaAs %3 cm&lt;sup&gt;−3&lt;/sup&gt;. The widely used values (Sze and Ng, 3rd ed., 2007) are
Si 9.65×10&lt;sup&gt;9&lt;/sup&gt;, Ge 2.0×10&lt;sup&gt;13&lt;/sup&gt; and GaAs 2.1×10&lt;sup&gt;6&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;; the model gives
%4, %5 and %6 times these (for &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;, the squares of the ratios).
A smaller &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; puts the onset of the intrinsic range, and the temperature where the Hall coefficient changes sign,
higher than in a real sample, and gives fewer minority carriers. Help → Comparison with measurements shows it beside Morin and Maita&apos;s measurements.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;高濃度のドープ.&lt;/b&gt; モデルのドナー準位は濃度によらず一つの深さにあります。Si、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 10&lt;sup&gt;19&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 45 meV&lt;/span&gt; では、
フェルミ・ディラック統計でも 300 K でドナーの %1 % が中性のまま残ります。実際の Si:P は
約 3.7×10&lt;sup&gt;18&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; を超えると金属的になり (モット転移; Rosenbaum ほか, 1980)、ドナーはすべてイオン化しています。
不純物の準位が重なって帯をつくり、イオン化エネルギーが濃度とともに小さくなり
(Pearson と Bardeen の形 &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;(&lt;i&gt;N&lt;/i&gt;) = Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; − α&lt;i&gt;N&lt;/i&gt;&lt;sup&gt;1/3&lt;/sup&gt;&lt;/span&gt;)、
バンドギャップも狭くなるためです。フェルミ・ディラック統計はキャリアの数え方を直すだけで、この二つは直しません。
10&lt;sup&gt;18&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; を超えるドープでは、モデルの凍結は実際より強く出ます。&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;b&gt;Heavy doping.&lt;/b&gt; The model&apos;s donor level lies at one depth whatever the density. For Si with
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 10&lt;sup&gt;19&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 45 meV&lt;/span&gt;,
%1 % of the donors stay neutral at 300 K, with Fermi–Dirac statistics too. Real Si:P becomes metallic above about
3.7×10&lt;sup&gt;18&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; (the Mott transition; Rosenbaum et al., 1980), and all its donors are ionised:
the impurity levels overlap into a band, the ionisation energy falls with the density
(Pearson and Bardeen&apos;s form &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;(&lt;i&gt;N&lt;/i&gt;) = Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; − α&lt;i&gt;N&lt;/i&gt;&lt;sup&gt;1/3&lt;/sup&gt;&lt;/span&gt;),
and the band gap narrows. Fermi–Dirac statistics only count the carriers correctly; they mend neither of the two.
Above 10&lt;sup&gt;18&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; the model&apos;s freeze-out is stronger than a real sample&apos;s.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;真性領域の傾き.&lt;/b&gt; 真性領域の傾きから読む &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;&lt;/span&gt; は、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(&lt;i&gt;T&lt;/i&gt;)&lt;/span&gt; をその温度範囲の直線として 0 K まで延ばした値に近く、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(0)&lt;/span&gt; ではありません。
Ge の既定値のモデルの &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; を 400〜700 K で読むと %1 meV で、モデルの
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(0)&lt;/span&gt; = %2 meV より大きくなります。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;移動度の単位.&lt;/b&gt; Conwell–Weisskopf の式に SI の値を入れると &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt; は m&lt;sup&gt;2&lt;/sup&gt;/(V·s) で出ます。
このプログラムはそれを 10&lt;sup&gt;4&lt;/sup&gt; 倍して cm&lt;sup&gt;2&lt;/sup&gt;/(V·s) で示します。&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;b&gt;The intrinsic slope.&lt;/b&gt; The &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;&lt;/span&gt; read from the slope of the intrinsic range is close to
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(&lt;i&gt;T&lt;/i&gt;)&lt;/span&gt; of that range extended as a straight line to 0 K, not &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(0)&lt;/span&gt;.
The model&apos;s &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt;&lt;sub&gt;i&lt;/sub&gt;&lt;/span&gt; of the Ge defaults read over 400–700 K gives %1 meV, more than the model&apos;s
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt;(0)&lt;/span&gt; = %2 meV.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;The unit of mobility.&lt;/b&gt; With SI values the Conwell–Weisskopf formula gives &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;I&lt;/sub&gt;&lt;/span&gt; in m&lt;sup&gt;2&lt;/sup&gt;/(V·s);
the program multiplies it by 10&lt;sup&gt;4&lt;/sup&gt; and shows cm&lt;sup&gt;2&lt;/sup&gt;/(V·s).&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;「モデル」ページで二つの係数を選べます: 元のモデル (0.5, 4。既定)、教科書
(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; = 2, &lt;i&gt;g&lt;/i&gt;&lt;sub&gt;A&lt;/sub&gt; = 4&lt;/span&gt;)、または入力した値です。式は&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; / {1 + &lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}
&amp;nbsp;&amp;nbsp;&amp;nbsp; &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; / {1 + &lt;i&gt;g&lt;/i&gt;&lt;sub&gt;A&lt;/sub&gt; exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}&lt;/p&gt;
&lt;p&gt;(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; − Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt;) です。
元のモデルの 0.5 は &lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; = 2&lt;/span&gt; の逆数 &lt;span class=&quot;m&quot;&gt;1/&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt;&lt;/span&gt; で、
指数の比の向きを入れ替えた式の係数が入れ替わったものです。その大きさをこのプログラムで計算すると、
Si、&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 45 meV&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 10&lt;sup&gt;15&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt; の 30 K で、
元のモデルの電子濃度は教科書 (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; = 2&lt;/span&gt;) の @GDU@ 倍、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 10&lt;sup&gt;13&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt; で補償すると @GDC@ 倍です。
補償のない凍結領域では &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ∝ (&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;/&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt;)&lt;sup&gt;1/2&lt;/sup&gt;&lt;/span&gt; なので比は
&lt;span class=&quot;m&quot;&gt;√4 = 2&lt;/span&gt; に、補償された凍結領域では &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ∝ 1/&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt;&lt;/span&gt; なので 4 に近づきます。
元のモデルで教科書どおりの試料の測定値をフィットすると、この分だけ &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt; が大きめに、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; が小さめに求まります。&lt;/p&gt;

</source>
        <translation>&lt;p&gt;On the Model page the two factors can be chosen: the original model (0.5, 4; the default), the textbook
(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; = 2, &lt;i&gt;g&lt;/i&gt;&lt;sub&gt;A&lt;/sub&gt; = 4&lt;/span&gt;), or values typed in. The formulas are&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;sup&gt;+&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; / {1 + &lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}
&amp;nbsp;&amp;nbsp;&amp;nbsp; &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;sup&gt;−&lt;/sup&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; / {1 + &lt;i&gt;g&lt;/i&gt;&lt;sub&gt;A&lt;/sub&gt; exp[(&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; − &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;F&lt;/sub&gt;) / &lt;i&gt;kT&lt;/i&gt;]}&lt;/p&gt;
&lt;p&gt;(&lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;g&lt;/sub&gt; − Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt;, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt;).
The original model&apos;s 0.5 is &lt;span class=&quot;m&quot;&gt;1/&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt;&lt;/span&gt;, the inverse of &lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; = 2&lt;/span&gt;: the factor of the formula written with the ratio in the exponent the other way round, swapped in.
As this program computes it, for Si with &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 45 meV&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; = 10&lt;sup&gt;15&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt; at 30 K,
the original model&apos;s electron density is @GDU@ times the textbook&apos;s (&lt;span class=&quot;m&quot;&gt;&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; = 2&lt;/span&gt;);
compensated with &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 10&lt;sup&gt;13&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt; it is @GDC@ times.
In uncompensated freeze-out &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ∝ (&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;/&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt;)&lt;sup&gt;1/2&lt;/sup&gt;&lt;/span&gt;, so the ratio approaches
&lt;span class=&quot;m&quot;&gt;√4 = 2&lt;/span&gt;; in compensated freeze-out &lt;span class=&quot;m&quot;&gt;&lt;i&gt;n&lt;/i&gt; ∝ 1/&lt;i&gt;g&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt;&lt;/span&gt;, so it approaches 4.
Fitting measurements of a textbook sample with the original model gives &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt;&lt;/span&gt; too large and
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; too small by this much.&lt;/p&gt;

</translation>
    </message>
    <message>
        <source>
&lt;h3&gt;Masetti の移動度 (「モデル」ページ、Si のみ)&lt;/h3&gt;
&lt;p&gt;「モデル」ページで移動度を Masetti にすると、Conwell–Weisskopf の式とマティーセンの規則の代わりに、
Masetti, Severi, Solmi が 300 K の Si の移動度をドーパント密度 &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; + &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt; に合わせた式を使います。&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;(&lt;i&gt;N&lt;/i&gt;, &lt;i&gt;T&lt;/i&gt;) = &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min1&lt;/sub&gt; exp(−&lt;i&gt;P&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;/&lt;i&gt;N&lt;/i&gt;)
+ (&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt;(&lt;i&gt;T&lt;/i&gt;) − &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min2&lt;/sub&gt;) / [1 + (&lt;i&gt;N&lt;/i&gt;/&lt;i&gt;C&lt;/i&gt;&lt;sub&gt;r&lt;/sub&gt;)&lt;sup&gt;α&lt;/sup&gt;]
− &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;1&lt;/sub&gt; / [1 + (&lt;i&gt;C&lt;/i&gt;&lt;sub&gt;s&lt;/sub&gt;/&lt;i&gt;N&lt;/i&gt;)&lt;sup&gt;β&lt;/sup&gt;]&lt;/p&gt;
&lt;p&gt;係数は論文の値で、電子はリン (「As」を選ぶとヒ素)、正孔はホウ素のものです (&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt; は cm&lt;sup&gt;2&lt;/sup&gt;/(V·s)、密度は cm&lt;sup&gt;−3&lt;/sup&gt;):
P: &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min1&lt;/sub&gt; = &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min2&lt;/sub&gt; = 68.5、&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;1&lt;/sub&gt; = 56.1、&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;max&lt;/sub&gt; = 1414、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;P&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;c&lt;/sub&gt; = 0、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;C&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;r&lt;/sub&gt; = 9.20×10&lt;sup&gt;16&lt;/sup&gt;、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;C&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;s&lt;/sub&gt; = 3.41×10&lt;sup&gt;20&lt;/sup&gt;、&lt;span class=&quot;m&quot;&gt;α&lt;/span&gt; = 0.711、&lt;span class=&quot;m&quot;&gt;β&lt;/span&gt; = 1.98;
As: 52.2、52.2、43.4、1417、0、9.68×10&lt;sup&gt;16&lt;/sup&gt;、3.43×10&lt;sup&gt;20&lt;/sup&gt;、0.680、2.0;
B: 44.9、0、29.0、470.5、9.23×10&lt;sup&gt;16&lt;/sup&gt;、2.23×10&lt;sup&gt;17&lt;/sup&gt;、6.10×10&lt;sup&gt;20&lt;/sup&gt;、0.719、2.0。&lt;/p&gt;
&lt;p&gt;論文の &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;max&lt;/sub&gt; の代わりに「移動度」ページの格子散乱移動度
&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;(&lt;i&gt;T&lt;/i&gt;) = μ&lt;sub&gt;L300&lt;/sub&gt; (&lt;i&gt;T&lt;/i&gt;/300 K)&lt;sup&gt;−&lt;i&gt;a&lt;/i&gt;&lt;/sup&gt;&lt;/span&gt; を入れます。
デバイスシミュレータが Masetti の式をほかの温度に使うときと同じ形です。Masetti の式は格子散乱も含めた移動度全体を合わせたものなので、
これを不純物散乱の部分としてマティーセンの規則で &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt; と組み合わせると、格子散乱を二度数えることになります
(低濃度で &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt;/2)。300 K で &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L300&lt;/sub&gt;&lt;/span&gt; を論文の &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;max&lt;/sub&gt; (1414, 470.5) にすると論文の値そのものになり、
既定の 1350, 450 では低濃度の端が 4.5 % 小さくなります。&lt;/p&gt;
&lt;p&gt;このプログラムで Si の既定値の 300 K の電子の移動度を比べると、Conwell–Weisskopf は Masetti の
10&lt;sup&gt;16&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt; で @MCW16@ 倍、10&lt;sup&gt;17&lt;/sup&gt; で @MCW17@ 倍、10&lt;sup&gt;18&lt;/sup&gt; で @MCW18@ 倍です。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;限界.&lt;/b&gt; &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min&lt;/sub&gt; などの係数は温度によらないので、不純物散乱が強くなる低温 (約 200 K 以下) では
移動度が大きめに出ます。&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;/span&gt; はイオン化していないドーパントも数えます (論文の横軸と同じ)。Ge と GaAs には使えません。
出典: G. Masetti, M. Severi, S. Solmi, IEEE Trans. Electron Devices &lt;b&gt;30&lt;/b&gt;, 764 (1983)。&lt;/p&gt;
</source>
        <translation>
&lt;h3&gt;Masetti&apos;s mobility (Model page, Si only)&lt;/h3&gt;
&lt;p&gt;With the mobility set to Masetti on the Model page, the program uses, in place of the Conwell–Weisskopf formula and Matthiessen&apos;s rule,
Masetti, Severi and Solmi&apos;s fit of the mobility of Si at 300 K against the dopant density &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt; = &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;d&lt;/sub&gt; + &lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt;&lt;/span&gt;.&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;(&lt;i&gt;N&lt;/i&gt;, &lt;i&gt;T&lt;/i&gt;) = &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min1&lt;/sub&gt; exp(−&lt;i&gt;P&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt;/&lt;i&gt;N&lt;/i&gt;)
+ (&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt;(&lt;i&gt;T&lt;/i&gt;) − &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min2&lt;/sub&gt;) / [1 + (&lt;i&gt;N&lt;/i&gt;/&lt;i&gt;C&lt;/i&gt;&lt;sub&gt;r&lt;/sub&gt;)&lt;sup&gt;α&lt;/sup&gt;]
− &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;1&lt;/sub&gt; / [1 + (&lt;i&gt;C&lt;/i&gt;&lt;sub&gt;s&lt;/sub&gt;/&lt;i&gt;N&lt;/i&gt;)&lt;sup&gt;β&lt;/sup&gt;]&lt;/p&gt;
&lt;p&gt;The coefficients are the paper&apos;s: phosphorus for electrons (arsenic when &quot;As&quot; is chosen), boron for holes (&lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt; in cm&lt;sup&gt;2&lt;/sup&gt;/(V·s), densities in cm&lt;sup&gt;−3&lt;/sup&gt;):
P: &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min1&lt;/sub&gt; = &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min2&lt;/sub&gt; = 68.5, &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;1&lt;/sub&gt; = 56.1, &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;max&lt;/sub&gt; = 1414, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;P&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;c&lt;/sub&gt; = 0, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;C&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;r&lt;/sub&gt; = 9.20×10&lt;sup&gt;16&lt;/sup&gt;, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;C&lt;/i&gt;&lt;/span&gt;&lt;sub&gt;s&lt;/sub&gt; = 3.41×10&lt;sup&gt;20&lt;/sup&gt;, &lt;span class=&quot;m&quot;&gt;α&lt;/span&gt; = 0.711, &lt;span class=&quot;m&quot;&gt;β&lt;/span&gt; = 1.98;
As: 52.2, 52.2, 43.4, 1417, 0, 9.68×10&lt;sup&gt;16&lt;/sup&gt;, 3.43×10&lt;sup&gt;20&lt;/sup&gt;, 0.680, 2.0;
B: 44.9, 0, 29.0, 470.5, 9.23×10&lt;sup&gt;16&lt;/sup&gt;, 2.23×10&lt;sup&gt;17&lt;/sup&gt;, 6.10×10&lt;sup&gt;20&lt;/sup&gt;, 0.719, 2.0.&lt;/p&gt;
&lt;p&gt;In place of the paper&apos;s &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;max&lt;/sub&gt; the program puts the lattice mobility of the Mobility page,
&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;(&lt;i&gt;T&lt;/i&gt;) = μ&lt;sub&gt;L300&lt;/sub&gt; (&lt;i&gt;T&lt;/i&gt;/300 K)&lt;sup&gt;−&lt;i&gt;a&lt;/i&gt;&lt;/sup&gt;&lt;/span&gt;,
the form in which device simulators carry Masetti&apos;s formula to other temperatures. Masetti&apos;s formula fits the whole mobility, lattice scattering included;
taking it as the impurity part and combining it with &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt; by Matthiessen&apos;s rule would count lattice scattering twice
(&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L&lt;/sub&gt;&lt;/span&gt;/2 at low doping). With &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;L300&lt;/sub&gt;&lt;/span&gt; set to the paper&apos;s &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;max&lt;/sub&gt; (1414, 470.5) it gives the paper&apos;s values at 300 K;
with the defaults 1350, 450 the low-doping end is 4.5 % lower.&lt;/p&gt;
&lt;p&gt;For the electrons of Si with the defaults at 300 K, this program&apos;s Conwell–Weisskopf mobility is
@MCW16@ times Masetti&apos;s at 10&lt;sup&gt;16&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;, @MCW17@ times at 10&lt;sup&gt;17&lt;/sup&gt; and @MCW18@ times at 10&lt;sup&gt;18&lt;/sup&gt;.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Limits.&lt;/b&gt; The coefficients such as &lt;span class=&quot;m&quot;&gt;μ&lt;/span&gt;&lt;sub&gt;min&lt;/sub&gt; do not change with temperature, so at low temperature (below about 200 K), where impurity scattering grows,
the mobility comes out too large. &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;/span&gt; counts the dopants whether ionised or not (as the paper&apos;s abscissa does). Not for Ge and GaAs.
Source: G. Masetti, M. Severi, S. Solmi, IEEE Trans. Electron Devices &lt;b&gt;30&lt;/b&gt;, 764 (1983).&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>
&lt;h3&gt;電子と正孔のホール因子 (「移動度」ページ)&lt;/h3&gt;
&lt;p&gt;「移動度」ページのホール因子の正孔の欄に &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt;&lt;/span&gt; を入れると、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; の欄は電子の
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hn&lt;/sub&gt;&lt;/span&gt; になり、&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt; = (&lt;i&gt;p&lt;/i&gt; &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt; &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; − &lt;i&gt;n&lt;/i&gt; &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hn&lt;/sub&gt; &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;) / (&lt;i&gt;q&lt;/i&gt;(&lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;/span&gt; + &lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;/span&gt;)&lt;sup&gt;2&lt;/sup&gt;)&lt;/p&gt;
&lt;p&gt;で計算します。空欄なら一つの &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; を両方に使います (元の式)。一つの &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; では
ホール係数の符号が変わる温度は &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; によりませんが、二つが違うと
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt; &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt; &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; = &lt;i&gt;n&lt;/i&gt; &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hn&lt;/sub&gt; &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;&lt;/span&gt; の温度に動きます。
Ge の既定値、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 8.6×10&lt;sup&gt;14&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt;、&lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 11 meV&lt;/span&gt; で計算すると、
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt; = &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hn&lt;/sub&gt;&lt;/span&gt; で @REV0@ K、&lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt;&lt;/span&gt; を 10 % 大きくすると @REV1@ K、10 % 小さくすると @REV2@ K です。
ホール因子は散乱の機構とバンドの形で決まり、球形のバンドの非縮退な電子では音響フォノン散乱で &lt;span class=&quot;m&quot;&gt;3π/8 ≈ 1.18&lt;/span&gt;、
イオン化不純物散乱で &lt;span class=&quot;m&quot;&gt;315π/512 ≈ 1.93&lt;/span&gt; です (K. Seeger, Semiconductor Physics)。縮退した価電子帯の正孔では 1 より小さくなることもあります。&lt;/p&gt;
</source>
        <translation>
&lt;h3&gt;Hall factors of electrons and holes (Mobility page)&lt;/h3&gt;
&lt;p&gt;With &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt;&lt;/span&gt; in the holes&apos; box of the Hall factor on the Mobility page, the &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; box becomes the electrons&apos;
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hn&lt;/sub&gt;&lt;/span&gt;, and&lt;/p&gt;
&lt;p class=&quot;f&quot;&gt;&lt;i&gt;R&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt; = (&lt;i&gt;p&lt;/i&gt; &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt; &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; − &lt;i&gt;n&lt;/i&gt; &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hn&lt;/sub&gt; &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;) / (&lt;i&gt;q&lt;/i&gt;(&lt;i&gt;n&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;/span&gt; + &lt;i&gt;p&lt;/i&gt;&lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;/span&gt;)&lt;sup&gt;2&lt;/sup&gt;)&lt;/p&gt;
&lt;p&gt;Empty, one &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt; serves both (the original formula). With one &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;H&lt;/sub&gt;&lt;/span&gt;
the temperature where the Hall coefficient changes sign does not depend on it; with two that differ it moves to where
&lt;span class=&quot;m&quot;&gt;&lt;i&gt;p&lt;/i&gt; &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt; &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;p&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt; = &lt;i&gt;n&lt;/i&gt; &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hn&lt;/sub&gt; &lt;span class=&quot;m&quot;&gt;μ&lt;sub&gt;n&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;&lt;/span&gt;&lt;/span&gt;.
Computed with the Ge defaults, &lt;span class=&quot;m&quot;&gt;&lt;i&gt;N&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 8.6×10&lt;sup&gt;14&lt;/sup&gt; cm&lt;sup&gt;−3&lt;/sup&gt;&lt;/span&gt; and &lt;span class=&quot;m&quot;&gt;Δ&lt;i&gt;E&lt;/i&gt;&lt;sub&gt;a&lt;/sub&gt; = 11 meV&lt;/span&gt;:
@REV0@ K with &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt; = &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hn&lt;/sub&gt;&lt;/span&gt;, @REV1@ K with &lt;span class=&quot;m&quot;&gt;&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;Hp&lt;/sub&gt;&lt;/span&gt; 10 % larger and @REV2@ K with it 10 % smaller.
The Hall factor depends on the scattering and on the shape of the band: for non-degenerate electrons in a spherical band it is &lt;span class=&quot;m&quot;&gt;3π/8 ≈ 1.18&lt;/span&gt; for acoustic-phonon scattering
and &lt;span class=&quot;m&quot;&gt;315π/512 ≈ 1.93&lt;/span&gt; for ionised-impurity scattering (K. Seeger, Semiconductor Physics). Holes in the degenerate valence band can have factors below 1.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>メソッド「%1」の引数の数が正しくありません（%2 個必要なところに %3 個渡されました）。</source>
        <translation>Wrong number of arguments for method &quot;%1&quot; (%2 needed, %3 given).</translation>
    </message>
    <message>
        <source>表計算アプリケーションは既に終了しています。</source>
        <translation>The spreadsheet application has already quit.</translation>
    </message>
    <message>
        <source>クリップボードを読み取れません。</source>
        <translation>The clipboard cannot be read.</translation>
    </message>
    <message>
        <source>オートメーション オブジェクト %1 にはプロパティ「%2」がありません。</source>
        <translation>Automation object %1 has no property &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>オートメーション オブジェクト %1 にはメソッド「%2」がありません。</source>
        <translation>Automation object %1 has no method &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>クリップボードに貼り付けるテキストがありません。</source>
        <translation>The clipboard holds no text to paste.</translation>
    </message>
    <message>
        <source>アクティブなシートがありません（ブックが開かれていません）。</source>
        <translation>There is no active sheet (no workbook is open).</translation>
    </message>
    <message>
        <source>オートメーション オブジェクト「%1」を作成できません（このクラスは登録されていません）。</source>
        <translation>Automation object &quot;%1&quot; cannot be created (the class is not registered).</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できませんでした（%2）</source>
        <translation>The file &quot;%1&quot; could not be saved (%2)</translation>
    </message>
    <message>
        <source>ファイル名がありません</source>
        <translation>No file name given</translation>
    </message>
    <message>
        <source>この形式には対応していません。拡張子は .xls か .xlsx か .csv にしてください</source>
        <translation>This format is not supported. Use the extension .xls, .xlsx or .csv</translation>
    </message>
    <message>
        <source>%1 を取得できませんでした。</source>
        <translation>%1 could not be obtained.</translation>
    </message>
    <message>
        <source>Excel ファイルの入れ物（OLE2 複合文書）を作成できませんでした</source>
        <translation>The Excel file container (OLE2 compound document) could not be created</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>表が Excel 97-2003 形式のシートに収まりません（%1 行・%2 列まで）</source>
        <translation>The table does not fit on an Excel 97-2003 sheet (at most %1 rows and %2 columns)</translation>
    </message>
    <message>
        <source>セルの文字列が長すぎます（1 つのセルは %1 文字まで）</source>
        <translation>A cell text is too long (at most %1 characters per cell)</translation>
    </message>
    <message>
        <source>Excel 2007 以降の形式のブックを作成できませんでした</source>
        <translation>The Excel 2007 (or later) workbook could not be created</translation>
    </message>
    <message>
        <source>表が Excel 2007 以降の形式のシートに収まりません（%1 行・%2 列まで）</source>
        <translation>The table does not fit on an Excel 2007 (or later) sheet (at most %1 rows and %2 columns)</translation>
    </message>
</context>
<context>
    <name>FigureExport</name>
    <message>
        <source>PNG画像(*.png)|*.png|SVG画像(*.svg)|*.svg|PDF文書(*.pdf)|*.pdf</source>
        <translation>PNG image (*.png)|*.png|SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷できませんでした</source>
        <translation>Printing failed</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>フィット - duvadovudiva</source>
        <translation>Fit - duvadovudiva</translation>
    </message>
    <message>
        <source>温度範囲 (K):</source>
        <translation>Temperature range (K):</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>all</translation>
    </message>
    <message>
        <source>〜</source>
        <translation>to</translation>
    </message>
    <message>
        <source>範囲を選ぶ</source>
        <translation>Pick range</translation>
    </message>
    <message>
        <source>フィット実行</source>
        <translation>Run fit</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>値を入力欄に反映</source>
        <translation>Copy values to inputs</translation>
    </message>
    <message>
        <source>1000/T (1/K)</source>
        <translation>1000/T (1/K)</translation>
    </message>
    <message>
        <source>測定値/モデル</source>
        <translation>measured/model</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>%1 には 0 以上の数を入力してください</source>
        <translation>Enter a number of 0 or more for %1.</translation>
    </message>
    <message>
        <source>%1 には正の数を入力してください</source>
        <translation>Enter a positive number for %1.</translation>
    </message>
    <message>
        <source>%1 の「%2」は数値ではありません</source>
        <translation>&quot;%2&quot; for %1 is not a number.</translation>
    </message>
    <message>
        <source>温度範囲の「%1」は数値ではありません</source>
        <translation>&quot;%1&quot; in the temperature range is not a number.</translation>
    </message>
    <message>
        <source>測定データが開かれていません。「ファイル」メニューの「測定データを開く」で開いてからフィットしてください。</source>
        <translation>No measured data is open. Open a file with &quot;Open measured data&quot; in the &quot;File&quot; menu, then fit.</translation>
    </message>
    <message>
        <source>停止しています…</source>
        <translation>Stopping…</translation>
    </message>
    <message>
        <source>フィット中…</source>
        <translation>Fitting…</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot; border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;パラメータ&lt;/th&gt;&lt;th&gt;値&lt;/th&gt;&lt;th&gt;標準誤差&lt;/th&gt;&lt;th&gt;単位&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot; border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;Parameter&lt;/th&gt;&lt;th&gt;Value&lt;/th&gt;&lt;th&gt;Standard error&lt;/th&gt;&lt;th&gt;Unit&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;χ² = %1、自由度 = %2、χ²/自由度 = %3&lt;br&gt;</source>
        <translation>&lt;p&gt;χ² = %1, degrees of freedom = %2, χ²/dof = %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>誤差は測定データの不確かさから求めました。&lt;/p&gt;</source>
        <translation>The errors come from the uncertainties of the measured data.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>不確かさがないため、誤差は残差のばらつき (sqrt(χ²/自由度) 倍) から求めました。&lt;/p&gt;</source>
        <translation>The data have no uncertainties, so the errors come from the scatter of the residuals (scaled by sqrt(χ²/dof)).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;相関行列:&lt;/p&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot; border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;&lt;/th&gt;</source>
        <translation>&lt;p&gt;Correlation matrix:&lt;/p&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot; border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:#b00000&quot;&gt;警告: %1&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:#b00000&quot;&gt;Warning: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>初期値を推定</source>
        <translation>Estimate start values</translation>
    </message>
    <message>
        <source>測定値の平坦部からキャリアの型と |Nd − Na|、凍結領域の傾きから不純物準位を読み取り、初期値にします</source>
        <translation>Reads the carrier type and |Nd − Na| from the plateau of the measured values and the impurity level from the freeze-out slope, and takes them as start values</translation>
    </message>
    <message>
        <source>独自の値</source>
        <translation>custom values</translation>
    </message>
    <message>
        <source>材料: %1 (Mc = %2、α = %3×10^-4 eV/K、β = %4 K、%5)</source>
        <translation>Material: %1 (Mc = %2, α = %3×10^-4 eV/K, β = %4 K, %5)</translation>
    </message>
    <message>
        <source>フェルミ・ディラック統計</source>
        <translation>Fermi-Dirac statistics</translation>
    </message>
    <message>
        <source>ボルツマン統計</source>
        <translation>Boltzmann statistics</translation>
    </message>
    <message>
        <source>R_H の符号が変わる測定値 (ホール係数の符号反転) は、二種キャリアのモデル (輸送特性) でしか合わせられません。
輸送特性の計算をオンにしますか?</source>
        <translation>Measured values whose R_H changes sign (a Hall reversal) can only be fitted with the two-carrier model (transport).
Turn the transport calculation on?</translation>
    </message>
    <message>
        <source>輸送特性をオンにしました。もう一度フィットしてください</source>
        <translation>Transport is on now. Run the fit again</translation>
    </message>
    <message>
        <source>測定データが開かれていません。「ファイル」メニューの「測定データを開く」で開いてから初期値を推定してください。</source>
        <translation>No measured data are open. Open them with &quot;Open measured data&quot; in the &quot;File&quot; menu, then estimate the start values.</translation>
    </message>
    <message>
        <source>初期値は密度かホール係数の測定値から推定します。抵抗率からは推定できません。</source>
        <translation>Start values are estimated from measured densities or Hall coefficients, not from a resistivity.</translation>
    </message>
    <message>
        <source>範囲内に温度の違う測定点が 2 つ以上ないため、初期値を推定できません。</source>
        <translation>The range holds fewer than two measured points of different temperatures; no start values can be estimated.</translation>
    </message>
    <message>
        <source>%1 型、|Nd − Na| ≈ %2 cm⁻³</source>
        <translation>%1-type, |Nd − Na| ≈ %2 cm⁻³</translation>
    </message>
    <message>
        <source>、凍結領域の傾きから %1 = %2 meV</source>
        <translation>, from the freeze-out slope %1 = %2 meV</translation>
    </message>
    <message>
        <source>、真性領域の傾きから Eg ≈ %1 eV</source>
        <translation>, from the intrinsic slope Eg ≈ %1 eV</translation>
    </message>
    <message>
        <source>%1 K</source>
        <translation>%1 K</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>&lt;p&gt;ホール係数の符号反転 (R_H = 0): モデル %1、測定値 %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hall reversal (R_H = 0): model %1, data %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;ホール係数を一種類のキャリアの密度 r_H/(q|R_H|) として合わせました。両方のキャリアが伝導する温度 (真性領域に近いところ) では、「移動度」ページで輸送特性の計算をオンにして二種キャリアのモデルで合わせてください。&lt;/p&gt;</source>
        <translation>&lt;p&gt;The Hall coefficient was fitted as the density r_H/(q|R_H|) of one carrier. Where both carriers conduct (towards the intrinsic range), turn on the transport calculation on the &quot;Mobility&quot; page and fit with the two-carrier model.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>R_H と ρ を一緒にフィット</source>
        <translation>Fit R_H and ρ together</translation>
    </message>
    <message>
        <source>同じファイルのホール係数と抵抗率を、輸送特性のモデルで同時に合わせます</source>
        <translation>Fits the Hall coefficient and the resistivity of the same file together with the transport model</translation>
    </message>
    <message>
        <source>R_H %1 点と ρ %2 点を一緒にフィットしました。</source>
        <translation>R_H and ρ were fitted together (measured points: %1 and %2).</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;収束しました (反復 %n 回)。&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;Converged (%n iteration).&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;Converged (%n iterations).&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p style=&quot;color:#b00000&quot;&gt;&lt;b&gt;収束していません (反復 %n 回)。下の値は最後の値です。&lt;/b&gt;&lt;br&gt;%2&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p style=&quot;color:#b00000&quot;&gt;&lt;b&gt;Not converged (%n iteration). The values below are the last ones.&lt;/b&gt;&lt;br&gt;%2&lt;/p&gt;</numerusform>
            <numerusform>&lt;p style=&quot;color:#b00000&quot;&gt;&lt;b&gt;Not converged (%n iterations). The values below are the last ones.&lt;/b&gt;&lt;br&gt;%2&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p style=&quot;color:#b00000&quot;&gt;&lt;b&gt;収束していません: 値が許される範囲の端で止まりました (反復 %n 回)。下の値は最後の値です。&lt;/b&gt;&lt;br&gt;%2&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p style=&quot;color:#b00000&quot;&gt;&lt;b&gt;Not converged: a value stopped at a bound of its range (%n iteration). The values below are the last ones.&lt;/b&gt;&lt;br&gt;%2&lt;/p&gt;</numerusform>
            <numerusform>&lt;p style=&quot;color:#b00000&quot;&gt;&lt;b&gt;Not converged: a value stopped at a bound of its range (%n iterations). The values below are the last ones.&lt;/b&gt;&lt;br&gt;%2&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p style=&quot;color:#b00000&quot;&gt;&lt;b&gt;反復 %n 回で停止しました。下の値は停止したときの値です。&lt;/b&gt;&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p style=&quot;color:#b00000&quot;&gt;&lt;b&gt;Stopped after %n iteration. The values below are those at the stop.&lt;/b&gt;&lt;/p&gt;</numerusform>
            <numerusform>&lt;p style=&quot;color:#b00000&quot;&gt;&lt;b&gt;Stopped after %n iterations. The values below are those at the stop.&lt;/b&gt;&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1、g_D = %2、g_A = %3</source>
        <translation>%1, g_D = %2, g_A = %3</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>%1 列目</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>測定データの読み込み</source>
        <translation>Read measured data</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>シート(&amp;S):</source>
        <translation>&amp;Sheet:</translation>
    </message>
    <message>
        <source>先頭の行:</source>
        <translation>First rows:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>温度の列(&amp;T):</source>
        <translation>&amp;Temperature column:</translation>
    </message>
    <message>
        <source>電子濃度 n</source>
        <translation>Electron density n</translation>
    </message>
    <message>
        <source>正孔濃度 p</source>
        <translation>Hole density p</translation>
    </message>
    <message>
        <source>ホール係数 R_H</source>
        <translation>Hall coefficient R_H</translation>
    </message>
    <message>
        <source>測定値の列(&amp;Q):</source>
        <translation>Measured &amp;quantity column:</translation>
    </message>
    <message>
        <source>ホール因子 r_H(&amp;H):</source>
        <translation>&amp;Hall factor r_H:</translation>
    </message>
    <message>
        <source>絶対値</source>
        <translation>absolute</translation>
    </message>
    <message>
        <source>不確かさの列(&amp;U):</source>
        <translation>&amp;Uncertainty column:</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>温度と測定値には別の列を選んでください。</source>
        <translation>Choose different columns for the temperature and the measured quantity.</translation>
    </message>
    <message>
        <source>不確かさには温度とも測定値とも別の列を選んでください。</source>
        <translation>Choose a column for the uncertainty that is neither the temperature nor the measured quantity.</translation>
    </message>
    <message>
        <source>ホール因子 r_H には正の数を入力してください (ふつうは 1)。</source>
        <translation>Enter a positive number for the Hall factor r_H (usually 1).</translation>
    </message>
    <message>
        <source>抵抗率 ρ</source>
        <translation>Resistivity ρ</translation>
    </message>
    <message>
        <source>ホール電圧 U_H</source>
        <translation>Hall voltage U_H</translation>
    </message>
    <message>
        <source>試料電圧 U_p</source>
        <translation>Sample voltage U_p</translation>
    </message>
    <message>
        <source>試料の抵抗 R</source>
        <translation>Sample resistance R</translation>
    </message>
    <message>
        <source>van der Pauw R_A, R_B</source>
        <translation>van der Pauw R_A, R_B</translation>
    </message>
    <message>
        <source>導電率 σ</source>
        <translation>Conductivity σ</translation>
    </message>
    <message>
        <source>R_B の列(&amp;B):</source>
        <translation>R_&amp;B column:</translation>
    </message>
    <message>
        <source>測定のまま</source>
        <translation>As measured</translation>
    </message>
    <message>
        <source>n 形 (R_H &lt; 0)</source>
        <translation>n-type (R_H &lt; 0)</translation>
    </message>
    <message>
        <source>p 形 (R_H &gt; 0)</source>
        <translation>p-type (R_H &gt; 0)</translation>
    </message>
    <message>
        <source>B = 0 の U_H の列(&amp;Z):</source>
        <translation>U_H at B = 0 (&amp;Z):</translation>
    </message>
    <message>
        <source>符号(&amp;G):</source>
        <translation>Si&amp;gn:</translation>
    </message>
    <message>
        <source>電流 I(&amp;I):</source>
        <translation>Current &amp;I:</translation>
    </message>
    <message>
        <source>磁束密度 B(&amp;F):</source>
        <translation>&amp;Field B:</translation>
    </message>
    <message>
        <source>厚さ d(&amp;D):</source>
        <translation>Thickness &amp;d:</translation>
    </message>
    <message>
        <source>長さ L(&amp;L):</source>
        <translation>&amp;Length L:</translation>
    </message>
    <message>
        <source>幅 w(&amp;W):</source>
        <translation>&amp;Width w:</translation>
    </message>
    <message>
        <source>試料 (ホール電圧・試料電圧・抵抗から換算するとき):</source>
        <translation>Sample (for converting a Hall voltage, sample voltage or resistance):</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>R_B には温度とも R_A とも別の列を選んでください。</source>
        <translation>Choose a column for R_B other than those of the temperature and R_A.</translation>
    </message>
    <message>
        <source>B = 0 の U_H には温度とも U_H とも別の列を選んでください。</source>
        <translation>Choose a column for U_H at B = 0 other than those of the temperature and U_H.</translation>
    </message>
    <message>
        <source>「%1」は単位付きの正の値ではありません (例: %2)。</source>
        <translation>&quot;%1&quot; is not a positive value with its unit (for example %2).</translation>
    </message>
    <message>
        <source>抵抗率の列 (%1) は単位がわからないため読みません</source>
        <translation>The resistivity column (%1) is not read: its unit is not known</translation>
    </message>
    <message>
        <source>抵抗率の列も読む(&amp;R): %1</source>
        <translation>Also read the resistivity column(&amp;R): %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--language の値がありません (ja か en)</source>
        <translation>--language needs a value (ja or en)</translation>
    </message>
    <message>
        <source>--language の値は ja か en です: %1</source>
        <translation>--language takes ja or en, not: %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>使い方: duvadovudiva [オプション]

不純物を含む半導体のフェルミ準位とキャリア濃度を求める学習用の
ウィンドウプログラムです。画面 (X11 または Wayland) が必要です。

  --language ja|en
                 表示言語を選びます (この起動だけ)。既定は
                 メニューの「表示言語 / Language」で選んだ言語、
                 選んでいなければ日本語です
  -h, --help     この説明を表示します
  --version      版を表示します

ほかに Qt の標準のオプション (-platform など) が使えます。
ウィンドウなしで掃引するには duvadovudiva-sweep を使います。
</source>
        <translation>Usage: duvadovudiva [options]

A teaching program with a window that finds the Fermi level and the
carrier densities of a doped semiconductor. It needs a display (X11 or
Wayland).

  --language ja|en
                 chooses the language (for this start only). The
                 default is the one chosen under Options &gt; Language,
                 or Japanese if none was chosen
  -h, --help     shows this help
  --version      shows the version

Qt&apos;s standard options (-platform and others) can be used as well.
To sweep without a window, use duvadovudiva-sweep.
</translation>
    </message>
    <message>
        <source>duvadovudiva: 標準出力に書き込めません
</source>
        <translation>duvadovudiva: cannot write to standard output
</translation>
    </message>
    <message>
        <source>duvadovudiva: 画面が設定されていないため起動できません。DISPLAY または WAYLAND_DISPLAY を設定してから起動してください。
</source>
        <translation>duvadovudiva: cannot start because no display is set. Set DISPLAY or WAYLAND_DISPLAY and start again.
</translation>
    </message>
    <message>
        <source>duvadovudiva: 画面に接続できないため起動できません。
</source>
        <translation>duvadovudiva: cannot start because the display cannot be reached.
</translation>
    </message>
    <message>
        <source>(--help で使い方を表示します)</source>
        <translation>(--help shows the usage)</translation>
    </message>
</context>
<context>
    <name>MeasuredImport</name>
    <message numerus="yes">
        <source>空欄の行 %n</source>
        <translation>
            <numerusform>%n blank row</numerusform>
            <numerusform>%n blank rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>0 以下の値の行 %n</source>
        <translation>
            <numerusform>%n row with a value of 0 or less</numerusform>
            <numerusform>%n rows with values of 0 or less</numerusform>
        </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>測定点として使える行がありません</source>
        <translation>No row can be used as a measured point</translation>
    </message>
    <message>
        <source>%1 を除くと、測定点として使える行がありません</source>
        <translation>Without %1, no row can be used as a measured point</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message numerus="yes">
        <source>測定データ: %n 点</source>
        <translation>
            <numerusform>Measured data: %n point</numerusform>
            <numerusform>Measured data: %n points</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 を除外)</source>
        <translation> (%1 left out)</translation>
    </message>
    <message>
        <source>「%1」を読んでいます…</source>
        <translation>Reading &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>  (小数点のコンマを読みました)</source>
        <translation>  (decimal commas read)</translation>
    </message>
    <message numerus="yes">
        <source>、R_H の符号が逆の行 %n を含みます</source>
        <translation>
            <numerusform>, including %n row where R_H has the other sign</numerusform>
            <numerusform>, including %n rows where R_H has the other sign</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModelOptionsPage</name>
    <message>
        <source>不純物準位の縮退因子</source>
        <translation>Degeneracy factors of the impurity levels</translation>
    </message>
    <message>
        <source>元のモデル (0.5, 4)</source>
        <translation>Original model (0.5, 4)</translation>
    </message>
    <message>
        <source>教科書 (g_D = 2, g_A = 4)</source>
        <translation>Textbook (g_D = 2, g_A = 4)</translation>
    </message>
    <message>
        <source>値を入力</source>
        <translation>Values typed in</translation>
    </message>
    <message>
        <source>元のモデルはドナーに 0.5 を使います (教科書の g_D = 2 の逆数)</source>
        <translation>The original model uses 0.5 for donors (the inverse of the textbook&apos;s g_D = 2)</translation>
    </message>
    <message>
        <source>ドナーの縮退因子 g_D (０より大きい数)</source>
        <translation>Donor degeneracy factor g_D (a number greater than 0)</translation>
    </message>
    <message>
        <source>アクセプタの縮退因子 g_A (０より大きい数)</source>
        <translation>Acceptor degeneracy factor g_A (a number greater than 0)</translation>
    </message>
    <message>
        <source>ドナー g_D</source>
        <translation>Donor g_D</translation>
    </message>
    <message>
        <source>アクセプタ g_A</source>
        <translation>Acceptor g_A</translation>
    </message>
    <message>
        <source>移動度 (不純物散乱)</source>
        <translation>Mobility (impurity scattering)</translation>
    </message>
    <message>
        <source>Conwell–Weisskopf (元のモデル)</source>
        <translation>Conwell–Weisskopf (original model)</translation>
    </message>
    <message>
        <source>Masetti (Si: 電子 P, 正孔 B)</source>
        <translation>Masetti (Si: electrons P, holes B)</translation>
    </message>
    <message>
        <source>Masetti (Si: 電子 As, 正孔 B)</source>
        <translation>Masetti (Si: electrons As, holes B)</translation>
    </message>
    <message>
        <source>Masetti ほか (1983) の Si の移動度の式。μmax の代わりに「移動度」ページの μL(300K)·(T/300)^-a を使います。Si だけに使えます</source>
        <translation>Masetti et al. (1983) mobility of Si, with μL(300K)·(T/300)^-a of the Mobility page in place of μmax. For Si only</translation>
    </message>
    <message>
        <source>「輸送特性を計算する」ときに使います</source>
        <translation>Used when “Calculate transport properties” is checked</translation>
    </message>
</context>
<context>
    <name>OffThread</name>
    <message>
        <source>取り消し</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>300 K の格子散乱移動度 (cm²/(V·s))</source>
        <translation>Lattice-scattering mobility at 300 K (cm²/(V·s))</translation>
    </message>
    <message>
        <source>CSV をダウンロード</source>
        <translation>Download CSV</translation>
    </message>
    <message>
        <source>EF フェルミ準位</source>
        <translation>EF Fermi level</translation>
    </message>
    <message>
        <source>Ea アクセプタ準位</source>
        <translation>Ea acceptor level</translation>
    </message>
    <message>
        <source>Ec 伝導帯の下端</source>
        <translation>Ec conduction band edge</translation>
    </message>
    <message>
        <source>Ed ドナー準位</source>
        <translation>Ed donor level</translation>
    </message>
    <message>
        <source>Eg(T) バンドギャップ</source>
        <translation>Eg(T) band gap</translation>
    </message>
    <message>
        <source>Ei 真性フェルミ準位</source>
        <translation>Ei intrinsic Fermi level</translation>
    </message>
    <message>
        <source>Ev 価電子帯の上端</source>
        <translation>Ev valence band edge</translation>
    </message>
    <message>
        <source>Na-(T) イオン化アクセプタ</source>
        <translation>Na-(T) ionised acceptors</translation>
    </message>
    <message>
        <source>Nd+(T) イオン化ドナー</source>
        <translation>Nd+(T) ionised donors</translation>
    </message>
    <message>
        <source>[K]刻み</source>
        <translation>[K]</translation>
    </message>
    <message>
        <source>n(T) 電子濃度</source>
        <translation>n(T) electron density</translation>
    </message>
    <message>
        <source>ni(T) 真性濃度</source>
        <translation>ni(T) intrinsic density</translation>
    </message>
    <message>
        <source>p(T) 正孔濃度</source>
        <translation>p(T) hole density</translation>
    </message>
    <message>
        <source>|R_H|  R_H &lt; 0 (電子が優勢)</source>
        <translation>|R_H|  R_H &lt; 0 (electrons dominate)</translation>
    </message>
    <message>
        <source>|R_H|  R_H &gt; 0 (正孔が優勢)</source>
        <translation>|R_H|  R_H &gt; 0 (holes dominate)</translation>
    </message>
    <message>
        <source>μn 電子の移動度</source>
        <translation>μn electron mobility</translation>
    </message>
    <message>
        <source>μp 正孔の移動度</source>
        <translation>μp hole mobility</translation>
    </message>
    <message>
        <source>ρ 抵抗率</source>
        <translation>ρ resistivity</translation>
    </message>
    <message>
        <source>アクセプタの種類</source>
        <translation>Acceptor type</translation>
    </message>
    <message>
        <source>アクセプタ密度</source>
        <translation>Acceptor dens.</translation>
    </message>
    <message>
        <source>アクセプタ準位</source>
        <translation>Acceptor level</translation>
    </message>
    <message>
        <source>テキストで保存</source>
        <translation>Save as text</translation>
    </message>
    <message>
        <source>ドナーの種類</source>
        <translation>Donor type</translation>
    </message>
    <message>
        <source>ドナー密度</source>
        <translation>Donor density</translation>
    </message>
    <message>
        <source>ドナー準位</source>
        <translation>Donor level</translation>
    </message>
    <message>
        <source>ドーパント</source>
        <translation>Dopants</translation>
    </message>
    <message>
        <source>バンドギャップ</source>
        <translation>Band gap</translation>
    </message>
    <message>
        <source>バンドギャップの温度依存性</source>
        <translation>Band gap vs. temperature</translation>
    </message>
    <message>
        <source>バンドギャップ（eV)</source>
        <translation>Band gap (eV)</translation>
    </message>
    <message>
        <source>フェルミ・ディラック統計</source>
        <translation>Fermi-Dirac statistics</translation>
    </message>
    <message>
        <source>フェルミ準位</source>
        <translation>Fermi level</translation>
    </message>
    <message>
        <source>フェルミ準位の温度依存性</source>
        <translation>Fermi level vs. temperature</translation>
    </message>
    <message>
        <source>フェルミ準位（eV）</source>
        <translation>Fermi level (eV)</translation>
    </message>
    <message>
        <source>ホール因子 rH</source>
        <translation>Hall factor rH</translation>
    </message>
    <message>
        <source>ボルツマン統計</source>
        <translation>Boltzmann statistics</translation>
    </message>
    <message>
        <source>リンクの項目 %1 が 2 回以上あります</source>
        <translation>The link gives %1 more than once</translation>
    </message>
    <message>
        <source>リンクの項目 %1 の値 %2 は使えません</source>
        <translation>The link item %1 cannot take the value %2</translation>
    </message>
    <message>
        <source>リンクの項目 %1 の値が長すぎます</source>
        <translation>The value of the link item %1 is too long</translation>
    </message>
    <message>
        <source>リンクの項目 %1 は使えません</source>
        <translation>The link item %1 is not one the page takes</translation>
    </message>
    <message>
        <source>リンクの項目が多すぎます</source>
        <translation>The link has too many items</translation>
    </message>
    <message>
        <source>リンクをコピー</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>リンクをコピーしました</source>
        <translation>Link copied</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>伝導</source>
        <translation>Conduction</translation>
    </message>
    <message>
        <source>伝導有効質量
mc/m0</source>
        <translation>Conductivity mass
m_c/m0</translation>
    </message>
    <message>
        <source>処理中・・・</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>半導体</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>半導体の温度依存性</source>
        <translation>Semiconductor vs. temperature</translation>
    </message>
    <message>
        <source>半導体の種類</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>図を PNG で保存</source>
        <translation>Save charts as PNG</translation>
    </message>
    <message>
        <source>変化幅</source>
        <translation>Step ΔT=</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>抵抗率 (Ω cm)</source>
        <translation>Resistivity (Ω cm)</translation>
    </message>
    <message>
        <source>抵抗率とホール係数の温度依存性</source>
        <translation>Resistivity and Hall coefficient vs. temperature</translation>
    </message>
    <message>
        <source>正孔</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>正孔の有効質量</source>
        <translation>effective mass of a hole</translation>
    </message>
    <message>
        <source>比誘電率 εr</source>
        <translation>Relative permittivity εr</translation>
    </message>
    <message>
        <source>温度依存性</source>
        <translation>Densities</translation>
    </message>
    <message>
        <source>温度指数 a</source>
        <translation>T exponent a</translation>
    </message>
    <message>
        <source>測定温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>測定終了温度</source>
        <translation>End</translation>
    </message>
    <message>
        <source>測定開始温度</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>移動度</source>
        <translation>Mobility</translation>
    </message>
    <message>
        <source>移動度の温度依存性</source>
        <translation>Mobility vs. temperature</translation>
    </message>
    <message>
        <source>終了しました</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>計算が止まりました</source>
        <translation>The calculation stopped</translation>
    </message>
    <message>
        <source>詳細の設定</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>電子</source>
        <translation>Electrons</translation>
    </message>
    <message>
        <source>電子の有効質量</source>
        <translation>effective mass of an electron</translation>
    </message>
    <message>
        <source>電子の移動度 (cm^2/(V s))</source>
        <translation>Electron mobility (cm^2/(V s))</translation>
    </message>
    <message>
        <source>%1個目の数値の位置に、文字として表示できないデータがあります（UTF-8 のテキストではないか、制御文字を含んでいます）。</source>
        <translation>Where number %1 should be there is data that cannot be shown as text (not UTF-8 text, or control characters).</translation>
    </message>
    <message>
        <source>%1個目の数値の位置にある「%2」を数値として読めません。</source>
        <translation>&quot;%2&quot;, where number %1 should be, cannot be read as a number.</translation>
    </message>
    <message>
        <source>%1個目の数値の前に空白や改行ばかりが長く続いています。</source>
        <translation>A long run of blanks and line breaks comes before number %1.</translation>
    </message>
    <message>
        <source>「%1」の形式が正しくありません。
%2
計算結果を保存したテキストファイルを選んでください。</source>
        <translation>&quot;%1&quot; is not in the right format.
%2
Choose a text file with saved results.</translation>
    </message>
    <message>
        <source>「%1」の材料番号 %2 は 1 (Si)、2 (Ge)、3 (GaAs) のどれでもありません。</source>
        <translation>&quot;%1&quot;: material number %2 is none of 1 (Si), 2 (Ge), 3 (GaAs).</translation>
    </message>
    <message>
        <source>「%1」はテキストファイルではありません。
計算結果を保存したテキストファイルを選んでください。</source>
        <translation>&quot;%1&quot; is not a text file.
Choose a text file with saved results.</translation>
    </message>
    <message>
        <source>バンドギャップ(eV)</source>
        <translation>Band gap(eV)</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>フェルミ準位(eV)</source>
        <translation>Fermi level(eV)</translation>
    </message>
    <message>
        <source>レポート</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>先頭に入力値の数値が11個必要です。</source>
        <translation>The file must start with the 11 input values.</translation>
    </message>
    <message>
        <source>前回の結果を残す</source>
        <translation>Keep previous results</translation>
    </message>
    <message>
        <source>図を SVG で保存</source>
        <translation>Save charts as SVG</translation>
    </message>
    <message>
        <source>正孔濃度p(cm^-3)</source>
        <translation>Holes p(cm^-3)</translation>
    </message>
    <message>
        <source>温度Ｔ(K)</source>
        <translation>Temperature T(K)</translation>
    </message>
    <message>
        <source>重ね表示を消去</source>
        <translation>Discard kept results</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>電子濃度n(cm^-3)</source>
        <translation>Electrons n(cm^-3)</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>不純物準位の縮退因子</source>
        <translation>Degeneracy factors of the impurity levels</translation>
    </message>
    <message>
        <source>元のモデル (0.5, 4)</source>
        <translation>Original model (0.5, 4)</translation>
    </message>
    <message>
        <source>教科書 (g_D = 2, g_A = 4)</source>
        <translation>Textbook (g_D = 2, g_A = 4)</translation>
    </message>
    <message>
        <source>プレビュー（実行ですべての点を計算します）</source>
        <translation>Preview (Run computes every point)</translation>
    </message>
    <message>
        <source>Conwell–Weisskopf (元のモデル)</source>
        <translation>Conwell–Weisskopf (original model)</translation>
    </message>
    <message>
        <source>Masetti (Si: 電子 As, 正孔 B)</source>
        <translation>Masetti (Si: electrons As, holes B)</translation>
    </message>
    <message>
        <source>Masetti (Si: 電子 P, 正孔 B)</source>
        <translation>Masetti (Si: electrons P, holes B)</translation>
    </message>
    <message>
        <source>正孔のホール因子</source>
        <translation>Hole Hall factor</translation>
    </message>
    <message>
        <source>正孔のホール因子 rHp。空欄なら rH を両方に使い、入れると rH は電子の因子になります</source>
        <translation>Hole Hall factor rHp. Empty: rH for both carriers; when given, rH is the electrons&apos; factor</translation>
    </message>
    <message>
        <source>移動度 (不純物散乱)</source>
        <translation>Mobility (impurity scattering)</translation>
    </message>
    <message>
        <source>アクセプタ g_A</source>
        <translation>Acceptor g_A</translation>
    </message>
    <message>
        <source>ドナー g_D</source>
        <translation>Donor g_D</translation>
    </message>
    <message>
        <source>値を入力</source>
        <translation>Values typed in</translation>
    </message>
</context>
<context>
    <name>ReportTable</name>
    <message>
        <source>温度Ｔ(K)</source>
        <translation>Temperature T(K)</translation>
    </message>
    <message>
        <source>電子濃度n(cm^-3)</source>
        <translation>Electrons n(cm^-3)</translation>
    </message>
    <message>
        <source>正孔濃度p(cm^-3)</source>
        <translation>Holes p(cm^-3)</translation>
    </message>
    <message>
        <source>フェルミ準位(eV)</source>
        <translation>Fermi level(eV)</translation>
    </message>
    <message>
        <source>バンドギャップ(eV)</source>
        <translation>Band gap(eV)</translation>
    </message>
    <message>
        <source>統計: フェルミ・ディラック</source>
        <translation>Statistics: Fermi-Dirac</translation>
    </message>
    <message>
        <source>ドナー準位ΔEd=</source>
        <translation>Donor ΔEd=</translation>
    </message>
    <message>
        <source>ドナー密度Nd=</source>
        <translation>Donor Nd=</translation>
    </message>
    <message>
        <source>アクセプタ準位ΔEa=</source>
        <translation>Acceptor ΔEa=</translation>
    </message>
    <message>
        <source>アクセプタ密度Na=</source>
        <translation>Acceptor Na=</translation>
    </message>
    <message>
        <source>測定開始電圧=</source>
        <translation>Start T=</translation>
    </message>
    <message>
        <source>測定終了電圧=</source>
        <translation>End T=</translation>
    </message>
    <message>
        <source>変化幅</source>
        <translation>Step ΔT=</translation>
    </message>
    <message>
        <source>[K]～</source>
        <translation>[K] to</translation>
    </message>
    <message>
        <source>Me/Mo=%1</source>
        <translation>me/m0=%1</translation>
    </message>
    <message>
        <source>Mh/Mo=%1</source>
        <translation>mh/m0=%1</translation>
    </message>
    <message>
        <source>Eg(0)=%1</source>
        <translation>Eg(0)=%1(eV)</translation>
    </message>
    <message>
        <source>α=%1</source>
        <translation>α=%1(eV/K)</translation>
    </message>
    <message>
        <source>β=%1</source>
        <translation>β=%1(K)</translation>
    </message>
    <message>
        <source>縮退因子: </source>
        <translation>Degeneracy factors: </translation>
    </message>
</context>
<context>
    <name>RunNames</name>
    <message>
        <source>%1〜%2 K</source>
        <translation>%1–%2 K</translation>
    </message>
    <message>
        <source>フェルミ・ディラック</source>
        <translation>Fermi-Dirac</translation>
    </message>
    <message>
        <source>ボルツマン</source>
        <translation>Boltzmann</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>「%1」は既にあります。
置き換えますか？</source>
        <translation>&quot;%1&quot; already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>SweepProgress</name>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ドーパント</source>
        <translation>Dopants</translation>
    </message>
    <message>
        <source>ドナー準位</source>
        <translation>Donor level</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>(meV)</source>
        <translation>(meV)</translation>
    </message>
    <message>
        <source>ドナー密度</source>
        <translation>Donor density</translation>
    </message>
    <message>
        <source>(cm  )</source>
        <translation>(cm  )</translation>
    </message>
    <message>
        <source>-3</source>
        <translation>-3</translation>
    </message>
    <message>
        <source>アクセプタ準位</source>
        <translation>Acceptor level</translation>
    </message>
    <message>
        <source>アクセプタ密度</source>
        <translation>Acceptor dens.</translation>
    </message>
    <message>
        <source>ドナーの種類</source>
        <translation>Donor type</translation>
    </message>
    <message>
        <source>選ぶとドナー準位に電離エネルギー (meV) が入ります</source>
        <translation>Choosing one puts its ionisation energy (meV) into the donor level</translation>
    </message>
    <message>
        <source>アクセプタの種類</source>
        <translation>Acceptor type</translation>
    </message>
    <message>
        <source>選ぶとアクセプタ準位に電離エネルギー (meV) が入ります</source>
        <translation>Choosing one puts its ionisation energy (meV) into the acceptor level</translation>
    </message>
    <message>
        <source>半導体の種類</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>半導体</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>▼をクリックして試料を選択してください</source>
        <translation>Click ▼ to choose the sample</translation>
    </message>
    <message>
        <source> Si</source>
        <translation> Si</translation>
    </message>
    <message>
        <source> Ge</source>
        <translation> Ge</translation>
    </message>
    <message>
        <source> GaAs</source>
        <translation> GaAs</translation>
    </message>
    <message>
        <source>詳細の設定</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Siの性質</source>
        <translation>Si properties</translation>
    </message>
    <message>
        <source>Eg(0)=</source>
        <translation>Eg(0)=</translation>
    </message>
    <message>
        <source>1.170</source>
        <translation>1.170</translation>
    </message>
    <message>
        <source>(eV)</source>
        <translation>(eV)</translation>
    </message>
    <message>
        <source>α=</source>
        <translation>α=</translation>
    </message>
    <message>
        <source>4.73</source>
        <translation>4.73</translation>
    </message>
    <message>
        <source>×10^-4 (eV/K)</source>
        <translation>×10^-4 (eV/K)</translation>
    </message>
    <message>
        <source>β=</source>
        <translation>β=</translation>
    </message>
    <message>
        <source>636</source>
        <translation>636</translation>
    </message>
    <message>
        <source>(K)</source>
        <translation>(K)</translation>
    </message>
    <message>
        <source>ｍ</source>
        <translation>m</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>――＝</source>
        <translation>――=</translation>
    </message>
    <message>
        <source>0.33</source>
        <translation>0.33</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>0.55</source>
        <translation>0.55</translation>
    </message>
    <message>
        <source>電子の有効質量</source>
        <translation>effective mass of an electron</translation>
    </message>
    <message>
        <source>正孔の有効質量</source>
        <translation>effective mass of a hole</translation>
    </message>
    <message>
        <source>電子の真空中での静止質量</source>
        <translation>rest mass of an electron in vacuum</translation>
    </message>
    <message>
        <source>Ｍｃ=</source>
        <translation>Mc=</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>測定温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>測定開始温度</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>絶対温度ですので０以上です</source>
        <translation>An absolute temperature: 0 or above</translation>
    </message>
    <message>
        <source>[K]</source>
        <translation>[K]</translation>
    </message>
    <message>
        <source>測定終了温度</source>
        <translation>End</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>あんまり高いと・・・</source>
        <translation>Not too high...</translation>
    </message>
    <message>
        <source>変化幅</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>測定時の増加量です</source>
        <translation>The increase from one temperature to the next</translation>
    </message>
    <message>
        <source>[K]刻み</source>
        <translation>[K]</translation>
    </message>
    <message>
        <source>試料がとけるかも・・・</source>
        <translation>The sample may melt...</translation>
    </message>
    <message>
        <source>変化幅の自動調整</source>
        <translation>Automatic step</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>測定開始温度 10[k] 測定終了温度 1000[K] 変化幅 10[K]にします。</source>
        <translation>Sets start 10 [K], end 1000 [K] and step 10 [K].</translation>
    </message>
    <message>
        <source>300[K]におけるバンドギャップ</source>
        <translation>Band gap at 300 [K]</translation>
    </message>
    <message>
        <source>各材料の参考値</source>
        <translation>Reference values</translation>
    </message>
    <message>
        <source>Si    :  1.12 [eV]</source>
        <translation>Si    :  1.12 [eV]</translation>
    </message>
    <message>
        <source>Ge   :  0.66 [eV]</source>
        <translation>Ge   :  0.66 [eV]</translation>
    </message>
    <message>
        <source>GaAs:  1.42 [eV]</source>
        <translation>GaAs:  1.42 [eV]</translation>
    </message>
    <message>
        <source>再  開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>実  行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>温度依存性</source>
        <translation>Densities</translation>
    </message>
    <message>
        <source>電子濃度</source>
        <translation>Electrons</translation>
    </message>
    <message>
        <source>n(T)</source>
        <translation>n(T)</translation>
    </message>
    <message>
        <source>――――</source>
        <translation>――――</translation>
    </message>
    <message>
        <source>チェックをはずすと表示されません</source>
        <translation>Uncheck to hide the curve</translation>
    </message>
    <message>
        <source>正孔濃度</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>p(T)</source>
        <translation>p(T)</translation>
    </message>
    <message>
        <source>真性濃度</source>
        <translation>Intrinsic</translation>
    </message>
    <message>
        <source>ni(T)</source>
        <translation>ni(T)</translation>
    </message>
    <message>
        <source>ドナー</source>
        <translation>Donors</translation>
    </message>
    <message>
        <source>Nd+(T)</source>
        <translation>Nd+(T)</translation>
    </message>
    <message>
        <source>アクセプタ</source>
        <translation>Acceptors</translation>
    </message>
    <message>
        <source>Na-(T)</source>
        <translation>Na-(T)</translation>
    </message>
    <message>
        <source>フェルミ準位</source>
        <translation>Fermi level</translation>
    </message>
    <message>
        <source>バンドギャップ</source>
        <translation>Band gap</translation>
    </message>
    <message>
        <source>レポート</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>図を拡大</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>図を保存(&amp;G)...</source>
        <translation>Save fi&amp;gure...</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>印刷プレビュー(&amp;V)...</source>
        <translation>Print pre&amp;view...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>デフォルト値</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>図を拡大します</source>
        <translation>Enlarges the chart</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Reduce</translation>
    </message>
    <message>
        <source>図の大きさを戻します</source>
        <translation>Returns the chart to its size</translation>
    </message>
    <message>
        <source>図をコピー(&amp;P)</source>
        <translation>Co&amp;py figure</translation>
    </message>
    <message>
        <source>前回の結果を残す(&amp;K)</source>
        <translation>&amp;Keep previous results</translation>
    </message>
    <message>
        <source>重ね表示を消去(&amp;D)</source>
        <translation>&amp;Discard kept results</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>使い方(&amp;C)</source>
        <translation>&amp;Usage</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>解説(&amp;E)</source>
        <translation>&amp;Explanation</translation>
    </message>
    <message>
        <source>バンド端を表示(&amp;B)</source>
        <translation>Show &amp;band edges</translation>
    </message>
    <message>
        <source>ni・イオン化不純物を表示(&amp;I)</source>
        <translation>Show ni and &amp;ionised impurities</translation>
    </message>
    <message>
        <source>統計: ボルツマン(&amp;M)</source>
        <translation>Statistics: Boltz&amp;mann</translation>
    </message>
    <message>
        <source>統計: フェルミ・ディラック(&amp;F)</source>
        <translation>Statistics: &amp;Fermi-Dirac</translation>
    </message>
    <message>
        <source>移動度</source>
        <translation>Mobility</translation>
    </message>
    <message>
        <source>伝導</source>
        <translation>Conduction</translation>
    </message>
    <message>
        <source>測定データを開く(&amp;M)...</source>
        <translation>Open &amp;measured data...</translation>
    </message>
    <message>
        <source>測定データを消去</source>
        <translation>Clear measured data</translation>
    </message>
    <message>
        <source>曲線を&amp;CSVで書き出す...</source>
        <translation>Export curves as &amp;CSV...</translation>
    </message>
    <message>
        <source>%1。抵抗率は「移動度」ページで「輸送特性を計算する」を選ぶと「伝導」ページに表示されます</source>
        <translation>%1. The resistivity is shown on the Conduction page once “Calculate transport properties” is checked on the Mobility page</translation>
    </message>
    <message>
        <source>ρ 測定値（%1）</source>
        <translation>ρ measured (%1)</translation>
    </message>
    <message>
        <source>抵抗率 測定値 (Ω cm)</source>
        <translation>Resistivity measured (Ω cm)</translation>
    </message>
    <message>
        <source>|R_H| 測定値 R_H &gt; 0（%1）</source>
        <translation>|R_H| measured R_H &gt; 0 (%1)</translation>
    </message>
    <message>
        <source>ホール係数 測定値 R_H &gt; 0 (cm^3/C)</source>
        <translation>Hall coefficient measured R_H &gt; 0 (cm^3/C)</translation>
    </message>
    <message>
        <source>|R_H| 測定値 R_H &lt; 0（%1）</source>
        <translation>|R_H| measured R_H &lt; 0 (%1)</translation>
    </message>
    <message>
        <source>ホール係数 測定値 R_H &lt; 0 (cm^3/C)</source>
        <translation>Hall coefficient measured R_H &lt; 0 (cm^3/C)</translation>
    </message>
    <message>
        <source>「移動度」ページの値では輸送特性のモデルを計算できません。
%1</source>
        <translation>The values on the Mobility page do not give a transport model.
%1</translation>
    </message>
    <message>
        <source>n(T) 電子濃度</source>
        <translation>n(T) electron density</translation>
    </message>
    <message>
        <source>p(T) 正孔濃度</source>
        <translation>p(T) hole density</translation>
    </message>
    <message>
        <source>EF フェルミ準位</source>
        <translation>EF Fermi level</translation>
    </message>
    <message>
        <source>Eg(T) バンドギャップ</source>
        <translation>Eg(T) band gap</translation>
    </message>
    <message>
        <source>標準に戻す</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>解析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>フィット(&amp;F)...</source>
        <translation>&amp;Fit...</translation>
    </message>
    <message>
        <source>測定点</source>
        <translation>Measured points</translation>
    </message>
    <message>
        <source>フィットのモデル曲線</source>
        <translation>Fitted model curve</translation>
    </message>
    <message>
        <source>計算結果</source>
        <translation>Calculated result</translation>
    </message>
    <message>
        <source>範囲の選択を取り消しました</source>
        <translation>Range selection cancelled</translation>
    </message>
    <message>
        <source>1000/T = %1〜%2 の範囲に、傾きを読める温度の違う点が 2 つ以上ありません</source>
        <translation>Between 1000/T = %1 and %2 there are not two points at different temperatures to read a slope from</translation>
    </message>
    <message>
        <source>グラフの上でフィットの温度範囲をドラッグしてください (Esc で取り消し)</source>
        <translation>Drag across the chart to choose the fit temperature range (Esc cancels)</translation>
    </message>
    <message>
        <source>%1 測定値（%2）</source>
        <translation>%1 measured (%2)</translation>
    </message>
    <message>
        <source>電子濃度 測定値</source>
        <translation>Electron density, measured</translation>
    </message>
    <message>
        <source>正孔濃度 測定値</source>
        <translation>Hole density, measured</translation>
    </message>
    <message>
        <source>測定データ (*.csv *.txt *.dat *.tsv *.xls *.xlsx *.ods)|*.csv *.txt *.dat *.tsv *.xls *.xlsx *.ods|すべてのファイル (*)|*</source>
        <translation>Measured data (*.csv *.txt *.dat *.tsv *.xls *.xlsx *.ods)|*.csv *.txt *.dat *.tsv *.xls *.xlsx *.ods|All files (*)|*</translation>
    </message>
    <message>
        <source>「%1」を測定データとして読めません。
%2</source>
        <translation>&quot;%1&quot; cannot be read as measured data.
%2</translation>
    </message>
    <message>
        <source>%1 の性質</source>
        <translation>%1 properties</translation>
    </message>
    <message>
        <source>処理中・・・</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>終了しました</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>計算が止まりました</source>
        <translation>The calculation stopped</translation>
    </message>
    <message>
        <source>%1（%2 K の計算で停止しました）</source>
        <translation>%1 (stopped while calculating %2 K)</translation>
    </message>
    <message>
        <source>終了してもよろしいですか？</source>
        <translation>Do you really want to quit?</translation>
    </message>
    <message>
        <source>テキスト(*.txt)|*.txt|Ｅｘｃｅｌ形式（*.xls)|*.xls|CSV形式(*.csv)|*.csv|Ｅｘｃｅｌ 2007 以降の形式(*.xlsx)|*.xlsx</source>
        <translation>Text (*.txt)|*.txt|Excel (*.xls)|*.xls|CSV (*.csv)|*.csv|Excel 2007 or later (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>テキスト(*.txt)|*.txt</source>
        <translation>Text (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>表が %1 行あり、Excel形式（.xls）の 1 シートに収まる %2 行を超えています。
Ｅｘｃｅｌ 2007 以降の形式(*.xlsx)かCSV形式(*.csv)を選んで保存してください。</source>
        <translation>The table has %1 rows, more than the %2 rows one Excel (.xls) sheet holds.
Save it as Excel 2007 or later (*.xlsx) or CSV (*.csv).</translation>
    </message>
    <message>
        <source>表が %1 行あり、Excel 2007 以降の形式（.xlsx）の 1 シートに収まる %2 行を超えています。
CSV形式(*.csv)を選んで保存してください。</source>
        <translation>The table has %1 rows, more than the %2 rows one Excel 2007 (.xlsx) sheet holds.
Save it as CSV (*.csv).</translation>
    </message>
    <message>
        <source>「%1」はテキストファイルではありません。
計算結果を保存したテキストファイルを選んでください。</source>
        <translation>&quot;%1&quot; is not a text file.
Choose a text file with saved results.</translation>
    </message>
    <message>
        <source>%1個目の数値の位置にある「%2」を数値として読めません。</source>
        <translation>&quot;%2&quot;, where number %1 should be, cannot be read as a number.</translation>
    </message>
    <message>
        <source>%1個目の数値の位置に、文字として表示できないデータがあります（UTF-8 のテキストではないか、制御文字を含んでいます）。</source>
        <translation>Where number %1 should be there is data that cannot be shown as text (not UTF-8 text, or control characters).</translation>
    </message>
    <message>
        <source>%1個目の数値の前に空白や改行ばかりが長く続いています。</source>
        <translation>A long run of blanks and line breaks comes before number %1.</translation>
    </message>
    <message>
        <source>先頭に入力値の数値が11個必要です。</source>
        <translation>The file must start with the 11 input values.</translation>
    </message>
    <message>
        <source>「%1」の形式が正しくありません。
%2
計算結果を保存したテキストファイルを選んでください。</source>
        <translation>&quot;%1&quot; is not in the right format.
%2
Choose a text file with saved results.</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>書き出す曲線がありません。先に実行してください</source>
        <translation>There are no curves to export. Run a calculation first</translation>
    </message>
    <message>
        <source>CSVファイル(*.csv)|*.csv</source>
        <translation>CSV file (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>例題データ(&amp;D)</source>
        <translation>Example &amp;Data</translation>
    </message>
    <message>
        <source>n-Ge ホール電圧 (加熱ボード、27〜125 ℃、20 mA、0.213 T)</source>
        <translation>n-Ge Hall voltage (heated board, 27–125 °C, 20 mA, 0.213 T)</translation>
    </message>
    <message>
        <source>ホール密度 r_H/(q|R_H|)（%1）</source>
        <translation>Hall density r_H/(q|R_H|) (%1)</translation>
    </message>
    <message>
        <source>ホール密度 r_H/(q|R_H|)</source>
        <translation>Hall density r_H/(q|R_H|)</translation>
    </message>
    <message>
        <source>この温度の設定では点が %1 個になり、ウィンドウで扱える %2 個を超えます。変化幅を大きくするか、温度の範囲を狭めてください。</source>
        <translation>These temperature settings give %1 points, more than the %2 the window can keep. Make the step larger or the temperature range narrower.</translation>
    </message>
    <message>
        <source>R_H 測定値（%1）</source>
        <translation>R_H measured (%1)</translation>
    </message>
    <message>
        <source>ホール係数 測定値 R_H (cm^3/C)</source>
        <translation>Hall coefficient measured R_H (cm^3/C)</translation>
    </message>
    <message>
        <source>|R_H| 測定値 (両方の符号)（%1）</source>
        <translation>|R_H| measured (both signs) (%1)</translation>
    </message>
    <message>
        <source>ホール係数 測定値 |R_H| (cm^3/C)</source>
        <translation>Hall coefficient measured |R_H| (cm^3/C)</translation>
    </message>
    <message>
        <source>%1  材料を %2 にしました</source>
        <translation>%1  Material set to %2</translation>
    </message>
    <message>
        <source>探索を精密解で仕上げる(&amp;P)</source>
        <translation>Finish the walk with the exact solve(&amp;P)</translation>
    </message>
    <message>
        <source>フィットのモデル曲線 (ρ)</source>
        <translation>Fit model curve (ρ)</translation>
    </message>
    <message>
        <source>p-Ge ホール係数と抵抗率 (van der Pauw、100〜347 K、符号反転あり)</source>
        <translation>p-Ge Hall coefficient and resistivity (van der Pauw, 100–347 K, with the sign reversal)</translation>
    </message>
    <message>
        <source>測定値との比較(&amp;M)</source>
        <translation>Comparison with &amp;measurements</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>「モデル」ページの移動度では輸送特性のモデルを計算できません。
%1</source>
        <translation>The mobility chosen on the Model page cannot be used for the transport model.
%1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>duvadovudiva</source>
        <translation>duvadovudiva</translation>
    </message>
    <message>
        <source>Ver.1.1.1</source>
        <translation>Ver.1.1.1</translation>
    </message>
    <message>
        <source>半導体の温度依存性</source>
        <translation>Semiconductors vs. temperature</translation>
    </message>
    <message>
        <source>Production By</source>
        <translation>Production By</translation>
    </message>
    <message>
        <source>物性教材工房</source>
        <translation>Bussei Kyozai</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>O.K.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>使い方</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>半導体の種類
&#x3000;温度依存性を知りたい半導体を選択します。
&#x3000;基本設定はＳｉです。
  詳細の設定は各材料事の特性値を変更することができます。
&#x3000;
ドーパント
&#x3000;半導体に添加する不純物をそれぞれ入力してください。
&#x3000;添加しない場合はそのままにしてください。

実行
&#x3000;本プログラムを実行します。



変更点

測定温度の変更を追加
表示グラフの拡大を追加


&#x3000;&#x3000;</source>
        <translation>Material
 Choose the semiconductor whose temperature dependence you want to see.
 The default is Si.
  In the details you can change the values of each material.
 
Dopants
 Enter the impurities added to the semiconductor.
 Leave them as they are when none is added.

Run
 Runs the program.



Changes

Added: changing the temperature range
Added: enlarging the charts


  </translation>
    </message>
    <message>
        <source>もどる</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TransportInputs</name>
    <message>
        <source>輸送特性を計算する</source>
        <translation>Calculate transport properties</translation>
    </message>
    <message>
        <source>移動度・抵抗率・ホール係数を計算し、「伝導」に描きます</source>
        <translation>Calculates mobility, resistivity and Hall coefficient and draws them on the &quot;Conduction&quot; page</translation>
    </message>
    <message>
        <source>電子</source>
        <translation>Electrons</translation>
    </message>
    <message>
        <source>正孔</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>300 K の格子散乱移動度 (cm²/(V·s))</source>
        <translation>Lattice-scattering mobility at 300 K (cm²/(V·s))</translation>
    </message>
    <message>
        <source>μL = μL300 (T/300 K)^-a の a</source>
        <translation>a in μL = μL300 (T/300 K)^-a</translation>
    </message>
    <message>
        <source>伝導有効質量 mc/m0: 電界で加速されるときのキャリアの有効質量 (自由電子の質量 m0 との比)。既定値は材料ごとに S. O. Kasap, Principles of Electronic Materials and Devices, 2nd ed., Table 5.1 の値です</source>
        <translation>Conductivity mass m_c/m0: the effective mass of the carriers as an electric field accelerates them (as a ratio to the free-electron mass m0). The default is the material&apos;s value from S. O. Kasap, Principles of Electronic Materials and Devices, 2nd ed., Table 5.1</translation>
    </message>
    <message>
        <source>比誘電率 εr = ε/ε0: イオン化不純物散乱で不純物の電荷を遮る結晶の誘電率 (真空の誘電率 ε0 との比)。既定値は材料ごとに S. O. Kasap, Principles of Electronic Materials and Devices, 2nd ed., Table 5.1 の値です</source>
        <translation>Relative permittivity εr = ε/ε0: the permittivity of the crystal, which screens the charge of the ionised impurities in their scattering (as a ratio to the vacuum permittivity ε0). The default is the material&apos;s value from S. O. Kasap, Principles of Electronic Materials and Devices, 2nd ed., Table 5.1</translation>
    </message>
    <message>
        <source>ホール係数にかかる因子 (既定 1)</source>
        <translation>Factor of the Hall coefficient (default 1)</translation>
    </message>
    <message>
        <source>温度指数 a</source>
        <translation>T exponent a</translation>
    </message>
    <message>
        <source>比誘電率 εr</source>
        <translation>Relative permittivity εr</translation>
    </message>
    <message>
        <source>ホール因子 rH</source>
        <translation>Hall factor rH</translation>
    </message>
    <message>
        <source>伝導有効質量
mc/m0</source>
        <translation>Conductivity mass
m_c/m0</translation>
    </message>
    <message>
        <source>正孔のホール因子 rHp。空欄なら rH を両方に使い、入れると rH は電子の因子になります</source>
        <translation>Hole Hall factor rHp. Empty: rH for both carriers; when given, rH is the electrons&apos; factor</translation>
    </message>
    <message>
        <source>rH と同じ</source>
        <translation>= rH</translation>
    </message>
</context>
<context>
    <name>duva::ModelText</name>
    <message>
        <source>補償のない凍結領域</source>
        <translation>uncompensated freeze-out</translation>
    </message>
    <message>
        <source>補償された凍結領域</source>
        <translation>compensated freeze-out</translation>
    </message>
    <message>
        <source>出払い領域</source>
        <translation>saturation</translation>
    </message>
    <message>
        <source>真性領域</source>
        <translation>intrinsic</translation>
    </message>
    <message>
        <source>少数キャリアの領域</source>
        <translation>minority-carrier range</translation>
    </message>
    <message>
        <source>%1: E = −k·d(ln %2)/d(1/T) = %3  (%4 点, T̄ = %5 K)
</source>
        <translation>%1: E = −k·d(ln %2)/d(1/T) = %3  (%4 points, T̄ = %5 K)
</translation>
    </message>
    <message>
        <source>補償のない凍結領域なら %1&#x3000;／&#x3000;補償された凍結領域なら %2&#x3000;／&#x3000;真性領域なら %3</source>
        <translation>if uncompensated freeze-out: %1  /  if compensated freeze-out: %2  /  if intrinsic: %3</translation>
    </message>
    <message>
        <source>この範囲は%1: </source>
        <translation>This range is %1: </translation>
    </message>
    <message>
        <source>%1 でほぼ一定、傾きから準位は読めません</source>
        <translation>%1, nearly constant; the slope does not give a level</translation>
    </message>
    <message>
        <source>%1 は少数キャリアで、傾きから準位は読めません</source>
        <translation>%1 is the minority carrier; the slope does not give a level</translation>
    </message>
    <message>
        <source>浮動小数点演算でオーバーフローしました</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>浮動小数点数を 0 で除算しました</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>無効な浮動小数点演算です</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>浮動小数点演算のエラーです</source>
        <translation>Floating-point error</translation>
    </message>
    <message>
        <source>フィットするパラメータが選ばれていません</source>
        <translation>No parameter is chosen to fit</translation>
    </message>
    <message>
        <source>フィットには選んだパラメータの数 (%1) より多い測定点が必要です (範囲内の点は %2 個)</source>
        <translation>The fit needs more measured points than parameters chosen (%1); measured points in the range: %2</translation>
    </message>
    <message>
        <source>測定値と温度は正の数でなければなりません</source>
        <translation>Measured values and temperatures must be positive</translation>
    </message>
    <message>
        <source>フィットを始められませんでした</source>
        <translation>The fit could not be started</translation>
    </message>
    <message>
        <source>%1 は範囲内の測定点に影響しないため決まりません</source>
        <translation>%1 is not determined: it does not affect the measured points in the range</translation>
    </message>
    <message>
        <source>%1 は決まりにくい値です (相対誤差 %2 %)</source>
        <translation>%1 is poorly determined (relative error %2 %)</translation>
    </message>
    <message>
        <source>%1 と %2 の相関が強く (%3)、別々には決まりません</source>
        <translation>%1 and %2 are strongly correlated (%3) and cannot be determined separately</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>テキストの表ではありません (UTF-8 でも Shift_JIS でもありません)</source>
        <translation>This is not a text table (neither UTF-8 nor Shift_JIS)</translation>
    </message>
    <message>
        <source>温度と測定値の 2 列以上ある行がありません</source>
        <translation>No row has at least two columns (temperature and measured value)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は浮動小数点数ではありません</source>
        <translation>&apos;%1&apos; is not a floating-point number</translation>
    </message>
    <message>
        <source>0Kは測定できません</source>
        <translation>Cannot measure at 0 K</translation>
    </message>
    <message>
        <source>変化幅は０より大きくしてください</source>
        <translation>The step must be greater than 0</translation>
    </message>
    <message>
        <source>測定開始電圧と終了電圧が同じです</source>
        <translation>The start and end temperatures are the same</translation>
    </message>
    <message>
        <source>変化幅が大き過ぎます</source>
        <translation>The step is too large</translation>
    </message>
    <message>
        <source>空白ではいけません</source>
        <translation>Must not be blank</translation>
    </message>
    <message>
        <source>Mcは空白ではいけません</source>
        <translation>Mc must not be blank</translation>
    </message>
    <message>
        <source>０より大きくしてください</source>
        <translation>Must be greater than 0</translation>
    </message>
    <message>
        <source>Mcは０ではいけません</source>
        <translation>Mc must not be 0</translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります</source>
        <translation>A folder of the same name exists</translation>
    </message>
    <message>
        <source>保存先のフォルダがありません</source>
        <translation>The folder to save in does not exist</translation>
    </message>
    <message>
        <source>保存先がフォルダではありません</source>
        <translation>The place to save in is not a folder</translation>
    </message>
    <message>
        <source>保存先のフォルダは読み取り専用のファイルシステムにあります</source>
        <translation>The folder to save in is on a read-only file system</translation>
    </message>
    <message>
        <source>保存先のフォルダに書き込む権限がありません</source>
        <translation>No permission to write in the folder to save in</translation>
    </message>
    <message>
        <source>ファイルが書き込み禁止です</source>
        <translation>The file is write-protected</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>ファイルを作成できません</source>
        <translation>Cannot create the file</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しています</source>
        <translation>The symbolic links form a loop</translation>
    </message>
    <message>
        <source>出力先の記述子が開かれていません</source>
        <translation>The output descriptor is not open</translation>
    </message>
    <message>
        <source>書き込みに失敗しました。ディスクがいっぱいの可能性があります</source>
        <translation>Writing failed. The disk may be full</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。ディスクがいっぱいか、ファイルが使用中の可能性があります</source>
        <translation>The file could not be written. The disk may be full or the file in use</translation>
    </message>
    <message>
        <source>変化幅が小さ過ぎて温度が上がりません</source>
        <translation>The step is too small for the temperature to rise</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>〜</source>
        <translation>–</translation>
    </message>
    <message>
        <source>縮退領域 %1 K: フェルミ準位がバンド端から 3kT 以内にあり、フェルミ・ディラック統計で計算しています</source>
        <translation>Degenerate range %1 K: the Fermi level is within 3kT of a band edge; computed with Fermi-Dirac statistics</translation>
    </message>
    <message>
        <source>縮退領域 %1 K: フェルミ準位がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません</source>
        <translation>Degenerate range %1 K: the Fermi level is within 3kT of a band edge; the Boltzmann approximation does not hold</translation>
    </message>
    <message>
        <source>（バンドギャップが 6kT より狭い高温では、不純物が少なくても起こります）</source>
        <translation> (at high temperatures, where the band gap is narrower than 6kT, this happens even with few impurities)</translation>
    </message>
    <message>
        <source>比誘電率</source>
        <translation>The relative permittivity</translation>
    </message>
    <message>
        <source>電子の移動度</source>
        <translation>The electron mobility</translation>
    </message>
    <message>
        <source>正孔の移動度</source>
        <translation>The hole mobility</translation>
    </message>
    <message>
        <source>電子の温度指数</source>
        <translation>The electron temperature exponent</translation>
    </message>
    <message>
        <source>正孔の温度指数</source>
        <translation>The hole temperature exponent</translation>
    </message>
    <message>
        <source>電子の伝導有効質量</source>
        <translation>The electron conductivity effective mass</translation>
    </message>
    <message>
        <source>正孔の伝導有効質量</source>
        <translation>The hole conductivity effective mass</translation>
    </message>
    <message>
        <source>ホール因子</source>
        <translation>The Hall factor</translation>
    </message>
    <message>
        <source>%1が大き過ぎます</source>
        <translation>%1 is too large</translation>
    </message>
    <message>
        <source>%1は０より大きくしてください</source>
        <translation>%1 must be greater than 0</translation>
    </message>
    <message>
        <source>%1 行目の %2 列目「%3」は数値ではありません</source>
        <translation>Row %1, column %2: &quot;%3&quot; is not a number</translation>
    </message>
    <message>
        <source>%1 行目の %2 列目「%3」は不確かさとして大きすぎます</source>
        <translation>Row %1, column %2: &quot;%3&quot; is too large for an uncertainty</translation>
    </message>
    <message>
        <source>フォルダは開けません</source>
        <translation>A folder cannot be opened</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます (64 MB まで)</source>
        <translation>The file is too large (64 MB at most)</translation>
    </message>
    <message>
        <source>シートに測定値の行がありません</source>
        <translation>The sheet has no rows of measured values</translation>
    </message>
    <message>
        <source>Excel 97-2003 のブックとして読めません</source>
        <translation>Cannot be read as an Excel 97-2003 workbook</translation>
    </message>
    <message>
        <source>そのシートはありません</source>
        <translation>There is no such sheet</translation>
    </message>
    <message>
        <source>シートを読めません</source>
        <translation>The sheet cannot be read</translation>
    </message>
    <message>
        <source>OpenDocument の表計算ファイルとして読めません</source>
        <translation>Cannot be read as an OpenDocument spreadsheet</translation>
    </message>
    <message>
        <source>Excel のブック (.xlsx) として読めません</source>
        <translation>Cannot be read as an Excel workbook (.xlsx)</translation>
    </message>
    <message>
        <source>シートが大きすぎます</source>
        <translation>The sheet is too large</translation>
    </message>
    <message>
        <source>%1 の初期値 %2 は許される範囲 (%3 〜 %4) の外です</source>
        <translation>The start value %2 of %1 lies outside its allowed range (%3 to %4)</translation>
    </message>
    <message>
        <source>%1 回の反復で収束しませんでした</source>
        <translation>Did not converge in %1 iterations</translation>
    </message>
    <message>
        <source>初期値から χ² を下げる一歩が見つかりませんでした</source>
        <translation>No step from the start values lowers χ²</translation>
    </message>
    <message>
        <source>χ² をこれ以上下げる一歩が見つかりませんが、最小値ではありません (モデルが値を持たない領域の境にあります)</source>
        <translation>No step lowers χ² any further, but this is not a minimum (it lies at the edge of the region where the model has a value)</translation>
    </message>
    <message>
        <source>反復が数値の誤りで止まりました</source>
        <translation>The iteration stopped at a numerical error</translation>
    </message>
    <message>
        <source>反復の歩幅は小さくなりましたが、最小値ではありません (モデルが値を持たない領域の境にあります)</source>
        <translation>The steps became small, but this is not a minimum (it lies at the edge of the region where the model has a value)</translation>
    </message>
    <message>
        <source>%1 の値が有限ではありません</source>
        <translation>The value of %1 is not finite</translation>
    </message>
    <message>
        <source>χ² が有限ではありません</source>
        <translation>χ² is not finite</translation>
    </message>
    <message>
        <source>最後の値ではモデルがすべての測定点で値を持ちません</source>
        <translation>At the last values the model has no value at some measured points</translation>
    </message>
    <message>
        <source>%1 = %2 が許される範囲 (%3 〜 %4) の端にあり、測定値はこの範囲の中では説明できません</source>
        <translation>%1 = %2 is at a bound of its allowed range (%3 to %4); the measured values cannot be explained within it</translation>
    </message>
    <message>
        <source>χ² (%1) が初期値の χ² (%2) より大きくなりました</source>
        <translation>χ² (%1) ended above the χ² of the start values (%2)</translation>
    </message>
    <message>
        <source>初期値ではモデルが %1 K の測定点で値を持たないため、フィットを始められません。初期値を変えてください</source>
        <translation>The model has no value at the measured point at %1 K with the start values, so the fit cannot start. Change the start values</translation>
    </message>
    <message>
        <source>温度 %1 K の点があります。0〜2 K の測定はまれです。温度の列と単位を確かめてください</source>
        <translation>There is a point at %1 K. Measurements at 0–2 K are rare; check the temperature column and its unit</translation>
    </message>
    <message>
        <source>温度 %1 K の点があります。温度の列と単位を確かめてください</source>
        <translation>There is a point at %1 K; check the temperature column and its unit</translation>
    </message>
    <message>
        <source>温度が %1 K から始まります。℃ で書かれた室温ではありませんか。温度の単位を確かめてください</source>
        <translation>The temperatures start at %1 K. Is this room temperature written in °C? Check the temperature unit</translation>
    </message>
    <message>
        <source>抵抗率 %1 Ω cm は半導体の値としてありそうにありません。測定値の列と単位を確かめてください</source>
        <translation>A resistivity of %1 Ω cm is unlikely for a semiconductor; check the measured column and its unit</translation>
    </message>
    <message>
        <source>密度 %1 cm^-3 は半導体のキャリア密度としてありそうにありません。測定値の列、量と単位を確かめてください</source>
        <translation>A density of %1 cm^-3 is unlikely for the carriers of a semiconductor; check the measured column, its quantity and its unit</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>The file cannot be read</translation>
    </message>
    <message>
        <source>モデルは測定値から系統的にずれています (残差の大きさ %1、残差がすべてほぼ同じ符号)。値はあまり意味を持ちません。フィットするパラメータやモデルを見直してください</source>
        <translation>The model misses the measured values systematically (residual size %1, nearly all residuals of one sign). The values mean little; check the parameters fitted or the model</translation>
    </message>
    <message>
        <source>モデルは測定値から系統的にずれています (残差の大きさ %1、符号の連 %2 個、偶然なら約 %3 個)。値はあまり意味を持ちません。フィットするパラメータやモデルを見直してください</source>
        <translation>The model misses the measured values systematically (residual size %1; runs of one sign: %2, where chance gives about %3). The values mean little; check the parameters fitted or the model</translation>
    </message>
    <message>
        <source>試料電流 I を入力してください</source>
        <translation>Enter the sample current I</translation>
    </message>
    <message>
        <source>磁束密度 B を入力してください</source>
        <translation>Enter the magnetic field B</translation>
    </message>
    <message>
        <source>試料の厚さ d を入力してください</source>
        <translation>Enter the sample thickness d</translation>
    </message>
    <message>
        <source>試料の長さ L (電圧端子の間) を入力してください</source>
        <translation>Enter the sample length L (between the voltage contacts)</translation>
    </message>
    <message>
        <source>試料の幅 w を入力してください</source>
        <translation>Enter the sample width w</translation>
    </message>
    <message>
        <source>van der Pauw の R_B の列を選んでください</source>
        <translation>Choose the column of the van der Pauw R_B</translation>
    </message>
    <message>
        <source>%1 点で電荷の釣り合いが 10^-6 に届いていません</source>
        <translation>%1 points short of the charge balance to 10^-6</translation>
    </message>
    <message>
        <source>%1 点は探索を精密解で仕上げました</source>
        <translation>%1 points finished with the exact solve</translation>
    </message>
    <message>
        <source>1 点で電荷の釣り合いが 10^-6 に届いていません</source>
        <translation>1 point short of the charge balance to 10^-6</translation>
    </message>
    <message>
        <source>1 点は探索を精密解で仕上げました</source>
        <translation>1 point finished with the exact solve</translation>
    </message>
    <message>
        <source>%1 は０より大きい数にしてください</source>
        <translation>%1 must be a number greater than 0</translation>
    </message>
    <message>
        <source>Masetti の移動度はシリコン (材料 1) にだけ使えます</source>
        <translation>Masetti&apos;s mobility can be used for silicon (material 1) only</translation>
    </message>
    <message>
        <source>正孔のホール因子</source>
        <translation>The hole Hall factor</translation>
    </message>
</context>
</TS>
