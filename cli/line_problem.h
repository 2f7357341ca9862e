// Why a line (or an argument) was not converted, and how the error message
// words it.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"

namespace trisym::cli {

enum class LineProblem {
    Empty,          // nothing but spaces
    TooLong,        // longer than the line limit: refused unread
    NotANumber,     // not a decimal integer, or not a ternary text
    TooManyDigits,  // within the line limit but above the largest number converted
    NotMirrored,    // a whole ternary text whose part after the comma is not the mirror of the part before
};

// "not an integer", "more than 100000 digits", … for the options given and
// the text that was not converted (whose limit depends on its being
// decimal or hexadecimal).
std::string Describe(LineProblem problem, const Options& options, std::string_view text);

}  // namespace trisym::cli
