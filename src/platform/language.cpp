// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include "platform/dialogs.h"
#include "platform/file_dialog_setup.h"

#include "model/model_text.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace duva::ui {

namespace {

const QString kSettingsKey = QStringLiteral("language");
const QString kOption = QStringLiteral("--language");

QSettings UserSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("duvadovudiva"),
                     QStringLiteral("duvadovudiva"));
}

// The program's English texts, owned by the application object.
QTranslator* g_english = nullptr;
Language g_installed = Language::Japanese;

} // namespace

std::optional<Language> LanguageFromCode(const QString& code) {
    if (code == QLatin1String("ja"))
        return Language::Japanese;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

LanguageOption TakeLanguageOption(const QStringList& arguments, Language messages) {
    LanguageOption result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        QString value;
        if (i > 0 && arg == kOption) {
            if (i + 1 >= arguments.size()) {
                result.error = TranslatedText(
                    messages, "Language",
                    QT_TRANSLATE_NOOP("Language", "--language の値がありません (ja か en)"));
                return result;
            }
            value = arguments[++i];
        } else if (i > 0 && arg.startsWith(kOption + QLatin1Char('='))) {
            value = arg.mid(kOption.size() + 1);
        } else {
            result.kept << i;
            continue;
        }
        const auto language = LanguageFromCode(value);
        if (!language) {
            result.error =
                TranslatedText(messages, "Language",
                               QT_TRANSLATE_NOOP("Language", "--language の値は ja か en です: %1"))
                    .arg(value);
            return result;
        }
        result.language = language;
    }
    return result;
}

Language SavedLanguage(const QSettings& settings) {
    return LanguageFromCode(settings.value(kSettingsKey).toString()).value_or(Language::Japanese);
}

Language SavedLanguage() {
    return SavedLanguage(UserSettings());
}

bool SaveLanguage(QSettings& settings, Language language) {
    settings.setValue(kSettingsKey, LanguageCode(language));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool SaveLanguage(Language language) {
    QSettings settings = UserSettings();
    return SaveLanguage(settings, language);
}

std::string ModelText(const char* japanese) {
    return QCoreApplication::translate(kModelTextContext, japanese).toStdString();
}

bool InstallLanguage(Language language) {
    // The model's messages follow the window's translation from now on;
    // in Japanese they stay as written.
    duva::ModelText::SetTranslation(language == Language::English ? &ModelText : nullptr);
    if (language == Language::Japanese) {
        if (g_english) {
            QCoreApplication::removeTranslator(g_english);
            delete g_english;
            g_english = nullptr;
        }
        g_installed = Language::Japanese;
        SetFileDialogsEnglish(false);
        return InstallQtTranslations();
    }
    // Qt's source texts are English already.
    RemoveQtTranslations();
    if (!g_english) {
        auto* english = new QTranslator(QCoreApplication::instance());
        if (!english->load(QStringLiteral(":/i18n/duvadovudiva_en.qm"))) {
            delete english;
            return false;
        }
        QCoreApplication::installTranslator(english);
        g_english = english;
    }
    g_installed = Language::English;
    SetFileDialogsEnglish(true);
    return true;
}

Language InstalledLanguage() {
    return g_installed;
}

QString TranslatedText(Language language, const char* context, const char* text) {
    if (language == Language::English) {
        static QTranslator english;
        static const bool loaded = english.load(QStringLiteral(":/i18n/duvadovudiva_en.qm"));
        if (loaded) {
            const QString translated = english.translate(context, text);
            if (!translated.isEmpty())
                return translated;
        }
    }
    return QString::fromUtf8(text);
}

} // namespace duva::ui
