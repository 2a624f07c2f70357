// WorkerThreads: a pool's threads started while there are descriptors for them.
#include "core/workerthreads.h"

#include <QThreadPool>

#include <algorithm>
#include <fcntl.h>
#include <latch>
#include <memory>
#include <unistd.h>
#include <vector>

namespace WorkerThreads {

int available(int most, int perThread, int reserve)
{
    // The descriptors free now, counted by taking them, up to what the most threads would need.
    std::vector<int> taken;
    const int wanted = most * perThread + reserve;
    for (int fd; int(taken.size()) < wanted && (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);
    for (const int fd : taken)
        ::close(fd);
    return std::clamp((int(taken.size()) - reserve) / perThread, 0, most);
}

void start(QThreadPool &pool, int count)
{
    pool.setMaxThreadCount(count);
    pool.setExpiryTimeout(-1);
    // Shared: the last thread to arrive may leave it after this returns.
    const auto started = std::make_shared<std::latch>(count);
    for (int i = 0; i < count; ++i)
        pool.start([started] { started->arrive_and_wait(); });
    started->wait();
}

} // namespace WorkerThreads
