// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: pause, resume and abort from the buttons and the menu, the
// button swaps on mouse release, and ending a running sweep before the
// window closes.
//
// The handlers keep no run state: each changes the visibility of a fixed set
// of controls, whatever the state. The buttons and the menu items are not
// kept in step with each other; only the end of a sweep (form1_runfeed.cpp)
// brings both back to the idle arrangement. The buttons swap when the mouse
// button is released over them, after the click that the release completed;
// a click from the keyboard swaps nothing.
//
// Pause and resume are counted holds on the worker (RunThread::Suspend and
// Resume). They act only on a live worker: with none, or one whose sweep has
// ended, they do nothing.
#include "mainwindow/form1.h"

#include "mainwindow/sweep_progress.h"

#include "ui_form1.h"

namespace {

// "一時停止中" beside the progress while the run is held; the status panel's
// "処理中・・・" gives way to it and comes back when the run goes on. Any
// other text in the panel is left as it is.
void ShowRunPaused(TForm1& form, SweepProgress& progress, bool paused) {
    progress.ShowPaused(paused);
    const QString working = TForm1::tr("処理中・・・");
    if (paused && form.StatusText() == working)
        form.SetStatusText({});
    else if (!paused && form.StatusText().isEmpty())
        form.SetStatusText(working);
}

} // namespace

// Pause (button "一時停止"): one hold more. The status bar says the run is
// paused until the last hold is taken away or the run ends.
void TForm1::PauseClicked() {
    if (!RunActive())
        return;
    worker->Suspend();
    ShowRunPaused(*this, *progress_, true);
}

// Resume (button "再  開"): one hold less; without a hold nothing.
void TForm1::ResumeClicked() {
    if (!RunActive())
        return;
    worker->Resume();
    ShowRunPaused(*this, *progress_, worker->Holds() > 0);
}

// 中止: the sweep ends before its next point (a held worker is released to
// stop); the points so far stay. Its end then arrives like any other and
// gives the idle arrangement and "中止しました". The buttons change at once;
// the menu items are left to the end of the sweep.
void TForm1::AbortChosen() {
    if (RunActive())
        worker->Stop();
    progress_->ShowPaused(false);
    ui->Button2->setVisible(true);
    ui->Button3->setVisible(false);
    ui->Button5->setVisible(false);
}

// 実行 (F5): the menu changes first, then the run command.
void TForm1::RunChosen() {
    ui->N10->setVisible(false);
    ui->N11->setVisible(true);
    RunClicked();
}

// 一時停止 in the menu: the menu changes first, then the pause.
void TForm1::PauseChosen() {
    ui->N11->setVisible(false);
    ui->N12->setVisible(true);
    PauseClicked();
}

// 再開 in the menu: the menu changes first, then the resume.
void TForm1::ResumeChosen() {
    ui->N11->setVisible(true);
    ui->N12->setVisible(false);
    ResumeClicked();
}

// The close was confirmed (and again from the destructor): the sweep stops
// and its thread is joined before any control goes away. Nothing of it
// reaches the window afterwards.
void TForm1::ShutdownRun() {
    EndActiveWorker();
}

void TForm1::RunButtonReleaseStarting() {
    runStarts_.ReleaseBegins();
}

// Run gives way to Pause only when the click of this release started a
// worker (a refused or failed run command starts none) and its sweep is
// still under way.
void TForm1::RunButtonReleased() {
    if (!runStarts_.StartedSinceRelease() || !RunActive())
        return;
    ui->Button2->setVisible(false);
    ui->Button3->setVisible(true);
}

// Every release over Pause swaps, whatever its click did.
void TForm1::PauseButtonReleased() {
    ui->Button3->setVisible(false);
    ui->Button5->setVisible(true);
}

// Every release over Resume swaps, whatever its click did.
void TForm1::ResumeButtonReleased() {
    ui->Button3->setVisible(true);
    ui->Button5->setVisible(false);
}
