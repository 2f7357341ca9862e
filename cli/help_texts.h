// The texts of --help, each in English and in Russian side by side in one
// table (help_texts.cpp), so that the two helps cannot drift apart: the
// same options, examples and limits in both.
#pragma once

#include <string>
#include <string_view>

#include "cli/language.h"

namespace trisym::cli {

enum class HelpText {
    Description,   // what the program does, above the usage line
    UsageLabel,    // "Usage" in "Usage: trisym-convert [OPTIONS] [NUMBER...]"
    OptionsLabel,  // "OPTIONS" in the usage line
    OptionsGroup,  // the heading of the options
    Positionals,   // the heading of the numbers
    Excludes,      // "Excludes" in "-i,--integer-part Excludes: --to-decimal --explain"
    NumberName,    // "NUMBER"
    Numbers,       // the numbers' description
    Version,       // each option's description
    Help,
    IntegerPart,
    ToDecimal,
    Explain,
    Footer,  // below the options: standard input, the limits ({0} to {5}), examples, exit statuses
};

std::string_view Text(HelpText text, Language language);

// The footer with the limits in place of {0} to {5}: the decimal,
// hexadecimal and ternary limits, then the same with --explain.
std::string HelpFooter(Language language);

}  // namespace trisym::cli
