// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep feed on its own: a stand-in worker delivers batches, a recording
// view shows what reaches the window and in which order.
#include "mainwindow/sweep_feed.h"

#include "platform/chart_widget.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace {

using End = RunThread::Batch::End;

// Hands out scripted batches, one per take; inactive once the end is taken.
class FakeSource : public SweepSource {
  public:
    // The counter may be null; otherwise it goes up with each call to TakePending(), including
    // calls that find nothing.
    explicit FakeSource(std::deque<RunThread::Batch> batches, int* takes = nullptr)
        : batches_(std::move(batches)), takes_(takes) {}
    // Stays true when the queue is empty but no end has been taken, like a worker that is still
    // computing.
    bool Active() const override { return !endTaken_; }
    RunThread::Batch TakePending() override {
        if (takes_)
            ++*takes_;
        // An empty batch has no points and no end, so the feed sees a worker with nothing new to
        // give.
        if (batches_.empty())
            return {};
        RunThread::Batch b = std::move(batches_.front());
        batches_.pop_front();
        endTaken_ = b.end != End::None;
        return b;
    }

  private:
    std::deque<RunThread::Batch> batches_;
    int* takes_;
    bool endTaken_ = false;
};

// Records what reaches the view. Noting the number of points at the moment the end arrives lets a
// test prove that the end came after the last point.
struct RecordingView : SweepView {
    int started = 0;
    int replots = 0;
    std::vector<double> temperatures; // of the points shown, in order
    std::size_t largestSlice = 0;
    int ends = 0;
    End end = End::None;
    std::size_t pointsAtEnd = 0;
    void SweepStarted() override { ++started; }
    void ShowSweepPoints(std::span<const duva::PointResult> points) override {
        largestSlice = std::max(largestSlice, points.size());
        for (const duva::PointResult& p : points)
            temperatures.push_back(p.temperature);
    }
    void ReplotSweepCharts() override { ++replots; }
    void SweepEnded(const RunThread::Batch& batch) override {
        ++ends;
        end = batch.end;
        pointsAtEnd = temperatures.size();
    }
};

// Points at temperatures first, first + step, ... (count of them).
RunThread::Batch Points(double first, double step, int count, bool started = false) {
    // Points(13, 1, 4) gives 13, 14, 15 and 16 K. The Fermi level counts from 0 again in each
    // batch, so the point at 16 K has 0.003.
    RunThread::Batch b;
    b.started = started;
    for (int i = 0; i < count; ++i) {
        duva::PointResult p;
        p.temperature = first + step * i;
        p.fermiLevel = 0.001 * i;
        b.points.push_back(p);
    }
    return b;
}

RunThread::Batch EndBatch(End end) {
    RunThread::Batch b;
    b.end = end;
    return b;
}

// Takes until the sweep's end has been shown.
void FeedToEnd(SweepFeed& feed, const RecordingView& view) {
    // Events are processed between the takes so that the feed's own delayed work can run. The
    // limit on the turns keeps a feed that never ends from hanging the test; the caller's checks
    // then fail.
    for (int i = 0; i < 100000 && view.ends == 0; ++i) {
        feed.Take();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace

// In each test the feed owns a FakeSource, takes batches from it and hands the points to a
// RecordingView, and to curves where some were added. The end is passed on last. The tests share
// no state, as each builds its own view and feed.
class TestSweepFeed : public QObject {
    Q_OBJECT
  private slots:
    void pointsReachViewLogAndCurvesInOrder();
    void largeBacklogIsAppliedInSlices();
    void curvesKeepCopiesOnceOneOverTRises();
    void takesFromTheWorkerAtMostOncePerInterval();
    void stopDropsWhatWasNotApplied();
    void notifierQueuesATake();
};

void TestSweepFeed::pointsReachViewLogAndCurvesInOrder() {
    RecordingView view;
    ChartWidget chart;
    ChartSeries& fermi = chart.AddSeries(Qt::red);
    SweepFeed feed(view);
    // The member pointer chooses the value drawn upwards; the horizontal value is 1000/T. Curves
    // are added before Start(), and the chart is declared before the feed so that it outlives it.
    feed.AddCurve(fermi, &duva::PointResult::fermiLevel);
    std::deque<RunThread::Batch> batches;
    batches.push_back(Points(10, 1, 3, true));
    batches.push_back(Points(13, 1, 4));
    batches.push_back(EndBatch(End::Completed));
    feed.Start(std::make_unique<FakeSource>(std::move(batches)));
    FeedToEnd(feed, view);

    QCOMPARE(view.started, 1);
    QCOMPARE(view.temperatures, (std::vector<double>{10, 11, 12, 13, 14, 15, 16}));
    QCOMPARE(view.ends, 1);
    QCOMPARE(view.end, End::Completed);
    // All 3 + 4 points were shown before the end was reported.
    QCOMPARE(view.pointsAtEnd, std::size_t(7));
    QVERIFY(view.replots >= 1); // at least the one at the end
    QCOMPARE(feed.PointsApplied(), 7);
    QCOMPARE(feed.Points().Size(), std::size_t(7));
    QVERIFY(!feed.EndPending());
    // The curve reads the log: ascending 1000/T, so the last point first.
    QCOMPARE(fermi.Count(), 7);
    // The hottest point comes first: 1000/16 = 62.5 at index 0, up to 1000/10 = 100 at index 6.
    QCOMPARE(fermi.X(0), 1000.0 / 16);
    QCOMPARE(fermi.Y(0), 0.003);
    QCOMPARE(fermi.X(6), 1000.0 / 10);
    // Nothing more once the end has been shown.
    feed.Take();
    QCOMPARE(view.ends, 1);
}

void TestSweepFeed::largeBacklogIsAppliedInSlices() {
    RecordingView view;
    SweepFeed feed(view);
    std::deque<RunThread::Batch> batches;
    // The first batch runs from 1 to 50.999 K and the second starts at 51 K, so the temperatures
    // stay sorted only if no slice is applied out of order.
    batches.push_back(Points(1, 0.001, 50000, true));
    RunThread::Batch last = Points(51, 0.001, 10);
    // This batch carries both points and a failure. Its 10 points still have to be shown before
    // the end, which makes 50010 in all.
    last.end = End::Failed;
    last.error = "止まりました";
    last.errorTemperature = 51.01;
    batches.push_back(std::move(last));
    feed.Start(std::make_unique<FakeSource>(std::move(batches)));
    FeedToEnd(feed, view);

    QCOMPARE(view.temperatures.size(), std::size_t(50010));
    // With at most 4096 points a slice, the 50000 need at least 13 slices, which gives the event
    // loop a chance to run in between.
    QVERIFY(view.largestSlice <= 4096);
    QVERIFY(std::is_sorted(view.temperatures.begin(), view.temperatures.end()));
    QCOMPARE(view.end, End::Failed);
    QCOMPARE(view.pointsAtEnd, std::size_t(50010));
}

void TestSweepFeed::curvesKeepCopiesOnceOneOverTRises() {
    RecordingView view;
    ChartWidget chart;
    ChartSeries& series = chart.AddSeries(Qt::red);
    SweepFeed feed(view);
    feed.AddCurve(series, &duva::PointResult::temperature);
    std::deque<RunThread::Batch> batches;
    batches.push_back(Points(100, 100, 3, true)); // 100, 200, 300 K
    batches.push_back(Points(250, -100, 2));      // 250, 150 K: 1000/T rises
    batches.push_back(EndBatch(End::Completed));
    feed.Start(std::make_unique<FakeSource>(std::move(batches)));
    FeedToEnd(feed, view);

    QCOMPARE(series.Count(), 5);
    for (int i = 1; i < series.Count(); ++i)
        QVERIFY(series.X(i - 1) <= series.X(i));
    // Sorted by 1000/T, the points are 300, 250, 200, 150 and 100 K, or about 3.33, 4, 5, 6.67 and
    // 10. The second batch is therefore merged between the points of the first, and 100 K ends up
    // last.
    QCOMPARE(series.X(0), 1000.0 / 300);
    QCOMPARE(series.Y(4), 100.0);
    // A new sweep shows its own log again, from nothing.
    feed.Start(std::make_unique<FakeSource>(std::deque<RunThread::Batch>{}));
    // Start() itself empties the curve, before any batch has been taken from the new source.
    QCOMPARE(series.Count(), 0);
    QCOMPARE(feed.PointsApplied(), 0);
}

void TestSweepFeed::takesFromTheWorkerAtMostOncePerInterval() {
    RecordingView view;
    SweepFeed feed(view);
    int takes = 0;
    std::deque<RunThread::Batch> batches;
    batches.push_back(Points(1, 1, 1, true));
    batches.push_back(Points(2, 1, 1));
    batches.push_back(EndBatch(End::Stopped));
    feed.Start(std::make_unique<FakeSource>(std::move(batches), &takes));
    feed.Take();
    feed.Take(); // too soon: waits for the interval
    // The second call came within the interval and did not reach the source, while the first had
    // already shown its point.
    QCOMPARE(takes, 1);
    QCOMPARE(view.temperatures.size(), std::size_t(1));
    // The feed takes again by itself once the interval has passed.
    QTRY_COMPARE(takes, 2);
    // The second point is shown in the same step that took it, without another call from the test.
    QCOMPARE(view.temperatures.size(), std::size_t(2));
    FeedToEnd(feed, view);
    QCOMPARE(view.end, End::Stopped);
}

void TestSweepFeed::stopDropsWhatWasNotApplied() {
    RecordingView view;
    SweepFeed feed(view);
    std::deque<RunThread::Batch> batches;
    RunThread::Batch all = Points(1, 1, 5, true);
    all.end = End::Completed;
    batches.push_back(std::move(all));
    feed.Start(std::make_unique<FakeSource>(std::move(batches)));
    // Stops before the first take, so the batch with its points, start mark and end is still
    // waiting in the source.
    feed.Stop();
    feed.Take();
    // Leaves time for a take that was still scheduled to run, so the checks below would notice one
    // that Stop() had not cancelled.
    QTest::qWait(50);
    QVERIFY(view.temperatures.empty());
    // The start mark travels inside the batch, so a batch that is dropped also reports no start.
    QCOMPARE(view.started, 0);
    QCOMPARE(view.ends, 0);
    QCOMPARE(view.replots, 0);
    QVERIFY(!feed.EndPending());
}

void TestSweepFeed::notifierQueuesATake() {
    RecordingView view;
    SweepFeed feed(view);
    std::deque<RunThread::Batch> batches;
    RunThread::Batch all = Points(1, 1, 2, true);
    all.end = End::Completed;
    batches.push_back(std::move(all));
    feed.Start(std::make_unique<FakeSource>(std::move(batches)));
    // The worker calls this function to announce new data. The test never calls Take() itself, so
    // whatever arrives was brought by the notification.
    const RunThread::Notify notify = feed.Notifier();
    notify(); // queued: nothing happens before the event loop runs
    QVERIFY(view.temperatures.empty());
    // Keeps running the event loop until the queued take has shown both points and the end, which
    // came in one batch.
    QTRY_COMPARE(view.ends, 1);
    QCOMPARE(view.temperatures.size(), std::size_t(2));
}

QTEST_MAIN(TestSweepFeed)
#include "tst_sweep_feed.moc"
