// State shared by the stand-in application and every object it hands out:
// whether the application has quit, and where "Paste" reads the clipboard.
#pragma once

#include "automation.h"

struct StandinState {
    bool quit = false;
    ClipboardReader clipboard;

    // Throws ExportError once the application has quit.
    void CheckRunning() const;
    // The clipboard text (the injected reader, else the system clipboard).
    QString ClipboardText() const;
};
