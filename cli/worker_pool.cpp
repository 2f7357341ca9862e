// The pool's threads take parts of the current job until none is left.
#include "cli/worker_pool.h"

namespace trisym::cli {

// Workers and the caller of Run draw part numbers from one counter, nextPart_, under mutex_, and
// run the parts with the mutex released. Run posts a job by filling the shared fields and raising
// generation_, joins in through RunParts, then waits on jobDone_. There is one slot for a job, so
// calls of Run must not overlap.
WorkerPool::WorkerPool(std::size_t threads) {
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { Work(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobPosted_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

void WorkerPool::Run(std::size_t parts, const std::function<void(std::size_t)>& job) {
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        parts_ = parts;
        nextPart_ = 0;
        partsRunning_ = 0;
        failure_ = nullptr;
        ++generation_;
    }
    jobPosted_.notify_all();
    RunParts();
    std::unique_lock lock(mutex_);
    // Both tests are needed: nextPart_ reaches parts_ when the last part is taken, while a worker
    // may still be inside the caller's job.
    jobDone_.wait(lock, [this] { return nextPart_ == parts_ && partsRunning_ == 0; });
    job_ = nullptr;
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

// Takes parts of the current job, one at a time, until none is left.
void WorkerPool::RunParts() {
    std::unique_lock lock(mutex_);
    while (job_ != nullptr && nextPart_ < parts_) {
        const std::size_t part = nextPart_++;
        ++partsRunning_;
        const auto& job = *job_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            job(part);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // A failure does not stop the parts still to be taken.
        if (failure && !failure_) {
            failure_ = failure;
        }
        --partsRunning_;
    }
    if (nextPart_ == parts_ && partsRunning_ == 0) {
        jobDone_.notify_all();
    }
}

void WorkerPool::Work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // A thread that wakes after Run has finished sees a new generation but a null job_,
            // and must go on waiting.
            jobPosted_.wait(lock, [&] { return stopping_ || (generation_ != seen && job_ != nullptr); });
            if (stopping_) {
                return;
            }
            seen = generation_;
        }
        RunParts();
    }
}

}  // namespace trisym::cli
