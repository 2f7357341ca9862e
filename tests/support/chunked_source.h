// Test streams for the command line: a source that hands out a text in
// chunks of the sizes a test chooses, and sinks that keep what they get.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "cli/byte_stream.h"

namespace trisym::test_support {

// Gives `text` in pieces: each read gets at most chunk(read number)
// bytes (at least 1), and at most what the reader asked for.
class ChunkedSource : public cli::ByteSource {
public:
    using ChunkSize = std::function<std::size_t(std::size_t read_number)>;

    explicit ChunkedSource(
        std::string text, ChunkSize chunk = [](std::size_t) { return std::size_t{1} << 30; })
        : text_(std::move(text)), chunk_(std::move(chunk)) {}

    std::size_t Read(std::span<char> buffer) override {
        const std::size_t size =
            std::min({std::max<std::size_t>(chunk_(reads_++), 1), buffer.size(), text_.size() - position_});
        std::copy_n(text_.data() + position_, size, buffer.data());
        position_ += size;
        return size;
    }

    std::size_t Position() const { return position_; }

private:
    std::string text_;
    ChunkSize chunk_;
    std::size_t position_ = 0;
    std::size_t reads_ = 0;
};

class StringSink : public cli::ByteSink {
public:
    void Write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

}  // namespace trisym::test_support
