// SPDX-License-Identifier: GPL-3.0-or-later
// The enlargement commands: the menu's 拡大 and 縮小, Button7 and a click on
// the carrier chart (ChartEnlargement, chart_enlargement.h, lays out).
#include "mainwindow/chart_enlargement.h"
#include "mainwindow/form1.h"

#include "ui_form1.h"

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    enlargement_->FollowWindow();
}

// 拡大: enlarge; the menu then offers 縮小.
void TForm1::EnlargeChosen() {
    enlargement_->Enlarge();
    ui->N7->setEnabled(false);
    ui->N8->setEnabled(true);
}

// 縮小: restore; the menu then offers 拡大.
void TForm1::RestoreChosen() {
    enlargement_->Restore();
    ui->N7->setEnabled(true);
    ui->N8->setEnabled(false);
}

// Button7 toggles by its caption and leaves the menu commands alone.
void TForm1::EnlargeButtonClicked() {
    if (enlargement_->Enlarged())
        enlargement_->Restore();
    else
        enlargement_->Enlarge();
}

// A click on the carrier chart enlarges, as 拡大 does.
void TForm1::CarrierChartClicked() {
    EnlargeChosen();
}
