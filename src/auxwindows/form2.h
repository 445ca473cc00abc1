// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: title, version, two credit lines and the emblem. Shown
// without blocking the main window and hidden again by its button or its
// close box; it lives until the application ends.
#pragma once

#include "auxwindows/side_window.h"

#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public SideWindow {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // The window's controls, as the form defines them.
    const std::unique_ptr<Ui::TForm2> ui;
};
