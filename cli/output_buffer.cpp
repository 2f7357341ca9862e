// Writing the gathered results.
#include "cli/output_buffer.h"

namespace trisym::cli {

OutputBuffer::OutputBuffer(ByteSink& sink, std::size_t flush_size) : sink_(sink), flushSize_(flush_size) {
    // Append can add just under flush_size to a buffer just under it without reallocating.
    text_.reserve(flushSize_ * 2);
}

void OutputBuffer::Flush() {
    if (text_.empty()) {
        return;
    }
    // Clears even when Write throws, so a later Flush cannot repeat these bytes.
    struct ClearOnExit {
        std::string& text;
        ~ClearOnExit() { text.clear(); }
    } clear{text_};
    sink_.Write(text_);
}

}  // namespace trisym::cli
