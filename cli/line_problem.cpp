// The words of each error.
#include "cli/line_problem.h"

#include "cli/line_conversion.h"
#include "core/any_size_conversion.h"

namespace trisym::cli {

std::string Describe(LineProblem problem, Direction direction) {
    const bool ternary = direction == Direction::ToDecimal;
    switch (problem) {
        case LineProblem::Empty:
            return "empty";
        case LineProblem::TooLong:
            return "too long: more than " + std::to_string(LineLimit(direction)) + " characters";
        case LineProblem::NotANumber:
            return ternary ? "not a ternary number (digits 1, 0, I)" : "not an integer";
        case LineProblem::TooManyDigits:
            return ternary ? "more than " + std::to_string(any_size::MaxTernaryDigits) + " digits before the comma"
                           : "more than " + std::to_string(any_size::MaxDecimalDigits) + " digits";
        case LineProblem::NotMirrored:
            return "the part after the comma does not mirror the part before it";
    }
    return "not converted";
}

}  // namespace trisym::cli
