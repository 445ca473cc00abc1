// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/off_thread.h"

#include "model/read_cancel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// What the job's thread and the window share; it lives as long as either
// still needs it.
struct Shared {
    std::function<void()> job;
    std::exception_ptr error;
    std::atomic<bool> cancelled{false};
};

std::atomic<int> gRunning{0};

// Below this a job passes without a dialog.
constexpr int kDialogDelayMs = 300;

} // namespace

bool RunOffThread(QWidget* parent, const QString& label, std::function<void()> job) {
    auto shared = std::make_shared<Shared>();
    shared->job = std::move(job);
    ++gRunning;
    QThread* thread = QThread::create([shared] {
        const duva::ReadCancelScope cancel(&shared->cancelled);
        try {
            shared->job();
        } catch (const duva::ReadCancelled&) {
            // Stopped part-way: nobody waits for its result.
        } catch (...) {
            shared->error = std::current_exception();
        }
        // What the job captured goes with its thread.
        shared->job = nullptr;
        --gRunning;
    });
    // The thread deletes itself once it has run, whoever still waits.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    QEventLoop loop;
    bool ended = false;
    QObject::connect(thread, &QThread::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QProgressDialog progress(label, QCoreApplication::translate("OffThread", "取り消し"), 0, 0,
                             parent);
    progress.setObjectName(QStringLiteral("OffThreadProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kDialogDelayMs);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    // A busy bar from the first moment: shown only after the delay.
    progress.setValue(0);
    thread->start();
    loop.exec();
    if (!ended) {
        // Cancelled: the window goes on; the job stops at its next look at
        // the flag, and its end is no one's concern any more.
        shared->cancelled = true;
        QObject::disconnect(thread, &QThread::finished, &loop, nullptr);
        return false;
    }
    if (shared->error)
        std::rethrow_exception(shared->error);
    return true;
}

int OffThreadJobsRunning() {
    return gRunning.load();
}
