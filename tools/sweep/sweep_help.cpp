// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of --help and --version.
#include "tools/sweep/sweep_cli.h"
#include "tools/sweep/sweep_columns.h"
#include "tools/sweep/sweep_options.h"

#include <initializer_list>
#include <string_view>

#ifndef DUVA_VERSION
#define DUVA_VERSION "0"
#endif

namespace duva {

namespace {

// Columns a terminal gives a UTF-8 text: two for the wide and full-width
// characters of East Asian scripts, one for the rest.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            len = 2;
            cp = c & 0x1F;
        }
        for (std::size_t k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += len;
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) ||
                          (cp >= 0x3041 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
                          (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
                          (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) ||
                          (cp >= 0x20000 && cp <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

constexpr std::size_t kHelpColumn = 26;

// "  <left>" padded to the description column, then the description; the
// continuation lines start at that column.
std::string HelpEntry(const std::string& left, std::initializer_list<const char*> lines) {
    std::string h = "  " + left;
    std::size_t width = 2 + DisplayWidth(left);
    bool first = true;
    for (const char* line : lines) {
        if (!first) {
            h += "\n";
            width = 0;
        }
        if (width >= kHelpColumn) {
            h += "\n";
            width = 0;
        }
        h.append(kHelpColumn - width, ' ');
        h += line;
        first = false;
    }
    return h + "\n";
}

} // namespace

std::string SweepCliVersion() {
    return std::string(kSweepProgram) + " " + DUVA_VERSION + "\n";
}

// Every line fits a terminal of 80 columns, the Japanese characters
// counting two.
std::string SweepCliHelp() {
    std::string h = "使い方: duvadovudiva-sweep [オプション...] [-o ファイル]\n"
                    "\n"
                    "温度を掃引して各温度のフェルミ準位を電荷中性条件から求め、\n"
                    "画面の「保存」(テキスト形式) と同じ内容か、表計算ソフトやスクリプトで\n"
                    "読める表 (csv, tsv) を書き出します。\n"
                    "各オプションの既定値は画面の初期値と同じです。\n"
                    "\n";
    h += HelpEntry("--material si|ge|gaas",
                   {"材料の設定値 (Eg(0), α, β, me/m0, mh/m0, Mc",
                    "と材料番号) をまとめて設定します。個別の",
                    "オプションは順序にかかわらずこちらより", "優先されます。"});
    for (const auto& o : FieldOptions())
        h += HelpEntry(std::string(o.name) + " 値", {o.help});
    h +=
        HelpEntry("--statistics 統計", {"キャリアの統計: boltzmann か fermi-dirac",
                                        "(既定: boltzmann)。fermi-dirac では text 形式の",
                                        "15 行目に「統計: フェルミ・ディラック」が", "入ります。"});
    h += HelpEntry("--columns 列", {"csv, tsv に列を加えます: aids (バンド端, 準位, ni,",
                                    "Nd+, Na-) と transport (移動度, 伝導率,",
                                    "抵抗率, ホール係数)。コンマで両方を指定", "できます"});
    h += HelpEntry("--format text|csv|tsv", {"書き出す形式 (既定: text)"});
    h += HelpEntry("--precision 桁",
                   {"csv, tsv の数値の桁: 15 (既定) は結果の表と同じ",
                    "有効数字 15 桁、round-trip は読み戻すと同じ値に", "なる最も短い書き方です。"});
    h += HelpEntry("--comment", {"csv, tsv の先頭に、掃引の設定を # で始まる行で", "書きます"});
    h += HelpEntry("-o ファイル", {"結果の書き出し先。既定と - は標準出力です"});
    h += HelpEntry("--", {"オプションの終わり"});
    h += HelpEntry("--version", {"版を表示します"});
    h += HelpEntry("-h, --help", {"この説明を表示します"});
    // The transport options' names are longer than the option column: each
    // has its description on the line below.
    h += "\n--columns transport の値 (既定は --material の材料の値、材料を指定しない\n"
         "ときは Si の値):\n";
    for (const auto& o : TransportOptions())
        h += std::string("    ") + o.name + " 値\n        " + o.help + "\n";
    h += "\n"
         "値はコンマで区切って複数指定できます (例: --donor-density 1e14,1e15,1e16)。\n"
         "値ごとに一回ずつ掃引します。複数の値を指定できるのは一つのオプションだけで、\n"
         "csv と tsv でだけ使えます (text 形式では誤りになります)。\n"
         "\n"
         "書き出す内容\n"
         "text: 1〜14 行目は入力値 (ドナー準位, ドナー密度, アクセプタ準位,\n"
         "  アクセプタ密度, me/m0, mh/m0, Mc, Eg(0), α, β, 材料番号, 開始温度,\n"
         "  終了温度, 変化幅)、15 行目以降は各温度の「温度   フェルミ準位(eV)」。\n"
         "  行末は CR LF です。\n"
         "csv, tsv: 1 行目が見出し T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),\n"
         "  Eg(eV),degenerate、2 行目以降が各温度の値です。degenerate は\n"
         "  フェルミ準位がバンド端から 3kT 以内 (ボルツマン近似が成り立たない\n"
         "  縮退領域) のとき 1、ほかは 0 です。区切りは csv がコンマ、tsv がタブ、\n"
         "  文字コードは UTF-8 (BOM なし)、行末は LF、数値は結果の表と同じ\n"
         "  有効数字 15 桁です (--precision round-trip で最も短い書き方)。\n"
         "  複数の値を指定したときは、先頭に変えたオプションの名前\n"
         "  (例: donor-density) の列が加わり、各行にその値が入ります。入力値の行は\n"
         "  ありません。掃引の設定は、--comment を指定したときだけ見出しの前に\n"
         "  # で始まる行で書きます。\n"
         "  degenerate の後に、--columns aids で Ec(eV),Ed(eV),Ea(eV),Ei(eV),\n"
         "  ni(cm^-3),Nd+(cm^-3),Na-(cm^-3)、--columns transport で mu_n(cm^2/Vs),\n"
         "  mu_p(cm^2/Vs),sigma(S/cm),rho(Ohm cm),R_H(cm^3/C) の列が加わります。\n"
         "  移動度は格子散乱 μL300 (T/300)^-a と Conwell-Weisskopf のイオン化\n"
         "  不純物散乱 (NI = Nd+ + Na-) をマティーセンの規則で合わせたもの、\n"
         "  R_H は二種キャリアの式 rH (p μp^2 - n μn^2) / (q (n μn + p μp)^2) です。\n"
         "\n"
         "行は計算しながら書き出します。-o の通常のファイルへは一時ファイルに\n"
         "書いて、掃引が終わってから置き換えます (失敗したときや、SIGINT, SIGTERM,\n"
         "SIGHUP で止められたときは何も書き出しません)。シンボリックリンクは\n"
         "リンク先のファイルに、名前付きパイプやデバイス、/dev/stdout には直接\n"
         "書き込みます。新しいファイルの許可は umask に従い、既存のファイルの許可は\n"
         "そのまま残ります。標準出力へは、text 形式は掃引が終わってから書き、\n"
         "csv と tsv は途中で止まっても書いた行が残ります。\n"
         "\n"
         "終了コード: 0 成功 / 1 オプションの誤り / 2 入力値の誤り (画面と同じ\n"
         "            メッセージ) / 3 計算中の演算エラー / 4 書き込めない\n";
    return h;
}

} // namespace duva
