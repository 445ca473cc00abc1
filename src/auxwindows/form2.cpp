// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/form2.h"

#include "ui_form2.h"

// The emblem lives in a resource of this static library; its registration
// must be referenced so the linker keeps it.
static void InitFormResources() {
    Q_INIT_RESOURCE(forms);
}

TForm2::TForm2(QWidget* parent) : SideWindow(parent), ui(std::make_unique<Ui::TForm2>()) {
    InitFormResources();
    ui->setupUi(this);
    Settle(QPoint(309, 251), ui->Button1);
    // Return and Enter press the focused button, as Space does (Qt does so
    // by itself only inside dialogs).
    ui->Button1->setAutoDefault(true);
}

TForm2::~TForm2() = default;
