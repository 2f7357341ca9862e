// The command line: which way to convert, in which form, and the numbers
// given on it (none: the numbers come from standard input). Parsed by
// CLI11; --help, --version and a usage error are outcomes of their own.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli/language.h"

namespace trisym::cli {

inline constexpr const char* ProgramName = "trisym-convert";

enum class Direction {
    ToTernary,  // decimal (or 0x hexadecimal) in, the ternary notation out
    ToDecimal,  // -r: the ternary notation in, decimal out
};

struct Options {
    Direction direction = Direction::ToTernary;
    bool integerPart = false;  // -i: only the digits before the comma
    bool explain = false;      // --explain: the representation, its sum of weights and its value
    std::vector<std::string> numbers;

    bool operator==(const Options&) const = default;
};

// What the program prints instead of converting, and its exit status:
// --help and --version (to standard output, status 0) and a usage error
// (to standard error, status 2).
struct UsageOutcome {
    int status = 0;
    std::string text;
    bool toErrorStream = false;

    bool operator==(const UsageOutcome&) const = default;
};

// The arguments after the program's name, in UTF-8. A negative number
// ("-7") is a number, not an option; "--" ends the options. The help is
// written in `language`.
std::variant<Options, UsageOutcome> ParseOptions(std::span<const std::string> arguments,
                                                 Language language = Language::English);

}  // namespace trisym::cli
