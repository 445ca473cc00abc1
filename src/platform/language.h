// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the window: Japanese (the texts as written in the sources
// and forms) or English (the translation built into the program). It is
// chosen on the command line (--language ja|en) or remembered from the
// 表示言語 / Language menu, Japanese by default whatever the system locale,
// and installed once at start-up.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

class QSettings;

namespace duva::ui {

enum class Language { Japanese, English };

// "ja" -> Japanese, "en" -> English; anything else is not a language.
std::optional<Language> LanguageFromCode(const QString& code);
QString LanguageCode(Language language);

// --language ja|en (or --language=ja|en) taken from a command line; a usage
// error is told in `messages`.
struct LanguageOption {
    std::optional<Language> language; // absent when the option was not given
    QString error;                    // a usage error, empty when the line is sound
    QList<qsizetype> kept;            // indices of the arguments that are not the option's
};
LanguageOption TakeLanguageOption(const QStringList& arguments,
                                  Language messages = Language::Japanese);

// The language remembered from the menu; Japanese when none is stored or the
// stored value is not a language.
Language SavedLanguage(const QSettings& settings);
Language SavedLanguage();
// Remembers `language` for the next start; false when it cannot be stored.
bool SaveLanguage(QSettings& settings, Language language);
bool SaveLanguage(Language language);

// Makes `language` the language of every text from now on. Japanese: no
// translation of the program, Qt's own Japanese texts for the standard
// dialogs. English: the program's English translation, and no translation of
// Qt's texts, whose source texts are English. False when a translation could
// not be loaded (the texts then stay as they are written).
bool InstallLanguage(Language language);
// The language installed last; Japanese before any.
Language InstalledLanguage();

// A message of the Qt-free model (duva::ModelText, whose texts lupdate puts
// in the context kModelTextContext) in the language installed: the model
// calls it for every message it makes once InstallLanguage has run.
inline constexpr char kModelTextContext[] = "duva::ModelText";
std::string ModelText(const char* japanese);

// `text` of `context` in `language`, also before there is an application
// object (the command line's own texts); the text itself in Japanese or
// where the translation has none.
QString TranslatedText(Language language, const char* context, const char* text);

} // namespace duva::ui
