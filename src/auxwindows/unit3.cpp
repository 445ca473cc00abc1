#include "unit3.h"

#include "ui_form3.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    move(187, 232); // the designed place on the screen
    // Closing the main window ends the application even while this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    // Return and Enter press the focused button, as Space does (Qt does so
    // by itself only inside dialogs).
    ui->Button1->setAutoDefault(true);
    // Tab leaves the usage text for the button instead of being typed into it.
    ui->Memo1->setTabChangesFocus(true);
}

TForm3::~TForm3() = default;

void TForm3::Button1Click() {
    setVisible(false);
}
