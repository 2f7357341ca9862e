// The UTF-8 byte order mark (U+FEFF) that editors on Windows write at the
// start of a text file: no part of the text.
#pragma once

#include <string_view>

namespace trisym::cli {

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    return text;
}

}  // namespace trisym::cli
