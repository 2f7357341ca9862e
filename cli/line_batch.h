// Whole lines of a block converted by several threads at once, each taking
// a contiguous part of them, so that a stream of short lines keeps every
// core busy; the results and the errors come out in the order of the lines,
// exactly as converting one line after the other gives them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/error_report.h"
#include "cli/line_group.h"
#include "cli/line_problem.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/worker_pool.h"

namespace trisym::cli {

class LineBatch {
public:
    // A part has at least this many bytes of lines (a pipe's block of 64
    // KiB makes four); fewer are converted by the calling thread alone.
    static constexpr std::size_t BytesPerPart = std::size_t{16} * 1024;

    // Lines of more than `limit` bytes are refused (as the line reader
    // refuses them).
    LineBatch(const Options& options, WorkerPool& pool, std::size_t limit)
        : options_(options), pool_(pool), limit_(limit), group_(options) {}

    // Converts `lines`, whole lines each ended by an LF (a CR before it is
    // no part of the line), the first of them numbered `first`: their
    // results to `results`, then their errors to `report`, part by part.
    void Convert(std::string_view lines, std::uint64_t first, OutputBuffer& results, ErrorReport& report);

private:
    struct Problem {
        std::uint64_t line;  // counted from the part's first line, 0 for it
        LineProblem problem;
        std::string_view text;
        bool cut;
    };
    // Each on cache lines of its own (two, for the prefetcher's pairs): the
    // threads write their parts' buffers and counts on every line, and parts
    // side by side would make them wait on each other's writes.
    struct alignas(128) Part {
        std::string_view lines;
        std::string out;
        std::vector<Problem> problems;
        std::uint64_t count = 0;  // lines
    };

    void ConvertPart(Part& part, std::string& out, bool first_of_input) const;

    const Options& options_;
    WorkerPool& pool_;
    std::size_t limit_;
    LineGroup group_;
    std::vector<Part> parts_;
};

}  // namespace trisym::cli
