// WorkerThreads: the threads of a QThreadPool, all started at once and kept while the pool lasts. A thread
// takes a descriptor of its own as it starts (its event dispatcher's), and the program ends where it finds
// none: so the threads are started while descriptors are known to be free, no more than are, and none later.
#pragma once

class QThreadPool;

namespace WorkerThreads {

// How many threads may be started beside the caller's own work: at most most, each with perThread
// descriptors (its dispatcher's and those its work holds open at once), reserve left free for the caller.
// 0 where there are not enough: the caller then does the work on its own thread.
int available(int most, int perThread, int reserve);

// Starts count threads on pool, and keeps them until it is destroyed; count must be at least 1.
void start(QThreadPool &pool, int count);

} // namespace WorkerThreads
