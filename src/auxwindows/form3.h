// SPDX-License-Identifier: GPL-3.0-or-later
// The usage window: a fixed, editable help text. Shown without blocking the
// main window and hidden again by its button or its close box; what the user
// types into the text stays until the application ends.
#pragma once

#include "auxwindows/side_window.h"

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 : public SideWindow {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // The window's controls, as the form defines them.
    const std::unique_ptr<Ui::TForm3> ui;
};
