// SPDX-License-Identifier: GPL-3.0-or-later
// A long job of the window (reading a large measured-data file) done on a
// thread of its own while the window keeps drawing and answering. When it
// takes longer than a moment, a progress dialog on the window says what is
// being done and offers to cancel; the window's input waits for it, other
// windows (the fit panel) go on.
//
// Cancelling gives the window back at once. The job stops where it next
// looks (duva::PollReadCancel, model/read_cancel.h: the readers' loops do)
// and its result is dropped on its thread.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// Runs `job` on a thread. True when it ended (its exception, if any, is
// thrown again here); false when the user cancelled.
bool RunOffThread(QWidget* parent, const QString& label, std::function<void()> job);
// How many jobs are still running on their threads, cancelled ones
// included.
int OffThreadJobsRunning();
