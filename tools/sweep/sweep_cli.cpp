#include "sweep_cli.h"

#include "model/batch_run.h"
#include "model/input_fields.h"
#include "model/numtext.h"
#include "model/presets.h"
#include "model/statistics.h"
#include "model/text_result.h"
#include "output_file.h"

#include <map>
#include <ostream>
#include <string_view>

#ifndef DUVA_VERSION
#define DUVA_VERSION "0"
#endif

namespace duva {

namespace {

constexpr const char* kProgram = "duvadovudiva-sweep";

struct Option {
    const char* name;
    Field field;
    const char* help;
};

const Option kOptions[] = {
    {"--donor-level", Field::Edit1, "ドナー準位 ΔEd (meV)"},
    {"--donor-density", Field::Edit2, "ドナー密度 Nd (cm^-3)"},
    {"--acceptor-level", Field::Edit3, "アクセプタ準位 ΔEa (meV)"},
    {"--acceptor-density", Field::Edit4, "アクセプタ密度 Na (cm^-3)"},
    {"--electron-mass", Field::Edit7, "電子の有効質量 me/m0"},
    {"--hole-mass", Field::Edit8, "正孔の有効質量 mh/m0"},
    {"--valleys", Field::Edit9, "等価な伝導帯の谷の数 Mc"},
    {"--gap", Field::Edit10, "0 K のバンドギャップ Eg(0) (eV)"},
    {"--alpha", Field::Edit11, "α (10^-4 eV/K)"},
    {"--beta", Field::Edit12, "β (K)"},
    {"--start", Field::Edit14, "測定開始温度 (K)"},
    {"--end", Field::Edit15, "測定終了温度 (K)"},
    {"--step", Field::Edit16, "変化幅 (K)"},
};

const Option* FindOption(const std::string& name) {
    for (const auto& o : kOptions)
        if (name == o.name)
            return &o;
    return nullptr;
}

// The fields a material preset writes.
bool PresetSetsField(Field f) {
    FieldTexts a, b;
    ApplyPreset(MaterialPresets()[0], a);
    return a[f] != b[f];
}

enum class Format { Text, Csv, Tsv };

// Columns of the csv and tsv rows after the varied value, in order. Each
// appends its cell for one point; a new column is one more entry.
struct TableColumn {
    const char* title;
    void (*append)(std::string& out, const PointResult& p);
};

const TableColumn kTableColumns[] = {
    {"T(K)", [](std::string& o, const PointResult& p) { o += FormatGeneral(p.temperature); }},
    {"1000/T(1/K)",
     [](std::string& o, const PointResult& p) { o += FormatGeneral(1000.0 / p.temperature); }},
    {"n(cm^-3)", [](std::string& o, const PointResult& p) { o += FormatGeneral(p.electrons); }},
    {"p(cm^-3)", [](std::string& o, const PointResult& p) { o += FormatGeneral(p.holes); }},
    {"EF(eV)", [](std::string& o, const PointResult& p) { o += FormatGeneral(p.fermiLevel); }},
    {"Eg(eV)", [](std::string& o, const PointResult& p) { o += FormatGeneral(p.bandGap); }},
    // 1 where the Fermi level is within 3 kT of a band edge.
    {"degenerate", [](std::string& o, const PointResult& p) { o += IsDegenerate(p) ? '1' : '0'; }},
};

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

std::string Trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// A csv cell: quoted when it holds a separator, a quote or a line end.
std::string CsvCell(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    std::string q = "\"";
    for (char c : s) {
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + "\"";
}

std::vector<std::string> SplitList(const std::string& value) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const auto comma = value.find(',', begin);
        parts.push_back(value.substr(begin, comma - begin));
        if (comma == std::string::npos)
            return parts;
        begin = comma + 1;
    }
}

// A write to the output failed; what() is the reason.
struct WriteFailed {
    std::string reason;
};

// Where the result goes: standard output or the -o file. Standard output is
// written in chunks as the rows come, or held whole until the run has
// finished (the text format, which prints nothing for a failed run).
class Destination {
  public:
    Destination(std::ostream& out, bool holdAll) : out_(&out), holdAll_(holdAll) {}
    explicit Destination(OutputFile& file) : file_(&file) {}

    void append(std::string_view bytes) {
        if (file_) {
            std::string error;
            if (!file_->write(bytes, error))
                throw WriteFailed{error};
            return;
        }
        buffer_.append(bytes);
        if (!holdAll_ && buffer_.size() >= (1u << 16))
            flushOut();
    }

    // The run finished: everything goes out.
    void finish() {
        if (file_) {
            std::string error;
            if (!file_->commit(error))
                throw WriteFailed{error};
            return;
        }
        flushOut();
    }

    // The run stopped: keep what may be kept.
    void stop() {
        if (file_) {
            file_->abandon();
            return;
        }
        if (holdAll_) {
            buffer_.clear();
            return;
        }
        try {
            flushOut();
        } catch (const WriteFailed&) {
        }
    }

  private:
    void flushOut() {
        out_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        out_->flush();
        buffer_.clear();
        if (!*out_)
            throw WriteFailed{};
    }

    std::ostream* out_ = nullptr;
    OutputFile* file_ = nullptr;
    bool holdAll_ = false;
    std::string buffer_;
};

// One sweep of the run: the varied option's value (empty when nothing
// varies) and the field texts it uses.
struct Sweep {
    std::string value;
    FieldTexts texts;
};

} // namespace

std::string SweepCliVersion() {
    return std::string(kProgram) + " " + DUVA_VERSION + "\n";
}

std::string SweepCliHelp() {
    std::string h = "使い方: duvadovudiva-sweep [オプション...] [-o ファイル]\n"
                    "\n"
                    "温度を掃引して各温度のフェルミ準位を電荷中性条件から求め、\n"
                    "画面の「保存」(テキスト形式) と同じ内容か、表計算ソフトやスクリプトで\n"
                    "読める表 (csv, tsv) を書き出します。\n"
                    "各オプションの既定値は画面の初期値と同じです。\n"
                    "\n";
    h += HelpEntry("--material si|ge|gaas",
                   {"材料の設定値 (Eg(0), α, β, me/m0, mh/m0, Mc と材料番号) を",
                    "まとめて設定します。個別のオプションは順序にかかわらず",
                    "こちらより優先されます。"});
    for (const auto& o : kOptions)
        h += HelpEntry(std::string(o.name) + " 値", {o.help});
    h += HelpEntry("--statistics 統計",
                   {"キャリアの統計: boltzmann か fermi-dirac (既定: boltzmann)。",
                    "fermi-dirac では text 形式の 15 行目に",
                    "「統計: フェルミ・ディラック」が入ります。"});
    h += HelpEntry("--format text|csv|tsv", {"書き出す形式 (既定: text)"});
    h += HelpEntry("--comment", {"csv, tsv の先頭に、掃引の設定を # で始まる行で書きます"});
    h += HelpEntry("-o ファイル", {"結果の書き出し先 (既定: 標準出力)"});
    h += HelpEntry("--version", {"版を表示します"});
    h += HelpEntry("--help", {"この説明を表示します"});
    h += "\n"
         "値はコンマで区切って複数指定できます (例: --donor-density 1e14,1e15,1e16)。\n"
         "値ごとに一回ずつ掃引します。複数の値を指定できるのは一つのオプションだけで、\n"
         "csv と tsv でだけ使えます (text 形式では誤りになります)。\n"
         "\n"
         "書き出す内容\n"
         "text: 1〜14 行目は入力値 (ドナー準位, ドナー密度, アクセプタ準位,\n"
         "  アクセプタ密度, me/m0, mh/m0, Mc, Eg(0), α, β, 材料番号, 開始温度, 終了温度,\n"
         "  変化幅)、15 行目以降は各温度の「温度   フェルミ準位(eV)」。行末は CR LF です。\n"
         "csv, tsv: 1 行目が見出し T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),\n"
         "  degenerate、2 行目以降が各温度の値です。degenerate はフェルミ準位がバンド端\n"
         "  から 3kT 以内 (ボルツマン近似が成り立たない縮退領域) のとき 1、ほかは 0 です。\n"
         "  区切りは csv がコンマ、tsv がタブ、文字コードは\n"
         "  UTF-8 (BOM なし)、行末は LF、数値は結果の表と同じ有効数字 15 桁です。\n"
         "  複数の値を指定したときは、先頭に変えたオプションの名前 (例: donor-density)\n"
         "  の列が加わり、各行にその値が入ります。入力値の行はありません。掃引の設定\n"
         "  は、--comment を指定したときだけ見出しの前に # で始まる行で書きます。\n"
         "\n"
         "行は計算しながら書き出します。-o の通常のファイルへは一時ファイルに書いて、\n"
         "掃引が終わってから置き換えます (失敗したときは何も書き出しません)。\n"
         "シンボリックリンクはリンク先のファイルに、名前付きパイプやデバイス、\n"
         "/dev/stdout には直接書き込みます。新しいファイルの許可は umask に従い、\n"
         "既存のファイルの許可はそのまま残ります。標準出力へは、text 形式は掃引が\n"
         "終わってから書き、csv と tsv は途中で止まっても書いた行が残ります。\n"
         "\n"
         "終了コード: 0 成功 / 1 オプションの誤り / 2 入力値の誤り (画面と同じメッセージ)\n"
         "            / 3 計算中の演算エラー / 4 ファイルに書き込めない\n";
    return h;
}

int RunSweepCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string materialValue;
    bool hasMaterial = false;
    std::map<Field, std::string> overrides;
    std::map<Field, std::string> optionNames;
    std::string outputPath;
    bool toFile = false;
    Format format = Format::Text;
    bool comment = false;
    Statistics statistics = Statistics::Boltzmann;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        if (name == "--help" || name == "-h") {
            out << SweepCliHelp();
            return kExitOk;
        }
        if (name == "--version") {
            out << SweepCliVersion();
            return kExitOk;
        }
        if (name == "--comment") {
            comment = true;
            continue;
        }
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        if (hasValue && (name == "--comment" || name == "--version" || name == "--help")) {
            err << kProgram << ": " << name << " は値をとりません\n";
            return kExitUsage;
        }
        const bool known = name == "-o" || name == "--material" || name == "--format" ||
                           name == "--statistics" || FindOption(name);
        if (!known) {
            err << kProgram << ": 不明なオプションです: " << args[i]
                << "\n(--help で使い方を表示します)\n";
            return kExitUsage;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                err << kProgram << ": " << name << " には値が必要です\n";
                return kExitUsage;
            }
            value = args[++i];
        }
        if (name == "-o") {
            outputPath = value;
            toFile = true;
        } else if (name == "--material") {
            materialValue = value;
            hasMaterial = true;
        } else if (name == "--format") {
            if (value == "text")
                format = Format::Text;
            else if (value == "csv")
                format = Format::Csv;
            else if (value == "tsv")
                format = Format::Tsv;
            else {
                err << kProgram << ": --format は text, csv, tsv のどれかです: " << value << "\n";
                return kExitUsage;
            }
        } else if (name == "--statistics") {
            if (value == "boltzmann") {
                statistics = Statistics::Boltzmann;
            } else if (value == "fermi-dirac") {
                statistics = Statistics::FermiDirac;
            } else {
                err << kProgram
                    << ": --statistics は boltzmann, fermi-dirac のどちらかです: " << value << "\n";
                return kExitUsage;
            }
        } else {
            const Option* o = FindOption(name);
            overrides[o->field] = value;
            optionNames[o->field] = o->name;
        }
    }
    if (toFile && outputPath.empty()) {
        err << kProgram << ": -o のファイル名が空です\n";
        return kExitUsage;
    }

    // The option given several values, if any.
    std::string variedName;
    std::vector<std::string> values;
    std::vector<std::string> varied;
    if (hasMaterial && materialValue.find(',') != std::string::npos)
        varied.push_back("--material");
    for (const auto& [field, value] : overrides)
        if (value.find(',') != std::string::npos)
            varied.push_back(optionNames[field]);
    if (varied.size() > 1) {
        err << kProgram << ": 値を複数指定できるのは一つのオプションだけです:";
        for (const auto& v : varied)
            err << " " << v;
        err << "\n";
        return kExitUsage;
    }
    Field variedField = Field::Edit1;
    bool variesMaterial = false;
    if (!varied.empty()) {
        variedName = varied.front();
        variesMaterial = variedName == "--material";
        if (!variesMaterial)
            variedField = FindOption(variedName)->field;
        values = SplitList(variesMaterial ? materialValue : overrides[variedField]);
        for (const auto& v : values) {
            if (Trimmed(v).empty()) {
                err << kProgram << ": " << variedName << " の値の並びに空の値があります\n";
                return kExitUsage;
            }
        }
        if (format == Format::Text) {
            err << kProgram << ": text 形式では値を一つだけ指定できます"
                << " (複数の値は --format csv か tsv で指定します)\n";
            return kExitUsage;
        }
    }
    if (comment && format == Format::Text) {
        err << kProgram << ": --comment は csv と tsv でだけ使えます\n";
        return kExitUsage;
    }

    // One sweep per value, in the order given.
    std::vector<Sweep> sweeps;
    auto makeSweep = [&](const std::string& material, const std::string* fieldValue,
                         const std::string& label) -> bool {
        Sweep s{label, FieldTexts::Defaults()};
        if (hasMaterial) {
            const MaterialPreset* preset = FindPresetByKey(material);
            if (!preset) {
                err << kProgram << ": --material は si, ge, gaas のどれかです: " << material
                    << "\n";
                return false;
            }
            ApplyPreset(*preset, s.texts);
        }
        for (const auto& [field, value] : overrides)
            s.texts[field] = value;
        if (fieldValue)
            s.texts[variedField] = *fieldValue;
        sweeps.push_back(std::move(s));
        return true;
    };
    if (values.empty()) {
        if (!makeSweep(materialValue, nullptr, {}))
            return kExitUsage;
    } else {
        for (const auto& v : values) {
            const std::string label = Trimmed(v);
            const bool made = variesMaterial ? makeSweep(label, nullptr, label)
                                             : makeSweep(materialValue, &v, label);
            if (!made)
                return kExitUsage;
        }
    }
    const auto where = [&](const Sweep& s) {
        return s.value.empty() ? std::string() : " (" + variedName + "=" + s.value + ")";
    };

    // Every sweep is checked before anything is written.
    for (const auto& s : sweeps) {
        FieldTexts texts = s.texts;
        RunParameters ignored;
        const BatchRunResult checked = CheckBatchRun(texts, ignored);
        if (checked.outcome != BatchRunResult::Outcome::Finished) {
            err << checked.message << where(s) << "\n";
            return kExitRefused;
        }
    }

    OutputFile file;
    if (toFile) {
        std::string error;
        if (!file.open(outputPath, error)) {
            err << kProgram << ": '" << outputPath << "' に書き込めません: " << error << "\n";
            return kExitWrite;
        }
    }
    Destination dest = toFile ? Destination(file) : Destination(out, format == Format::Text);
    const auto writeFailed = [&](const WriteFailed& f) {
        dest.stop();
        if (toFile)
            err << kProgram << ": '" << outputPath << "' に書き込めません: " << f.reason << "\n";
        else
            err << kProgram << ": 標準出力に書き込めません\n";
        return kExitWrite;
    };

    const char separator = format == Format::Tsv ? '\t' : ',';
    const bool labelled = !values.empty();
    std::string row;
    try {
        if (format != Format::Text) {
            if (comment) {
                std::string c = std::string("# ") + kProgram + " " + DUVA_VERSION + "\n";
                if (hasMaterial)
                    c += "# --material=" + materialValue + "\n";
                if (statistics == Statistics::FermiDirac)
                    c += "# --statistics=fermi-dirac\n";
                for (const auto& o : kOptions) {
                    const bool isVaried = labelled && !variesMaterial && o.field == variedField;
                    // With the material varied, its values differ from sweep
                    // to sweep: only the ones the user set are named.
                    const bool fromPreset =
                        variesMaterial && !overrides.contains(o.field) && PresetSetsField(o.field);
                    if (fromPreset)
                        continue;
                    c += std::string("# ") + o.name + "=" +
                         (isVaried ? overrides[o.field] : sweeps.front().texts[o.field]) + "\n";
                }
                dest.append(c);
            }
            row.clear();
            if (labelled) {
                row += variedName.substr(2);
                row += separator;
            }
            for (std::size_t c = 0; c < std::size(kTableColumns); ++c) {
                if (c)
                    row += separator;
                row += kTableColumns[c].title;
            }
            row += '\n';
            dest.append(row);
        }

        for (const auto& s : sweeps) {
            const std::string label =
                labelled ? (format == Format::Csv ? CsvCell(s.value) : s.value) + separator
                         : std::string();
            BatchRunSink sink;
            if (format == Format::Text) {
                sink.start = [&](const FieldTexts& texts) {
                    for (const auto& t : texts.text) {
                        dest.append(t);
                        dest.append(kLineEnd);
                    }
                    if (const std::string line = StatisticsLine(statistics); !line.empty()) {
                        dest.append(line);
                        dest.append(kLineEnd);
                    }
                };
                sink.point = [&](const PointResult& p) {
                    row.clear();
                    AppendTextResultPointLine(row, p);
                    row += kLineEnd;
                    dest.append(row);
                };
            } else {
                sink.point = [&](const PointResult& p) {
                    row = label;
                    for (std::size_t c = 0; c < std::size(kTableColumns); ++c) {
                        if (c)
                            row += separator;
                        kTableColumns[c].append(row, p);
                    }
                    row += '\n';
                    dest.append(row);
                };
            }
            NeutralityState endpointState;
            const BatchRunResult result =
                RunSweepStreaming(s.texts, endpointState, sink, statistics);
            switch (result.outcome) {
            case BatchRunResult::Outcome::Refused:
            case BatchRunResult::Outcome::NotANumber:
                dest.stop();
                err << result.message << where(s) << "\n";
                return kExitRefused;
            case BatchRunResult::Outcome::ArithmeticFailure:
                dest.stop();
                err << kProgram << ": " << FormatGeneral(result.temperature) << " K で"
                    << (result.duringSweep ? "計算が止まりました"
                                           : "グラフの範囲を求める計算が止まりました")
                    << ": " << result.message << where(s) << "\n";
                return kExitArithmetic;
            case BatchRunResult::Outcome::Finished:
                break;
            }
        }
        dest.finish();
    } catch (const WriteFailed& f) {
        return writeFailed(f);
    }
    return kExitOk;
}

} // namespace duva
