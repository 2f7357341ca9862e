// The line splitter: lines that lie within a block are given in place,
// with no copy; only a line that crosses blocks is kept, up to the limit.
#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>

#include "cli/line_ends.h"

namespace trisym::cli {

LineReader::LineReader(ByteSource& source, std::size_t limit, std::size_t block_size)
    : source_(source), limit_(limit), block_(std::max<std::size_t>(block_size, 1)) {}

bool LineReader::Fill() {
    if (inputEnded_) {
        return false;
    }
    const std::size_t count = source_.Read(block_);
    if (count == 0) {
        inputEnded_ = true;
        return false;
    }
    position_ = 0;
    end_ = count;
    return true;
}

void LineReader::Keep(std::string_view piece) {
    seen_ += piece.size();
    const std::size_t room = limit_ + 1 - kept_.size();
    kept_.append(piece.substr(0, std::min(room, piece.size())));
}

Line LineReader::Take(std::string_view text) {
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    const bool too_long = text.size() > limit_;
    return Line{number_++, text.substr(0, limit_), too_long};
}

Line LineReader::TakeKept() {
    keptGiven_ = true;
    std::uint64_t length = seen_;
    // Whenever the line had more than limit_ + 1 bytes its end was not
    // kept, and it is too long with or without a CR.
    if (seen_ == kept_.size() && !kept_.empty() && kept_.back() == '\r') {
        --length;
    }
    const std::string_view text(kept_.data(), static_cast<std::size_t>(std::min<std::uint64_t>(length, limit_)));
    return Line{number_++, text, length > limit_};
}

void LineReader::Release() {
    if (keptGiven_) {
        kept_.clear();
        seen_ = 0;
        keptGiven_ = false;
    }
}

std::optional<LineReader::WholeLines> LineReader::NextWholeLines() {
    Release();
    if (skipping_ || position_ == end_) {
        return std::nullopt;
    }
    const std::string_view rest(block_.data() + position_, end_ - position_);
    const std::size_t last = rest.rfind('\n');
    if (last == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view lines = rest.substr(0, last + 1);
    const WholeLines whole{lines, number_};
    number_ += CountLineEnds(lines);
    position_ += lines.size();
    return whole;
}

std::optional<Line> LineReader::Next() {
    Release();
    for (;;) {
        if (position_ == end_) {
            if (Fill()) {
                continue;
            }
            if (skipping_ || seen_ == 0) {
                skipping_ = false;
                return std::nullopt;
            }
            return TakeKept();  // the last line, without LF
        }
        const char* start = block_.data() + position_;
        const std::size_t available = end_ - position_;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        if (skipping_) {
            if (lf == nullptr) {
                position_ = end_;
            } else {
                position_ += static_cast<std::size_t>(lf - start) + 1;
                skipping_ = false;
                ++number_;
            }
            continue;
        }
        if (lf == nullptr) {
            Keep({start, available});
            position_ = end_;
            // More than limit_ bytes even if the last of them is the CR of
            // a CR LF: too long, whatever follows. Given now; its number
            // stays the current one until its LF is passed.
            if (seen_ > limit_ + 1) {
                skipping_ = true;
                keptGiven_ = true;
                return Line{number_, std::string_view(kept_).substr(0, limit_), true};
            }
            continue;
        }
        const auto length = static_cast<std::size_t>(lf - start);
        position_ += length + 1;
        if (seen_ == 0) {
            return Take({start, length});
        }
        Keep({start, length});
        return TakeKept();
    }
}

}  // namespace trisym::cli
