// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the batch tools' own texts (--help, messages), with GNU
// gettext: the texts in the code are English and marked with Tr() (N_() where
// only the text is named and Tr() is applied later); the Japanese catalogue
// (tools/po/ja.po, domain "duvadovudiva") is compiled with msgfmt. The
// language follows the locale as command-line programs do: Japanese when
// LANGUAGE, LC_ALL, LC_MESSAGES or LANG (the first one set) names Japanese,
// English otherwise; --language ja|en overrides it. The results the tools
// write (the text format, the csv and tsv headers) are the same in both.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Marks a text for the catalogue without translating it here.
#define N_(text) text

namespace duva {

enum class ToolLanguage { Japanese, English };

// "ja" -> Japanese, "en" -> English, anything else none.
std::optional<ToolLanguage> ToolLanguageFromCode(std::string_view code);

// The language the environment asks for. `get` reads a variable (getenv by
// default); an unset or empty variable counts as not set.
ToolLanguage ToolLanguageFromEnvironment(const char* (*get)(const char*) = nullptr);

// Takes --language ja|en (or --language=ja|en) out of `args` (without the
// program name), looking only at options, before "--". An argument that is
// not one of `flags` is taken to be followed by its value, which is skipped.
// false with a message in `error` (starting with `program` and ": ") for a
// missing or unknown language.
bool TakeToolLanguageOption(std::vector<std::string>& args,
                            const std::vector<std::string_view>& flags,
                            std::optional<ToolLanguage>& language, std::string& error,
                            std::string_view program);

// Makes `language` the language of every Tr() from now on; the catalogue is
// looked for in `localeDir` (by default share/locale beside the program's
// bin folder: the build tree's or the installed one). Until this is called,
// Tr() returns the English texts.
void UseToolLanguage(ToolLanguage language, const std::string& localeDir = {});
ToolLanguage CurrentToolLanguage();

// The text in the current language.
const char* Tr(const char* english);
std::string Tr(const std::string& english);

// The folder of the catalogues for a program at `programPath`:
// <bin>/../share/locale.
std::string LocaleDirBeside(const std::string& programPath);

} // namespace duva
