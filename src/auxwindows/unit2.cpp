#include "unit2.h"

#include "ui_form2.h"

// The emblem lives in a resource of this static library; its registration
// must be referenced so the linker keeps it.
static void InitFormResources() {
    Q_INIT_RESOURCE(forms);
}

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm2>()) {
    InitFormResources();
    ui->setupUi(this);
    move(309, 251); // the designed place on the screen
    // Closing the main window ends the application even while this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // Return and Enter press the focused button, as Space does (Qt does so
    // by itself only inside dialogs).
    ui->Button1->setAutoDefault(true);
}

TForm2::~TForm2() = default;

void TForm2::Button1Click() {
    setVisible(false);
}
