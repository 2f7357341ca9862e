// The error messages of lines and arguments that were not converted,
// gathered and written to standard error in blocks, always after the
// results that came before them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/byte_stream.h"
#include "cli/line_problem.h"
#include "cli/options.h"
#include "cli/output_buffer.h"

namespace trisym::cli {

class ErrorReport {
public:
    static constexpr std::size_t FlushSize = std::size_t{64} * 1024;

    ErrorReport(ByteSink& errors, OutputBuffer& results, const Options& options);

    // "trisym-convert: line 3: not an integer: "12a4"" (`place` is "line"
    // or "argument"); `cut`: text is only the start of what was read.
    void Add(std::string_view place, std::uint64_t number, LineProblem problem, std::string_view text,
             bool cut = false);

    // A message of its own ("trisym-convert: " and the text).
    void AddMessage(std::string_view text);

    // Writes the results gathered so far, then the messages. A failure to
    // write the messages themselves is let go: there is nowhere to say it.
    void Flush();

    // Writes the messages alone (when the results can no longer be
    // written).
    void FlushMessages();

    bool Empty() const { return count_ == 0; }

private:
    ByteSink& errors_;
    OutputBuffer& results_;
    const Options& options_;
    std::string text_;
    std::uint64_t count_ = 0;
};

}  // namespace trisym::cli
