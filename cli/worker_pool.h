// A fixed set of threads that run one job at a time together with the
// caller: Run(parts, job) calls job(0) … job(parts - 1), spread over the
// threads and the calling thread, and returns when every call has
// returned (rethrowing the first exception one of them threw). The
// threads wait for the next job, so a job costs no thread's start.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace trisym::cli {

class WorkerPool {
public:
    // `threads` threads besides the caller's (0: every job on the caller).
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The threads a job has: the pool's and the caller's.
    std::size_t Threads() const { return threads_.size() + 1; }

    void Run(std::size_t parts, const std::function<void(std::size_t)>& job);

private:
    void Work();
    void RunParts();

    std::mutex mutex_;
    std::condition_variable jobPosted_;
    std::condition_variable jobDone_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t parts_ = 0;
    std::size_t nextPart_ = 0;
    std::size_t partsRunning_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

}  // namespace trisym::cli
