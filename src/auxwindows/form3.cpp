#include "auxwindows/form3.h"

#include "ui_form3.h"

TForm3::TForm3(QWidget* parent) : SideWindow(parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    Settle(QPoint(187, 232), ui->Button1);
}

TForm3::~TForm3() = default;
