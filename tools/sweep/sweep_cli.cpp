#include "sweep_cli.h"

#include "batch_run.h"
#include "input_fields.h"
#include "numtext.h"
#include "presets.h"
#include "text_result.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <unistd.h>

namespace duva {

namespace {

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

// Writes `bytes` to `path` through a temporary file in the same folder that
// is renamed into place, so a failed write leaves no partial file.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string temp = path + ".tmp-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        error = "一時ファイルを作成できません";
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            std::remove(name.data());
            error = "書き込みに失敗しました";
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(name.data(), path.c_str()) != 0) {
        std::remove(name.data());
        error = "書き込みに失敗しました";
        return false;
    }
    return true;
}

} // namespace

std::string SweepCliHelp() {
    std::string h =
        "使い方: duvadovudiva-sweep [オプション...] [-o ファイル]\n"
        "\n"
        "温度を掃引して各温度のフェルミ準位を電荷中性条件から求め、\n"
        "画面の「保存」(テキスト形式) と同じ内容を書き出します。\n"
        "各オプションの既定値は画面の初期値と同じです。\n"
        "\n"
        "  --material si|ge|gaas   材料の設定値 (Eg(0), α, β, me/m0, mh/m0, Mc と材料番号) を\n"
        "                          まとめて設定します。個別のオプションは順序にかかわらず\n"
        "                          こちらより優先されます。\n";
    for (const auto& o : kOptions) {
        std::string line = "  ";
        line += o.name;
        line += " 値";
        while (line.size() < 26)
            line += ' ';
        h += line + o.help + "\n";
    }
    h += "  --statistics boltzmann|fermi-dirac\n"
         "                          キャリアの統計 (既定: boltzmann)。fermi-dirac では\n"
         "                          15 行目に「統計: フェルミ・ディラック」が入ります。\n";
    h += "  -o ファイル             結果の書き出し先 (既定: 標準出力)\n"
         "  --help                  この説明を表示します\n"
         "\n"
         "書き出す内容: 1〜14 行目は入力値 (ドナー準位, ドナー密度, アクセプタ準位,\n"
         "アクセプタ密度, me/m0, mh/m0, Mc, Eg(0), α, β, 材料番号, 開始温度, 終了温度,\n"
         "変化幅)、15 行目以降は各温度の「温度   フェルミ準位(eV)」。行末は CR LF です。\n"
         "\n"
         "終了コード: 0 成功 / 1 オプションの誤り / 2 入力値の誤り (画面と同じメッセージ)\n"
         "            / 3 計算中の演算エラー (何も書き出しません) / 4 ファイルに書き込めない\n";
    return h;
}

int RunSweepCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    FieldTexts texts = FieldTexts::Defaults();
    const MaterialPreset* material = nullptr;
    std::map<Field, std::string> overrides;
    std::string outputPath;
    bool toFile = false;
    Statistics statistics = Statistics::Boltzmann;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        if (name == "--help" || name == "-h") {
            out << SweepCliHelp();
            return kExitOk;
        }
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        const bool known =
            name == "-o" || name == "--material" || name == "--statistics" || FindOption(name);
        if (!known) {
            err << "duvadovudiva-sweep: 不明なオプションです: " << args[i]
                << "\n(--help で使い方を表示します)\n";
            return kExitUsage;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                err << "duvadovudiva-sweep: " << name << " には値が必要です\n";
                return kExitUsage;
            }
            value = args[++i];
        }
        if (name == "-o") {
            outputPath = value;
            toFile = true;
        } else if (name == "--material") {
            material = FindPresetByKey(value);
            if (!material) {
                err << "duvadovudiva-sweep: --material は si, ge, gaas のどれかです: " << value
                    << "\n";
                return kExitUsage;
            }
        } else if (name == "--statistics") {
            if (value == "boltzmann") {
                statistics = Statistics::Boltzmann;
            } else if (value == "fermi-dirac") {
                statistics = Statistics::FermiDirac;
            } else {
                err << "duvadovudiva-sweep: --statistics は boltzmann, fermi-dirac のどちらかです: "
                    << value << "\n";
                return kExitUsage;
            }
        } else {
            overrides[FindOption(name)->field] = value;
        }
    }
    if (toFile && outputPath.empty()) {
        err << "duvadovudiva-sweep: -o のファイル名が空です\n";
        return kExitUsage;
    }

    if (material)
        ApplyPreset(*material, texts);
    for (const auto& [field, value] : overrides)
        texts[field] = value;

    NeutralityState endpointState;
    const BatchRunResult result = RunSweepToText(texts, endpointState, statistics);
    switch (result.outcome) {
    case BatchRunResult::Outcome::Refused:
    case BatchRunResult::Outcome::NotANumber:
        err << result.message << "\n";
        return kExitRefused;
    case BatchRunResult::Outcome::ArithmeticFailure:
        err << "duvadovudiva-sweep: " << FormatGeneral(result.temperature) << " K で"
            << (result.duringSweep ? "計算が止まりました"
                                   : "グラフの範囲を求める計算が止まりました")
            << ": " << result.message << "\n";
        return kExitArithmetic;
    case BatchRunResult::Outcome::Finished:
        break;
    }

    const std::string bytes = TextResultBytes(result.lines);
    if (toFile) {
        std::string error;
        if (!WriteFileAtomically(outputPath, bytes, error)) {
            err << "duvadovudiva-sweep: '" << outputPath << "' に書き込めません: " << error << "\n";
            return kExitWrite;
        }
    } else {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            err << "duvadovudiva-sweep: 標準出力に書き込めません\n";
            return kExitWrite;
        }
    }
    return kExitOk;
}

} // namespace duva
