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
    <name>MeasuredFile</name>
    <message>
        <source>ファイルを開けません</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>フォルダは開けません</source>
        <translation>A folder cannot be opened</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます (64 MB まで)</source>
        <translation>The file is too large (64 MB at most)</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>The file cannot be read</translation>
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
</context>
<context>
    <name>MeasuredImport</name>
    <message>
        <source>空欄の行 %1</source>
        <translation>%1 blank rows</translation>
    </message>
    <message>
        <source>0 以下の値の行 %1</source>
        <translation>%1 rows with values of 0 or less</translation>
    </message>
    <message>
        <source>R_H の符号が最初の行と違う行 %1</source>
        <translation>%1 rows whose R_H sign differs from the first row</translation>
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
    <message>
        <source>測定データ: %1 点</source>
        <translation>Measured data: %1 points</translation>
    </message>
    <message>
        <source> (%1 を除外)</source>
        <translation> (%1 left out)</translation>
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
        <translation>Temperature dependence</translation>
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
        <translation>Semiconductors &amp; T</translation>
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
        <translation>Semiconductor
 Choose the semiconductor whose temperature dependence you want to see.
 The default is Si.
  In the details you can change the values of each material.
 
Dopants
 Enter the impurities added to the semiconductor.
 Leave them as they are when none is added.

Run
 Runs the program.



Changes

Changing the temperatures was added
Enlarging the charts was added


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
        <source>伝導有効質量 mc/m0</source>
        <translation>Effective mass mc/m0</translation>
    </message>
    <message>
        <source>イオン化不純物散乱に使う比誘電率</source>
        <translation>Relative permittivity for ionised-impurity scattering</translation>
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
        <translation>Permittivity εr</translation>
    </message>
    <message>
        <source>ホール因子 rH</source>
        <translation>Hall factor rH</translation>
    </message>
</context>
</TS>
