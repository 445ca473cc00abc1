// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the click of a mouse release over Run started a worker: the
// workers started are counted, and the count is noted when the release
// begins, before the click it completes is handled.
#pragma once

class RunStartCount {
  public:
    void WorkerStarted() { ++started_; }
    void ReleaseBegins() { startedAtRelease_ = started_; }
    bool StartedSinceRelease() const { return started_ != startedAtRelease_; }

  private:
    unsigned started_ = 0;
    unsigned startedAtRelease_ = 0;
};
