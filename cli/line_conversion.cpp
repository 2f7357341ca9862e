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
        const auto form = options.explain        ? any_size::TernaryForm::Explained
                          : options.integer_part ? any_size::TernaryForm::IntegerPart
                                                 : any_size::TernaryForm::Whole;
        error = any_size::AppendTernary(text, form, out);
    }
    if (!error) {
        return std::nullopt;
    }
    return IsBlank(text) ? LineProblem::Empty : ProblemOf(*error);
}

}  // namespace trisym::cli
