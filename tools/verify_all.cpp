// Checks IntegerToTernary against literal counting (ResetDigits, then
// IncrementAt(0) once per unit) for every 32-bit input of both signs, and
// TernaryToInteger on the round trip of each result. Counting is
// sequential, so one thread counts and hands copies of its store at chunk
// starts to workers; each re-counts its chunk from the copy and compares
// the fast path with the counted store at every value.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "core/digit_store.h"
#include "core/integer_to_ternary.h"
#include "core/ternary_to_integer.h"
#include "tools/oracle/literal_count.h"
#include "tools/oracle/patterned_store.h"

namespace {

using trisym::DigitStore;
using trisym::oracle::PatternedStore;

constexpr int ChunkBits = 20;
constexpr std::uint64_t ChunkSize = std::uint64_t{1} << ChunkBits;
constexpr std::uint64_t TopMagnitude = std::uint64_t{1} << 31;  // |INT32_MIN|
// Chunk 2048 holds 2^31 alone.
constexpr std::uint64_t ChunkCount = TopMagnitude / ChunkSize + 1;
constexpr std::size_t MismatchesShown = 10;

struct Snapshot {
    std::uint64_t chunk = 0;
    DigitStore counted;  // the store after counting to the chunk's start
};

struct Mismatch {
    std::int64_t value = 0;
    std::string what;
    std::string expected;
    std::string actual;
};

// The mismatches found so far; the first one stops every thread.
struct Findings {
    std::vector<Mismatch> found;
    std::mutex lock;
    std::atomic<bool> stop = false;
};

struct Options {
    std::optional<std::uint64_t> chunks;  // nullopt: every chunk
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::uint64_t below = TopMagnitude + 1;
    unsigned threads = 0;
};

class Checker {
public:
    explicit Checker(Findings& findings) : findings_(findings) {}

    // Checks value n, whose magnitude the store `counted` holds counted.
    void Check(std::int64_t n, const DigitStore& counted, DigitStore& fast) {
        const auto expected = trisym::oracle::CountedText(counted, n < 0);
        const auto actual = trisym::IntegerToTernary(static_cast<std::int32_t>(n), fast);
        if (actual.ResultLine != expected.ResultLine) {
            Report(n, "IntegerToTernary result line", expected.ResultLine, actual.ResultLine);
        }
        if (actual.ClipboardText != expected.ClipboardText) {
            Report(n, "IntegerToTernary clipboard text", expected.ClipboardText, actual.ClipboardText);
        }
        if (fast != counted) {
            Report(n, "store bytes after IntegerToTernary", trisym::oracle::StoreBytes(counted),
                   trisym::oracle::StoreBytes(fast));
        }

        const auto back = trisym::TernaryToInteger(actual.ClipboardText, scratch_);
        if (actual.ClipboardText.size() <= trisym::WindowTernaryDigits) {
            const std::string decimal = std::to_string(n);
            const trisym::Value want{static_cast<std::int32_t>(n), {trisym::DecimalLinePrefix + decimal, decimal}};
            const auto* got = std::get_if<trisym::Value>(&back);
            if (got == nullptr || !(*got == want)) {
                Report(n, "TernaryToInteger of " + actual.ClipboardText, want.text.ResultLine,
                       got == nullptr ? "(no value)" : got->text.ResultLine);
            }
        } else if (!std::holds_alternative<trisym::TooBig>(back)) {
            Report(n, "TernaryToInteger of " + actual.ClipboardText, "(too big)", "(not too big)");
        }
    }

private:
    void Report(std::int64_t n, std::string what, std::string expected, std::string actual) {
        const std::lock_guard lock(findings_.lock);
        findings_.found.push_back({n, std::move(what), std::move(expected), std::move(actual)});
        findings_.stop = true;
    }

    Findings& findings_;
    DigitStore scratch_;
};

[[noreturn]] void Usage(const char* message) {
    std::fprintf(stderr,
                 "verify_all: %s\n"
                 "usage: verify_all [--all | --chunks N [--seed S] [--below M]] [--threads T]\n"
                 "  --all         every magnitude 0..2^31 (the default)\n"
                 "  --chunks N    only N random chunks of 2^%d magnitudes\n"
                 "  --seed S      the chunks' seed (default: a random one, printed)\n"
                 "  --below M     draw only chunks starting below magnitude M\n"
                 "  --threads T   checking threads besides the counting one\n",
                 message, ChunkBits);
    std::exit(2);
}

std::uint64_t Number(const char* text) {
    char* end = nullptr;
    const auto value = std::strtoull(text, &end, 0);
    if (end == text || *end != '\0') {
        Usage("not a number");
    }
    return value;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto next = [&]() -> std::uint64_t {
            if (i + 1 >= argc) {
                Usage("missing value");
            }
            return Number(argv[++i]);
        };
        if (arg == "--all") {
            options.chunks.reset();
        } else if (arg == "--chunks") {
            options.chunks = next();
        } else if (arg == "--seed") {
            options.seed = next();
            options.seedGiven = true;
        } else if (arg == "--below") {
            options.below = next();
        } else if (arg == "--threads") {
            options.threads = static_cast<unsigned>(next());
        } else {
            Usage("unknown option");
        }
    }
    if (options.threads == 0) {
        options.threads = std::max(1U, std::thread::hardware_concurrency() - 1);
    }
    return options;
}

std::vector<std::uint64_t> ChosenChunks(Options& options) {
    std::vector<std::uint64_t> chunks;
    if (!options.chunks) {
        for (std::uint64_t c = 0; c < ChunkCount; ++c) {
            chunks.push_back(c);
        }
        return chunks;
    }
    if (!options.seedGiven) {
        options.seed = std::random_device{}();
    }
    const std::uint64_t available = std::min(ChunkCount, (options.below + ChunkSize - 1) / ChunkSize);
    if (*options.chunks == 0 || *options.chunks > available) {
        Usage("--chunks must lie in 1..the chunks available below --below");
    }
    std::mt19937_64 random(options.seed);
    std::uniform_int_distribution<std::uint64_t> pick(0, available - 1);
    while (chunks.size() < *options.chunks) {
        const auto c = pick(random);
        if (std::find(chunks.begin(), chunks.end(), c) == chunks.end()) {
            chunks.push_back(c);
        }
    }
    std::sort(chunks.begin(), chunks.end());
    return chunks;
}

// Seconds since the run started.
class Stopwatch {
public:
    [[nodiscard]] double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }

private:
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// The counted stores at chunk starts, from the counting thread to the
// checking ones.
class SnapshotQueue {
public:
    void Push(Snapshot snapshot) {
        {
            const std::lock_guard lock(lock_);
            snapshots_.push_back(snapshot);
        }
        changed_.notify_one();
    }

    // No snapshot comes after this.
    void Close() {
        {
            const std::lock_guard lock(lock_);
            closed_ = true;
        }
        changed_.notify_all();
    }

    // The next snapshot, waiting for one; nullopt once closed and empty.
    std::optional<Snapshot> Pop() {
        std::unique_lock lock(lock_);
        changed_.wait(lock, [&] { return !snapshots_.empty() || closed_; });
        if (snapshots_.empty()) {
            return std::nullopt;
        }
        Snapshot snapshot = snapshots_.front();
        snapshots_.pop_front();
        return snapshot;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Snapshot> snapshots_;
    bool closed_ = false;
};

// What the threads of one run share.
struct Run {
    SnapshotQueue queue;
    Findings findings;
    std::atomic<std::uint64_t> counted = 0;  // how far the counting thread has got
    std::atomic<std::uint64_t> chunksChecked = 0;
    std::atomic<std::uint64_t> valuesChecked = 0;  // magnitudes, each of both signs
};

void PrintPlan(const Options& options, std::size_t chunkCount) {
    if (options.chunks) {
        std::printf("verify_all: %zu random chunks of %llu magnitudes, seed %llu, %u checking threads\n",
                    chunkCount, static_cast<unsigned long long>(ChunkSize),
                    static_cast<unsigned long long>(options.seed), options.threads);
    } else {
        std::printf("verify_all: every magnitude 0..2^31, both signs, %u checking threads\n", options.threads);
    }
    std::fflush(stdout);
}

// The counting thread: counts up through the chunks' starts and queues a
// copy of the store at each.
void CountChunkStarts(const std::vector<std::uint64_t>& chunks, Run& run) {
    DigitStore store = PatternedStore();
    store.ResetDigits();
    std::uint64_t n = 0;
    for (const std::uint64_t chunk : chunks) {
        for (const std::uint64_t start = chunk * ChunkSize; n < start && !run.findings.stop; ++n) {
            store.IncrementAt(0);
            if ((n & 0xFFFFF) == 0) {
                run.counted = n;
            }
        }
        if (run.findings.stop) {
            break;
        }
        run.counted = n;
        run.queue.Push({chunk, store});
    }
    run.queue.Close();
}

// Checks both signs of every magnitude of the snapshot's chunk, counting on
// from its store; returns how many magnitudes the chunk holds.
std::uint64_t CheckChunk(Snapshot task, Checker& checker, const std::atomic<bool>& stop) {
    const std::uint64_t first = task.chunk * ChunkSize;
    const std::uint64_t end = std::min(first + ChunkSize, TopMagnitude + 1);
    // Reused across the chunk: cells a larger count touches include those a
    // smaller one did, so stale bytes stay those of the pattern.
    DigitStore fast = PatternedStore();
    DigitStore& store = task.counted;
    for (std::uint64_t m = first; m < end && !stop; ++m) {
        if (m != first) {
            store.IncrementAt(0);
        }
        const auto n = static_cast<std::int64_t>(m);
        if (m < TopMagnitude) {
            checker.Check(n, store, fast);
        }
        if (m != 0) {
            checker.Check(-n, store, fast);
        }
    }
    return end - first;
}

// A checking thread: checks queued chunks until the counting is done.
void CheckQueuedChunks(Run& run) {
    Checker checker(run.findings);
    while (std::optional<Snapshot> task = run.queue.Pop()) {
        run.valuesChecked += CheckChunk(*task, checker, run.findings.stop);
        ++run.chunksChecked;
    }
}

// Prints progress every ten seconds until `finished`.
void ReportProgress(const Run& run, std::size_t chunkCount, const Stopwatch& stopwatch,
                    const std::atomic<bool>& finished) {
    auto next = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (std::chrono::steady_clock::now() >= next && !finished) {
            next += std::chrono::seconds(10);
            std::printf("verify_all: %.0f s, counted to %llu, %llu of %zu chunks checked\n", stopwatch.Seconds(),
                        static_cast<unsigned long long>(run.counted.load()),
                        static_cast<unsigned long long>(run.chunksChecked.load()), chunkCount);
            std::fflush(stdout);
        }
    }
}

// The counting thread, `threads` checking threads and the progress reports,
// until every chunk is checked or a mismatch has stopped them.
void CheckChunks(const std::vector<std::uint64_t>& chunks, unsigned threads, const Stopwatch& stopwatch,
                 Run& run) {
    std::thread counter([&] { CountChunkStarts(chunks, run); });
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] { CheckQueuedChunks(run); });
    }
    std::atomic<bool> finished = false;
    std::thread progress([&] { ReportProgress(run, chunks.size(), stopwatch, finished); });

    counter.join();
    for (auto& worker : workers) {
        worker.join();
    }
    finished = true;
    progress.join();
}

std::uint64_t MagnitudesIn(const std::vector<std::uint64_t>& chunks) {
    std::uint64_t magnitudes = 0;
    for (const std::uint64_t chunk : chunks) {
        magnitudes += std::min(ChunkSize, TopMagnitude + 1 - chunk * ChunkSize);
    }
    return magnitudes;
}

// The first mismatches by value, and how to replay a run of random chunks.
void PrintMismatches(std::vector<Mismatch>& found, const Options& options, const Stopwatch& stopwatch) {
    std::sort(found.begin(), found.end(), [](const Mismatch& a, const Mismatch& b) { return a.value < b.value; });
    const std::size_t shown = std::min(found.size(), MismatchesShown);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& m = found[i];
        std::printf("MISMATCH %lld, %s:\n  expected: %s\n  actual:   %s\n", static_cast<long long>(m.value),
                    m.what.c_str(), m.expected.c_str(), m.actual.c_str());
    }
    std::printf("verify_all: FAILED after %.1f s\n", stopwatch.Seconds());
    if (options.chunks) {
        std::printf("verify_all: replay with --chunks %llu --seed %llu --below %llu\n",
                    static_cast<unsigned long long>(*options.chunks),
                    static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(options.below));
    }
}

// Prints the run's outcome; returns the exit status.
int Verdict(const std::vector<std::uint64_t>& chunks, const Options& options, const Stopwatch& stopwatch,
            Run& run) {
    std::vector<Mismatch>& found = run.findings.found;
    const std::uint64_t expectedValues = MagnitudesIn(chunks);
    if (found.empty() && run.valuesChecked != expectedValues) {
        std::printf("verify_all: FAILED: checked %llu magnitudes instead of %llu\n",
                    static_cast<unsigned long long>(run.valuesChecked.load()),
                    static_cast<unsigned long long>(expectedValues));
        return 1;
    }
    if (!found.empty()) {
        PrintMismatches(found, options, stopwatch);
        return 1;
    }
    std::printf("verify_all: %llu magnitudes in %llu chunks agree, %.1f s wall time\n",
                static_cast<unsigned long long>(run.valuesChecked.load()),
                static_cast<unsigned long long>(run.chunksChecked.load()), stopwatch.Seconds());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    const std::vector<std::uint64_t> chunks = ChosenChunks(options);
    const Stopwatch stopwatch;
    PrintPlan(options, chunks.size());
    Run run;
    CheckChunks(chunks, options.threads, stopwatch, run);
    return Verdict(chunks, options, stopwatch, run);
}
