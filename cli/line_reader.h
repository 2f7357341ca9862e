// Splits a stream of bytes into lines, one at a time, keeping at most a
// fixed number of bytes of any line: an endless line streams through in
// constant memory, and is reported as too long as soon as it passes the
// limit, not when (if ever) its end comes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/byte_stream.h"

namespace trisym::cli {

struct Line {
    std::uint64_t number = 0;  // 1 for the first line
    // The line without its LF and without a CR that ends it (CR LF, or a
    // CR as the last byte of the input). For a line longer than the limit:
    // its first `limit` bytes.
    std::string_view text;
    bool tooLong = false;  // more than `limit` bytes
};

class LineReader {
public:
    static constexpr std::size_t DefaultBlockSize = std::size_t{64} * 1024;

    // Lines of up to `limit` bytes are given whole; the source is read in
    // blocks of `block_size` bytes.
    LineReader(ByteSource& source, std::size_t limit, std::size_t block_size = DefaultBlockSize);

    // The next line, or nullopt at the end of the input. A last line
    // without LF counts as a line; an input that ends with LF has no empty
    // line after it. A line too long is given once, as soon as it has more
    // than `limit` bytes; the rest of it, to its LF, is skipped. The text
    // stays valid until the next call.
    std::optional<Line> Next();

    // The whole lines left in the block read last, all at once, each with
    // its LF (and a CR before it, if any): when the reader stands at the
    // start of a line of that block and an LF follows there. The number of
    // the first of them is given beside them; Next goes on after them. The
    // text stays valid until the next call.
    struct WholeLines {
        std::string_view lines;
        std::uint64_t first = 0;
    };
    std::optional<WholeLines> NextWholeLines();

private:
    bool Fill();
    void Release();
    void Keep(std::string_view piece);
    Line Take(std::string_view text);
    Line TakeKept();

    ByteSource& source_;
    std::size_t limit_;
    std::vector<char> block_;
    std::size_t position_ = 0;  // the first byte of block_ not yet split
    std::size_t end_ = 0;       // the end of the bytes read into block_
    bool inputEnded_ = false;

    // A line that crosses blocks is kept here, at most limit_ + 1 bytes
    // (one more, for a CR that may end it).
    std::string kept_;
    std::uint64_t seen_ = 0;    // the bytes of the current line so far (kept or not)
    bool keptGiven_ = false;    // kept_ was given out: clear it on the next call
    bool skipping_ = false;     // in the rest of a line already given as too long
    std::uint64_t number_ = 1;  // the number of the current line
};

}  // namespace trisym::cli
