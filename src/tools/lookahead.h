// LookAhead: a result for each entry of a list, made on worker threads a bounded number of entries ahead of
// the one the caller takes next, and taken in list order.
#pragma once

#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

template <typename Result> class LookAhead
{
public:
    // make(i) runs on a worker thread for each entry i from 0 to count - 1; it must not throw. At most twice
    // as many entries as there are threads wait, made or being made, beyond the one taken next, so memory
    // holds a few results, never the whole list. made, where given, runs on the worker thread after each
    // result is stored, for a caller that does not wait in take().
    LookAhead(qsizetype count, std::function<Result(qsizetype)> make, int threads,
              std::function<void()> made = {})
        : make_(std::move(make)), onMade_(std::move(made)), results_(count)
    {
        pool_.setMaxThreadCount(std::max(1, threads));
        ahead_ = 2 * pool_.maxThreadCount();
        const std::lock_guard lock(mutex_);
        scheduleAhead();
    }
    // Hands out no more work and waits for the entries being made.
    ~LookAhead()
    {
        pool_.clear();
        pool_.waitForDone();
    }
    LookAhead(const LookAhead &) = delete;
    LookAhead &operator=(const LookAhead &) = delete;

    // The result of entry i, waiting for it where it is not made yet. Entries are taken in rising order.
    Result take(qsizetype i)
    {
        std::unique_lock lock(mutex_);
        taken_ = i;
        scheduleAhead();
        made_.wait(lock, [&] { return results_[i].has_value(); });
        return takeMade(i);
    }
    // The result of entry i where it is made, else nothing at once. Entries are taken in rising order.
    std::optional<Result> tryTake(qsizetype i)
    {
        const std::lock_guard lock(mutex_);
        taken_ = i;
        scheduleAhead();
        if (!results_[i]) return std::nullopt;
        return takeMade(i);
    }

private:
    // Called with the mutex held, once entry i is made.
    Result takeMade(qsizetype i)
    {
        Result result = std::move(*results_[i]);
        results_[i].reset();
        taken_ = i + 1;
        scheduleAhead();
        return result;
    }
    // Called with the mutex held.
    void scheduleAhead()
    {
        while (scheduled_ < qsizetype(results_.size()) && scheduled_ <= taken_ + ahead_) {
            const qsizetype i = scheduled_++;
            pool_.start([this, i] {
                Result result = make_(i);
                {
                    const std::lock_guard lock(mutex_);
                    results_[i] = std::move(result);
                    made_.notify_all();
                }
                if (onMade_) onMade_();
            });
        }
    }

    std::function<Result(qsizetype)> make_;
    std::function<void()> onMade_;
    std::mutex mutex_;
    std::condition_variable made_;
    std::vector<std::optional<Result>> results_;
    qsizetype scheduled_ = 0, taken_ = 0, ahead_ = 0;
    QThreadPool pool_;
};
