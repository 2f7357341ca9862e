// Reads a ternary result line ("  =   " + integer part [+ "," + fraction])
// back into digits by position, independently of the code that wrote it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace trisym::test_support {

// Checks the fixed prefix, splits the rest at its first comma and turns each symbol into -1, 0 or
// 1, keyed by its position. One foreign symbol, a lowercase i or a second comma included, makes
// the whole result nullopt.
inline std::optional<int> SymbolDigit(char c) {
    switch (c) {
        case '1':
            return 1;
        case '0':
            return 0;
        case 'I':
            return -1;
        default:
            return std::nullopt;
    }
}

struct ParsedLine {
    std::string integerPart;
    std::string fraction;
    std::map<int, int> digits;  // non-zero digits by position
};

inline std::optional<ParsedLine> ParseTernaryLine(std::string_view line) {
    constexpr std::string_view prefix = "  =   ";
    if (line.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    line.remove_prefix(prefix.size());
    ParsedLine parsed;
    const auto comma = line.find(',');
    // Without a comma the count is npos, so substr takes the whole rest and the fraction stays
    // empty.
    parsed.integerPart = std::string(line.substr(0, comma));
    if (comma != std::string_view::npos) {
        parsed.fraction = std::string(line.substr(comma + 1));
    }
    const int n = static_cast<int>(parsed.integerPart.size());
    for (int i = 0; i < n; ++i) {
        const auto digit = SymbolDigit(parsed.integerPart[i]);
        if (!digit) {
            return std::nullopt;
        }
        if (*digit != 0) {
            // The last symbol before the comma is position 0: in "1I1,I1" n is 3, giving 2: 1, 1:
            // -1, 0: 1.
            parsed.digits[n - 1 - i] = *digit;
        }
    }
    for (int i = 0; i < static_cast<int>(parsed.fraction.size()); ++i) {
        const auto digit = SymbolDigit(parsed.fraction[i]);
        if (!digit) {
            return std::nullopt;
        }
        if (*digit != 0) {
            // Positions fall from -1 rightwards, so the same example adds -1: -1 and -2: 1.
            parsed.digits[-1 - i] = *digit;
        }
    }
    return parsed;
}

}  // namespace trisym::test_support
