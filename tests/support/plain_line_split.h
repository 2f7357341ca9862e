// The oracle of the command line's line reader: the whole text split at
// each LF, a CR that ends a line dropped, no line after a final LF, lines
// over the limit cut to it and marked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace trisym::test_support {

struct PlainLine {
    std::uint64_t number;
    std::string_view text;  // a view into the text split
    bool tooLong;
};

inline std::vector<PlainLine> PlainLineSplit(std::string_view text, std::size_t limit) {
    std::vector<PlainLine> lines;
    std::uint64_t number = 1;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back({number++, line.substr(0, limit), line.size() > limit});
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

}  // namespace trisym::test_support
