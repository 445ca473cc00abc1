// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/i18n/tool_language.h"

#include "model/model_text.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <libintl.h>

namespace duva {

namespace {

constexpr const char* kDomain = "duvadovudiva";
// The model's messages in English: the window's translation of the context
// duva::ModelText, made into a catalogue at build time.
constexpr const char* kModelDomain = "duvadovudiva-model";
constexpr const char* kModelContext = "duva::ModelText|";
ToolLanguage g_language = ToolLanguage::English;

// A model message in English; the Japanese text where there is none. The
// catalogue made from the .ts file keys each text by its context as msgctxt.
std::string EnglishModelText(const char* japanese) {
    const std::string key = std::string(kModelContext) + '\004' + japanese;
    const char* english = dgettext(kModelDomain, key.c_str());
    return english == key.c_str() || std::strcmp(english, key.c_str()) == 0 ? std::string(japanese)
                                                                            : std::string(english);
}

// "ja", "ja_JP", "ja_JP.UTF-8", "ja@...", and the first entry of a LANGUAGE
// list such as "ja:en".
bool NamesJapanese(std::string_view value) {
    if (value.substr(0, 2) != "ja")
        return false;
    return value.size() == 2 || std::strchr("_.@:", value[2]) != nullptr;
}

const char* GetEnv(const char* name) {
    return std::getenv(name);
}

} // namespace

std::optional<ToolLanguage> ToolLanguageFromCode(std::string_view code) {
    if (code == "ja")
        return ToolLanguage::Japanese;
    if (code == "en")
        return ToolLanguage::English;
    return std::nullopt;
}

ToolLanguage ToolLanguageFromEnvironment(const char* (*get)(const char*)) {
    if (!get)
        get = GetEnv;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = get(name);
        if (value && *value)
            return NamesJapanese(value) ? ToolLanguage::Japanese : ToolLanguage::English;
    }
    return ToolLanguage::English;
}

bool TakeToolLanguageOption(std::vector<std::string>& args,
                            const std::vector<std::string_view>& flags,
                            std::optional<ToolLanguage>& language, std::string& error,
                            std::string_view program) {
    const std::string prefix = std::string(program) + ": ";
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            rest.insert(rest.end(), args.begin() + std::ptrdiff_t(i), args.end());
            break;
        }
        std::string value;
        if (arg == "--language") {
            if (i + 1 >= args.size()) {
                error = prefix + Tr("--language needs a value: ja or en");
                return false;
            }
            value = args[++i];
        } else if (arg.rfind("--language=", 0) == 0) {
            value = arg.substr(std::strlen("--language="));
        } else {
            rest.push_back(arg);
            const bool option = arg.size() >= 2 && arg[0] == '-';
            const bool named = arg.find('=') != std::string::npos;
            bool flag = false;
            for (const std::string_view f : flags)
                flag = flag || arg == f;
            // An option's value stays with it, whatever it looks like.
            if (option && !named && !flag && i + 1 < args.size())
                rest.push_back(args[++i]);
            continue;
        }
        language = ToolLanguageFromCode(value);
        if (!language) {
            error = prefix + Tr("--language takes ja or en: ") + value + "\n" +
                    Tr("(--help shows the usage)");
            return false;
        }
    }
    args = std::move(rest);
    return true;
}

std::string LocaleDirBeside(const std::string& programPath) {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::canonical(programPath, ec);
    if (ec)
        program = programPath;
    return (program.parent_path().parent_path() / "share" / "locale").string();
}

void UseToolLanguage(ToolLanguage language, const std::string& localeDir) {
    g_language = language;
    const std::string dir = localeDir.empty() ? LocaleDirBeside("/proc/self/exe") : localeDir;
    // gettext reads the catalogue of the LC_MESSAGES locale; where the
    // environment's locale is not installed (or is C), C.UTF-8 with
    // LANGUAGE set finds the catalogue all the same.
    const char* locale = std::setlocale(LC_MESSAGES, "");
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    // UTF-8 whatever the character set of the locale.
    if (language == ToolLanguage::English) {
        // The tools' own texts are English as written; the model's messages
        // are Japanese as written and come from the English catalogue.
        setenv("LANGUAGE", "en", 1);
        bindtextdomain(kModelDomain, dir.c_str());
        bind_textdomain_codeset(kModelDomain, "UTF-8");
        ModelText::SetTranslation(&EnglishModelText);
        return;
    }
    ModelText::SetTranslation(nullptr);
    setenv("LANGUAGE", "ja", 1);
    bindtextdomain(kDomain, dir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
}

ToolLanguage CurrentToolLanguage() {
    return g_language;
}

const char* Tr(const char* english) {
    if (g_language == ToolLanguage::English)
        return english;
    return dgettext(kDomain, english);
}

std::string Tr(const std::string& english) {
    return Tr(english.c_str());
}

} // namespace duva
