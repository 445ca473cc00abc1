<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
</TS>
