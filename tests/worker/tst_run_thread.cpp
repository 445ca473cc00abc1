// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep worker: order and content of the delivered points, the single
// wake-up per batch, counted holds, stop, destruction and failed sweeps.
#include "model/input_fields.h"
#include "model/run_checks.h"
#include "model/sweep_walk.h"
#include "worker/run_thread.h"

#include <QObject>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using duva::PointResult;
using duva::RunParameters;
using End = RunThread::Batch::End;

Q_DECLARE_METATYPE(End)
Q_DECLARE_METATYPE(duva::RunParameters)

namespace {

constexpr std::chrono::seconds kPatience{120};
constexpr int kPatienceMs = 120000;

RunParameters StartupParameters() {
    const duva::RunCheckResult r = duva::CheckRunInputs(duva::FieldTexts::Defaults(), {});
    if (r.outcome != duva::RunCheckResult::Outcome::Accepted)
        qFatal("start-up texts refused");
    return r.parameters;
}

RunParameters WithSweep(double start, double end, double step) {
    RunParameters p = StartupParameters();
    p.sweep = {start, end, step};
    return p;
}

// 10 K to 1000 K by 0.0001 K: far more points than any test waits for.
RunParameters LongSweep() {
    return WithSweep(10, 1000, 0.0001);
}

struct DirectWalk {
    std::vector<PointResult> points;
    bool failed = false;
    std::string error;
    double errorTemperature = 0;
    bool rowGrown = false;
};

DirectWalk WalkDirectly(const RunParameters& p,
                        std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    DirectWalk w;
    duva::SweepWalk walk(p);
    try {
        while (w.points.size() < limit) {
            const auto point = walk.Next();
            if (!point)
                break;
            w.points.push_back(*point);
        }
    } catch (const duva::SweepError& e) {
        w.failed = true;
        w.error = e.what();
        w.errorTemperature = e.Temperature();
        w.rowGrown = e.RowGrown();
    }
    return w;
}

bool SamePoint(const PointResult& a, const PointResult& b) {
    return a.temperature == b.temperature && a.electrons == b.electrons && a.holes == b.holes &&
           a.fermiLevel == b.fermiLevel && a.bandGap == b.bandGap;
}

// Index of the first point that differs from the direct walk, or -1.
long FirstMismatch(const std::vector<PointResult>& got, const std::vector<PointResult>& want) {
    for (std::size_t i = 0; i < got.size(); ++i)
        if (i >= want.size() || !SamePoint(got[i], want[i]))
            return static_cast<long>(i);
    return -1;
}

// Everything a window would have received, batch by batch.
struct Received {
    int batches = 0;
    int emptyBatches = 0;
    int startedBatch = -1; // index of the batch that reported the start
    int startedCount = 0;
    int endBatch = -1;
    int endCount = 0;
    std::vector<PointResult> points;
    RunThread::Batch last; // end fields of the batch that reported the end

    void Absorb(RunThread::Batch&& b) {
        if (b.Empty())
            ++emptyBatches;
        if (b.started) {
            ++startedCount;
            startedBatch = batches;
        }
        points.insert(points.end(), b.points.begin(), b.points.end());
        if (b.end != End::None) {
            ++endCount;
            endBatch = batches;
            last.end = b.end;
            last.error = b.error;
            last.errorTemperature = b.errorTemperature;
            last.rowGrownWithoutPoint = b.rowGrownWithoutPoint;
        }
        ++batches;
    }
    bool Ended() const { return endCount > 0; }
};

// Stands in for the window on plain threads: counts the worker's
// notifications and takes one batch per notification.
class Feed {
  public:
    RunThread::Notify Notify() {
        return [this] {
            std::lock_guard lock(mutex_);
            ++notifications_;
            changed_.notify_all();
        };
    }
    int Notifications() const {
        std::lock_guard lock(mutex_);
        return notifications_;
    }
    // Waits for a notification not answered yet, then takes the batch.
    bool TakeNext(RunThread& worker) {
        {
            std::unique_lock lock(mutex_);
            if (!changed_.wait_for(lock, kPatience, [this] { return notifications_ > answered_; }))
                return false;
            answered_ = notifications_;
        }
        got.Absorb(worker.TakePending());
        return true;
    }
    // Takes batches until at least `count` points have arrived.
    bool TakeUntilPoints(RunThread& worker, std::size_t count) {
        while (got.points.size() < count)
            if (!TakeNext(worker))
                return false;
        return true;
    }

    Received got;

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int notifications_ = 0;
    int answered_ = 0;
};

} // namespace

// Receives the worker's wake-ups on the window thread, as the main window does.
class Window : public QObject {
    Q_OBJECT
  public:
    RunThread* worker = nullptr;
    Received got;

  public slots:
    void takePending() { got.Absorb(worker->TakePending()); }
};

class TestRunThread : public QObject {
    Q_OBJECT
  private slots:
    void defaultSweepMatchesDirectWalk();
    void drainedFromEventLoop();
    void countedHolds();
    void stopMidSweep();
    void stopHeldWorker_data();
    void stopHeldWorker();
    void destructorReturns_data();
    void destructorReturns();
    void failedSweep_data();
    void failedSweep();
};

// The whole default sweep without the window taking anything: one
// notification for the lot, then everything in one batch.
void TestRunThread::defaultSweepMatchesDirectWalk() {
    const RunParameters p = StartupParameters();
    const DirectWalk want = WalkDirectly(p);
    QCOMPARE(want.points.size(), std::size_t(100));
    QVERIFY(!want.failed);

    Feed feed;
    RunThread worker(p, feed.Notify());
    QVERIFY(worker.Active());
    QCOMPARE(worker.Holds(), 1);
    worker.Resume();
    worker.Wait();
    QCOMPARE(feed.Notifications(), 1);
    QVERIFY(worker.Active()); // the end has not been taken yet
    worker.Stop();            // too late: the sweep had already completed

    RunThread::Batch b = worker.TakePending();
    QVERIFY(b.started);
    QCOMPARE(b.end, End::Completed);
    QCOMPARE(b.points.size(), std::size_t(100));
    QCOMPARE(FirstMismatch(b.points, want.points), -1L);
    QCOMPARE(b.points.front().temperature, 10.0);
    QCOMPARE(b.points.back().temperature, 1000.0);
    QVERIFY(!worker.Active());

    QVERIFY(worker.TakePending().Empty());
    QCOMPARE(feed.Notifications(), 1);
}

// The window's way: each notification queues one call of a slot on the
// window thread; each call takes one batch. No call may find the batch empty,
// the start comes first and the end last, and the points are those of the
// direct walk.
void TestRunThread::drainedFromEventLoop() {
    const RunParameters p = WithSweep(10, 1000, 0.1);
    const DirectWalk want = WalkDirectly(p);
    QCOMPARE(want.points.size(), std::size_t(9900));

    Window window;
    RunThread worker(p, [&window] {
        // Named slot: the queued call is built inside QtCore.
        QMetaObject::invokeMethod(&window, "takePending", Qt::QueuedConnection);
    });
    window.worker = &worker;
    worker.Resume();
    QTRY_VERIFY_WITH_TIMEOUT(window.got.Ended(), kPatienceMs);
    worker.Wait();
    QCoreApplication::processEvents();

    const Received& got = window.got;
    QCOMPARE(got.emptyBatches, 0);
    QCOMPARE(got.startedCount, 1);
    QCOMPARE(got.startedBatch, 0);
    QCOMPARE(got.endCount, 1);
    QCOMPARE(got.endBatch, got.batches - 1);
    QCOMPARE(got.last.end, End::Completed);
    QCOMPARE(got.points.size(), want.points.size());
    QCOMPARE(FirstMismatch(got.points, want.points), -1L);
    QVERIFY(!worker.Active());
}

void TestRunThread::countedHolds() {
    const RunParameters p = LongSweep();
    Feed feed;
    RunThread worker(p, feed.Notify());
    QTRY_VERIFY_WITH_TIMEOUT(worker.Held(), kPatienceMs);

    // Two holds need two resumes.
    worker.Suspend();
    QCOMPARE(worker.Holds(), 2);
    worker.Resume();
    QCOMPARE(worker.Holds(), 1);
    QVERIFY(worker.Held());
    QCOMPARE(feed.Notifications(), 0);
    worker.Resume();
    QCOMPARE(worker.Holds(), 0);
    QVERIFY(feed.TakeUntilPoints(worker, 5));

    // A resume without a hold does nothing: the next pause still holds.
    worker.Resume();
    QCOMPARE(worker.Holds(), 0);
    worker.Suspend();
    worker.Suspend();
    QTRY_VERIFY_WITH_TIMEOUT(worker.Held(), kPatienceMs);
    feed.got.Absorb(worker.TakePending());
    const std::size_t atHold = feed.got.points.size();
    worker.Resume();
    QCOMPARE(worker.Holds(), 1);
    QVERIFY(worker.Held());
    QVERIFY(worker.TakePending().Empty());

    worker.Resume();
    QVERIFY(feed.TakeUntilPoints(worker, atHold + 5));
    worker.Stop();
    worker.Wait();
    feed.got.Absorb(worker.TakePending());

    QCOMPARE(feed.got.last.end, End::Stopped);
    QCOMPARE(feed.got.startedCount, 1);
    QCOMPARE(FirstMismatch(feed.got.points, WalkDirectly(p, feed.got.points.size()).points), -1L);
}

void TestRunThread::stopMidSweep() {
    const RunParameters p = LongSweep();
    Feed feed;
    RunThread worker(p, feed.Notify());
    worker.Resume();
    QVERIFY(feed.TakeUntilPoints(worker, 20));
    worker.Stop();
    worker.Wait();
    QVERIFY(worker.Active());
    feed.got.Absorb(worker.TakePending());
    QVERIFY(!worker.Active());

    const Received& got = feed.got;
    QCOMPARE(got.endCount, 1);
    QCOMPARE(got.endBatch, got.batches - 1);
    QCOMPARE(got.last.end, End::Stopped);
    QVERIFY(got.last.error.empty());
    QVERIFY(got.points.size() >= 20);
    QVERIFY(got.points.size() < 9900000);
    QCOMPARE(FirstMismatch(got.points, WalkDirectly(p, got.points.size()).points), -1L);
}

// A held worker is released to stop, adds no point after the hold and reports
// the start only when it had begun.
void TestRunThread::stopHeldWorker_data() {
    QTest::addColumn<int>("resumes");
    QTest::addColumn<int>("pauses");
    QTest::newRow("never resumed") << 0 << 0;
    QTest::newRow("paused mid-sweep") << 1 << 1;
    QTest::newRow("paused twice") << 1 << 2;
}

void TestRunThread::stopHeldWorker() {
    QFETCH(int, resumes);
    QFETCH(int, pauses);
    Feed feed;
    RunThread worker(LongSweep(), feed.Notify());
    for (int i = 0; i < resumes; ++i)
        worker.Resume();
    if (resumes > 0)
        QVERIFY(feed.TakeUntilPoints(worker, 3));
    for (int i = 0; i < pauses; ++i)
        worker.Suspend();
    QTRY_VERIFY_WITH_TIMEOUT(worker.Held(), kPatienceMs);
    feed.got.Absorb(worker.TakePending());
    const std::size_t atHold = feed.got.points.size();
    if (resumes == 0)
        QCOMPARE(feed.Notifications(), 0); // nothing computed before the first Resume

    worker.Stop();
    worker.Wait();
    RunThread::Batch b = worker.TakePending();
    QCOMPARE(b.end, End::Stopped);
    QVERIFY(b.points.empty());
    QCOMPARE(b.started, false);
    feed.got.Absorb(std::move(b));
    QCOMPARE(feed.got.startedCount, resumes > 0 ? 1 : 0);
    QCOMPARE(feed.got.points.size(), atHold);
    QVERIFY(!worker.Active());
}

void TestRunThread::destructorReturns_data() {
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<bool>("paused");
    QTest::newRow("never resumed") << false << false;
    QTest::newRow("running") << true << false;
    QTest::newRow("paused") << true << true;
}

// Destroying the worker in any state ends its thread; a hang fails the test by
// its time limit.
void TestRunThread::destructorReturns() {
    QFETCH(bool, resumed);
    QFETCH(bool, paused);
    Feed feed;
    auto worker = std::make_unique<RunThread>(LongSweep(), feed.Notify());
    if (resumed) {
        worker->Resume();
        QVERIFY(feed.TakeUntilPoints(*worker, 1));
    }
    if (paused) {
        worker->Suspend();
        QTRY_VERIFY_WITH_TIMEOUT(worker->Held(), kPatienceMs);
    }
    worker.reset();
    QVERIFY(!worker);
}

void TestRunThread::failedSweep_data() {
    QTest::addColumn<RunParameters>("parameters");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<bool>("rowGrown");

    // (me T)^1.5 of a negative temperature: before the row is grown.
    QTest::newRow("negative start") << WithSweep(-20, 1000, 10) << 0 << -20.0 << false;
    // T + beta = 0 in the band gap, after the row is grown.
    RunParameters zeroGap = WithSweep(10, 1000, 10);
    zeroGap.material.beta = -30;
    QTest::newRow("T + beta = 0") << zeroGap << 2 << 30.0 << true;
    // A step that cannot move T: the first point stands, then the end.
    QTest::newRow("step too small") << WithSweep(10, 1000, 1e-20) << 1 << 10.0 << false;
}

void TestRunThread::failedSweep() {
    QFETCH(RunParameters, parameters);
    QFETCH(int, points);
    QFETCH(double, temperature);
    QFETCH(bool, rowGrown);
    const DirectWalk want = WalkDirectly(parameters);
    QVERIFY(want.failed);

    Feed feed;
    RunThread worker(parameters, feed.Notify());
    worker.Resume();
    worker.Wait();
    RunThread::Batch b = worker.TakePending();
    QVERIFY(b.started);
    QCOMPARE(b.end, End::Failed);
    QCOMPARE(b.points.size(), std::size_t(points));
    QCOMPARE(FirstMismatch(b.points, want.points), -1L);
    QCOMPARE(b.errorTemperature, temperature);
    QCOMPARE(b.rowGrownWithoutPoint, rowGrown);
    QVERIFY(!b.error.empty());
    QCOMPARE(QString::fromStdString(b.error), QString::fromStdString(want.error));
    QVERIFY(!worker.Active());
}

QTEST_GUILESS_MAIN(TestRunThread)
#include "tst_run_thread.moc"
