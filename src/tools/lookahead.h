// LookAhead: a result for each entry of a list, made on worker threads a bounded number of entries ahead of
// the one the caller takes next, and taken in list order.
#pragma once

#include "core/workerthreads.h"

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
    // result is stored, for a caller that does not wait in take(). Where the program has no descriptors to
    // spare for a thread, each entry is made on the caller's thread as it is taken.
    LookAhead(qsizetype count, std::function<Result(qsizetype)> make, int threads,
              std::function<void()> made = {})
        : m_make(std::move(make)), m_onMade(std::move(made)), m_results(count)
    {
        // A thread holds its event dispatcher's descriptor and the file its work reads; the caller keeps a
        // few for what it writes.
        const int started = WorkerThreads::available(std::max(1, threads), 2, 4);
        if (started == 0) return;
        WorkerThreads::start(m_pool, started);
        m_onCaller = false;
        m_ahead = 2 * started;
        const std::lock_guard lock(m_mutex);
        scheduleAhead();
    }
    // Hands out no more work and waits for the entries being made.
    ~LookAhead()
    {
        m_pool.clear();
        m_pool.waitForDone();
    }
    LookAhead(const LookAhead &) = delete;
    LookAhead &operator=(const LookAhead &) = delete;

    // The result of entry i, waiting for it where it is not made yet. Entries are taken in rising order.
    Result take(qsizetype i)
    {
        if (m_onCaller) return m_make(i);
        std::unique_lock lock(m_mutex);
        m_taken = i;
        scheduleAhead();
        m_made.wait(lock, [&] { return m_results[i].has_value(); });
        return takeMade(i);
    }
    // The result of entry i where it is made, else nothing at once. Entries are taken in rising order.
    std::optional<Result> tryTake(qsizetype i)
    {
        if (m_onCaller) return std::optional<Result>(std::in_place, m_make(i));
        const std::lock_guard lock(m_mutex);
        m_taken = i;
        scheduleAhead();
        if (!m_results[i]) return std::nullopt;
        return takeMade(i);
    }

private:
    // Called with the mutex held, once entry i is made.
    Result takeMade(qsizetype i)
    {
        Result result = std::move(*m_results[i]);
        m_results[i].reset();
        m_taken = i + 1;
        scheduleAhead();
        return result;
    }
    // Called with the mutex held.
    void scheduleAhead()
    {
        while (m_scheduled < qsizetype(m_results.size()) && m_scheduled <= m_taken + m_ahead) {
            const qsizetype i = m_scheduled++;
            m_pool.start([this, i] {
                Result result = m_make(i);
                {
                    const std::lock_guard lock(m_mutex);
                    m_results[i] = std::move(result);
                    m_made.notify_all();
                }
                if (m_onMade) m_onMade();
            });
        }
    }

    std::function<Result(qsizetype)> m_make;
    std::function<void()> m_onMade;
    std::mutex m_mutex;
    std::condition_variable m_made;
    std::vector<std::optional<Result>> m_results;
    qsizetype m_scheduled = 0, m_taken = 0, m_ahead = 0;
    bool m_onCaller = true; // no thread could be started
    QThreadPool m_pool;
};
