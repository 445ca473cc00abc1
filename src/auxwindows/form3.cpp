// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/form3.h"

#include "ui_form3.h"

TForm3::TForm3(QWidget* parent) : SideWindow(parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    Settle(QPoint(187, 232), ui->Button1);
    // Return and Enter press the focused button, as Space does (Qt does so
    // by itself only inside dialogs).
    ui->Button1->setAutoDefault(true);
    // Tab leaves the usage text for the button instead of being typed into it.
    ui->Memo1->setTabChangesFocus(true);
}

TForm3::~TForm3() = default;
