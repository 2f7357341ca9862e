// The words of each error.
#include "cli/line_problem.h"

#include "cli/line_conversion.h"
#include "core/any_size_conversion.h"

namespace trisym::cli {

namespace {

// Looks only at how the number begins, not at whether its digits are valid. "$1F", "x1F" and
// "-0x1F" count as hexadecimal; "-$1F" does not, since a sign is accepted only before 0x.
bool IsHexadecimal(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(start);
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
        return true;
    }
    if (text.front() == '+' || text.front() == '-') {
        text.remove_prefix(1);
    }
    // The size comes first: after a sign is removed the text may be empty, or a lone "0".
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// The most digits the core converts for these options and this text.
std::string DigitLimit(const Options& options, std::string_view text) {
    // For ternary input the text is not looked at: there is one limit, or the smaller set of
    // limits for --explain.
    if (options.direction == Direction::ToDecimal) {
        return std::to_string(options.explain ? any_size::MaxExplainedTernaryDigits
                                              : any_size::CommandLineTernaryDigits) +
               " digits before the comma";
    }
    // The same option has different limits for the two notations, so the text decides which one
    // the message names.
    if (IsHexadecimal(text)) {
        return std::to_string(options.explain ? any_size::MaxExplainedHexadecimalDigits
                                              : any_size::MaxHexadecimalDigits) +
               " hexadecimal digits";
    }
    return std::to_string(options.explain ? any_size::MaxExplainedDecimalDigits : any_size::MaxDecimalDigits) +
           " digits";
}

}  // namespace

// Gives the words between the place and the quoted text. The text itself matters only for
// TooManyDigits, to tell hexadecimal from decimal.
std::string Describe(LineProblem problem, const Options& options, std::string_view text) {
    const bool ternary = options.direction == Direction::ToDecimal;
    switch (problem) {
        // ErrorReport::Add words this case itself, with the place after it, and does not call here
        // for it.
        case LineProblem::Empty:
            return "empty";
        case LineProblem::TooLong:
            // The limit of the whole line, spaces included: for decimal input the most digits, one
            // more for a sign, and LineSlack.
            return "too long: more than " + std::to_string(LineLimit(options.direction)) + " characters";
        case LineProblem::NotANumber:
            return ternary ? "not a ternary number (digits 1, 0, I)" : "not an integer";
        case LineProblem::TooManyDigits:
            return "more than " + DigitLimit(options, text) + (options.explain ? " (with --explain)" : "");
        case LineProblem::NotMirrored:
            return "the part after the comma does not mirror the part before it";
    }
    // Every problem returns above; this line gives a result for a value outside the enumeration.
    return "not converted";
}

}  // namespace trisym::cli
