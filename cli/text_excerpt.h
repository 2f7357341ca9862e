// A line of input as an error message quotes it: readable whatever its
// bytes, and short whatever its length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trisym::cli {

inline constexpr std::size_t ExcerptCharacters = 40;

// The text in double quotes: its first ExcerptCharacters characters (UTF-8
// sequences counted as one character, never cut), followed by "…" when
// there is more (or when `cut` says the text given is only the start of
// the line). Control characters, '"', '\' and bytes that are not UTF-8 are
// written as escapes (\t, \", \\, \x01), so a message is one line of valid
// UTF-8.
std::string QuotedExcerpt(std::string_view text, bool cut = false);

}  // namespace trisym::cli
