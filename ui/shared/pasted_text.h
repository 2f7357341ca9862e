// How much of a pasted text a single-line field keeps: the text up to its
// first line break, as single-line fields do on Windows, and no more than
// the room left under the field's limit. Both toolkits hold text as UTF-16,
// so the rule counts UTF-16 code units; a cut at the room never leaves half
// of a surrogate pair behind.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace trisym::ui {

template <typename Char>
[[nodiscard]] constexpr std::size_t PastedLength(std::basic_string_view<Char> text, std::size_t room) {
    std::size_t end = std::min(text.size(), room);
    constexpr Char LineBreaks[] = {Char(u'\r'), Char(u'\n')};
    const std::size_t lineBreak = text.substr(0, end).find_first_of(std::basic_string_view<Char>(LineBreaks, 2));
    if (lineBreak != std::basic_string_view<Char>::npos) {
        return lineBreak;
    }
    if (end > 0 && end < text.size()) {
        const auto last = static_cast<char32_t>(text[end - 1]);
        if (last >= 0xD800 && last <= 0xDBFF) {
            --end;
        }
    }
    return end;
}

}  // namespace trisym::ui
