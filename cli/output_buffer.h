// The results, gathered into one buffer and written in large blocks: a
// conversion appends its text to Text() and ends the line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/byte_stream.h"

namespace trisym::cli {

class OutputBuffer {
public:
    static constexpr std::size_t DefaultFlushSize = std::size_t{64} * 1024;

    explicit OutputBuffer(ByteSink& sink, std::size_t flush_size = DefaultFlushSize);

    // The text not yet written, to append to.
    std::string& Text() { return text_; }

    // Ends the line appended to Text(), and writes the buffer once it holds
    // flush_size bytes or more.
    void EndLine() {
        text_.push_back('\n');
        if (text_.size() >= flushSize_) {
            Flush();
        }
    }

    // Appends whole lines (each ended), and writes the buffer once it holds
    // flush_size bytes or more.
    void Append(std::string_view lines) {
        if (lines.size() >= flushSize_) {
            Flush();
            sink_.Write(lines);  // not copied first
            return;
        }
        text_.append(lines);
        if (text_.size() >= flushSize_) {
            Flush();
        }
    }

    // Writes what the buffer holds (ClosedOutput, StreamFailure as the
    // sink throws them; the buffer is empty afterwards either way).
    void Flush();

private:
    ByteSink& sink_;
    std::size_t flushSize_;
    std::string text_;
};

}  // namespace trisym::cli
