// One line (or one argument) converted as the options say, its result
// appended to the output.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/line_problem.h"
#include "cli/options.h"

namespace trisym::cli {

// Room for spaces around the longest number converted.
inline constexpr std::size_t LineSlack = 1024;

// The longest line read for a direction: the longest number the core
// converts that way (for -r a whole text, both sides of the comma) and
// LineSlack more. A longer line is refused without being kept.
std::size_t LineLimit(Direction direction);

// Appends the conversion of text to out (no line end), or appends nothing
// and says why not.
std::optional<LineProblem> ConvertLine(std::string_view text, const Options& options, std::string& out);

}  // namespace trisym::cli
