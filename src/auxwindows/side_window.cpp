#include "auxwindows/side_window.h"

#include <QAbstractButton>

void SideWindow::Button1Click() {
    setVisible(false);
}

void SideWindow::Settle(QPoint designedPlace, QAbstractButton* button) {
    move(designedPlace);
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(button, &QAbstractButton::clicked, this, &SideWindow::Button1Click);
}
