// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application object, the main window Form1 and the hidden
// About (Form2) and usage (Form3) windows, in this order, then the message
// loop until the main window has closed.
#include "app/font_fallbacks.h"
#include "auxwindows/form2.h"
#include "auxwindows/form3.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "platform/file_dialog_setup.h"
#include "platform/language.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#ifndef DUVA_VERSION
#define DUVA_VERSION "0"
#endif

namespace {

// The command line's texts, in the language of this start (the one chosen
// with --language, else the one remembered from the menu).
const char kContext[] = "Main";
const char kHelp[] =
    QT_TRANSLATE_NOOP("Main", "使い方: duvadovudiva [オプション]\n"
                              "\n"
                              "不純物を含む半導体のフェルミ準位とキャリア濃度を求める学習用の\n"
                              "ウィンドウプログラムです。画面 (X11 または Wayland) が必要です。\n"
                              "\n"
                              "  --language ja|en\n"
                              "                 表示言語を選びます (この起動だけ)。既定は\n"
                              "                 メニューの「表示言語 / Language」で選んだ言語、\n"
                              "                 選んでいなければ日本語です\n"
                              "  -h, --help     この説明を表示します\n"
                              "  --version      版を表示します\n"
                              "\n"
                              "ほかに Qt の標準のオプション (-platform など) が使えます。\n"
                              "ウィンドウなしで掃引するには duvadovudiva-sweep を使います。\n");
const char kVersion[] = "duvadovudiva " DUVA_VERSION "\n";

duva::ui::Language g_language = duva::ui::Language::Japanese;

QByteArray Text(const char* text) {
    return duva::ui::TranslatedText(g_language, kContext, text).toLocal8Bit();
}

// --help and --version answer on the terminal, before anything needs a
// display. Returns the exit code, or -1 when the window is to start.
int AnswerOnTerminal(int argc, char* argv[]) {
    QByteArray text;
    for (int i = 1; i < argc && text.isEmpty(); ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            text = Text(kHelp);
        else if (std::strcmp(argv[i], "--version") == 0)
            text = kVersion;
    }
    if (text.isEmpty())
        return -1;
    if (std::fputs(text.constData(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fputs(
            Text(QT_TRANSLATE_NOOP("Main", "duvadovudiva: 標準出力に書き込めません\n")).constData(),
            stderr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

const char kNoDisplayMessage[] =
    QT_TRANSLATE_NOOP("Main", "duvadovudiva: 画面が設定されていないため起動できません。"
                              "DISPLAY または WAYLAND_DISPLAY を設定してから起動してください。\n");
const char kDisplayFailedMessage[] =
    QT_TRANSLATE_NOOP("Main", "duvadovudiva: 画面に接続できないため起動できません。\n");
// Written from the message handler, where nothing is to be allocated.
QByteArray g_displayFailedMessage;

// --language ja|en, checked before anything needs a display and taken out
// of the arguments Qt sees; the language of the command line's texts is
// settled here. Returns the exit code of a usage error, or -1.
int TakeLanguage(int& argc, std::vector<char*>& argv, std::optional<duva::ui::Language>& language) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const duva::ui::Language saved = duva::ui::SavedLanguage();
    const duva::ui::LanguageOption option = duva::ui::TakeLanguageOption(arguments, saved);
    g_language = option.language.value_or(saved);
    if (!option.error.isEmpty()) {
        // --help still answers, in the remembered language.
        if (const int answered = AnswerOnTerminal(argc, argv.data()); answered >= 0)
            return answered;
        std::fprintf(stderr, "duvadovudiva: %s\n%s\n", option.error.toLocal8Bit().constData(),
                     Text(QT_TRANSLATE_NOOP("Main", "(--help で使い方を表示します)")).constData());
        return EXIT_FAILURE;
    }
    if (const int answered = AnswerOnTerminal(argc, argv.data()); answered >= 0)
        return answered;
    language = option.language;
    std::vector<char*> kept;
    for (const qsizetype i : option.kept)
        kept.push_back(argv[i]);
    argc = int(kept.size());
    kept.push_back(nullptr);
    argv = std::move(kept);
    return -1;
}

bool DisplayConfigured() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

QtMessageHandler g_previousHandler = nullptr;

// While the application object connects to the display, a fatal failure
// (no display reachable) ends the program with a plain message.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(g_displayFailedMessage.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<char*> arguments(argv, argv + argc + 1);
    std::optional<duva::ui::Language> language;
    if (const int failed = TakeLanguage(argc, arguments, language); failed >= 0)
        return failed;
    if (!DisplayConfigured()) {
        std::fputs(Text(kNoDisplayMessage).constData(), stderr);
        return EXIT_FAILURE;
    }

    g_displayFailedMessage = Text(kDisplayFailedMessage);
    g_previousHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication app(argc, arguments.data());
    qInstallMessageHandler(g_previousHandler);

    // The picture of the menu entry, for the windows and the task bar too.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.duvadovudiva.Duvadovudiva"));
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size));
    app.setWindowIcon(icon);

    RegisterFontFallbacks();
    // Japanese unless the command line or the menu chose English; the
    // standard dialogs speak the same language as the rest of the program.
    duva::ui::InstallLanguage(language.value_or(duva::ui::SavedLanguage()));
    // No file dialog, not even one Qt opens by itself, reads files to list them.
    duva::ui::GuardEveryFileDialog();

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    const bool created = duva::ui::RunGuarded(nullptr, [&] {
        form1 = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>();
        form3 = std::make_unique<TForm3>();
        form1->SetAuxWindows(form2.get(), form3.get());
        form1->show();
    });
    if (!created)
        return EXIT_FAILURE;
    return app.exec();
}
