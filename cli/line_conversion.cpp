// The options turned into a call of the core's conversions of any size.
#include "cli/line_conversion.h"

#include "core/any_size_conversion.h"

namespace trisym::cli {

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

LineProblem ProblemOf(any_size::InputError error) {
    switch (error) {
        case any_size::InputError::Syntax:
            return LineProblem::NotANumber;
        case any_size::InputError::TooLong:
            return LineProblem::TooManyDigits;
        case any_size::InputError::NotMirrored:
            return LineProblem::NotMirrored;
    }
    return LineProblem::NotANumber;
}

// The window's other ways of writing a hexadecimal number, "$10", "x10"
// and "X10" (no sign before them), given to the core as "0x10": in
// `scratch`, for these lines only.
std::string_view WithHexadecimalPrefixOfTheCore(std::string_view text, std::string& scratch) {
    if (text.empty() || (text.front() >= '0' && text.front() <= '9') || text.front() == '-') {
        return text;  // nearly every line
    }
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || (text[start] != '$' && text[start] != 'x' && text[start] != 'X')) {
        return text;
    }
    scratch.assign(text.substr(0, start));
    scratch += "0x";
    scratch.append(text.substr(start + 1));
    return scratch;
}

}  // namespace

std::size_t LineLimit(Direction direction) {
    return (direction == Direction::ToDecimal ? 2 * any_size::CommandLineTernaryDigits + 1
                                              : any_size::MaxDecimalDigits + 1) +
           LineSlack;
}

std::optional<LineProblem> ConvertLine(std::string_view text, const Options& options, std::string& out) {
    std::optional<any_size::InputError> error;
    if (options.direction == Direction::ToDecimal) {
        error = any_size::AppendDecimal(text, options.explain, out);
    } else {
        const auto form = options.explain       ? any_size::TernaryForm::Explained
                          : options.integerPart ? any_size::TernaryForm::IntegerPart
                                                : any_size::TernaryForm::Whole;
        std::string scratch;
        error = any_size::AppendTernary(WithHexadecimalPrefixOfTheCore(text, scratch), form, out);
    }
    if (!error) {
        return std::nullopt;
    }
    return IsBlank(text) ? LineProblem::Empty : ProblemOf(*error);
}

}  // namespace trisym::cli
