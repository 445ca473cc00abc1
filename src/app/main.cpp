// Start-up: the application object, the main window Form1 and the hidden
// About (Form2) and usage (Form3) windows, in this order, then the message
// loop until the main window has closed.
#include "app/font_fallbacks.h"
#include "auxwindows/form2.h"
#include "auxwindows/form3.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "platform/file_dialog_setup.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const char kNoDisplayMessage[] =
    "duvadovudiva: 画面が設定されていないため起動できません。"
    "DISPLAY または WAYLAND_DISPLAY を設定してから起動してください。\n";
const char kDisplayFailedMessage[] = "duvadovudiva: 画面に接続できないため起動できません。\n";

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
        std::fputs(kDisplayFailedMessage, stderr);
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
    if (!DisplayConfigured()) {
        std::fputs(kNoDisplayMessage, stderr);
        return EXIT_FAILURE;
    }

    g_previousHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_previousHandler);

    // The picture of the menu entry, for the windows and the task bar too.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.duvadovudiva.Duvadovudiva"));
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size));
    app.setWindowIcon(icon);

    RegisterFontFallbacks();
    // The standard dialogs speak Japanese like the rest of the program.
    duva::ui::InstallQtTranslations();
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
