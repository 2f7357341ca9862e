// The command line through CLI11, with the help text and its examples.
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "cli/exit_status.h"
#include "cli/text_excerpt.h"
#include "core/any_size_conversion.h"

#ifndef TRISYM_VERSION
#error "TRISYM_VERSION (the project's version) must be defined"
#endif

namespace trisym::cli {

namespace {

std::string Footer() {
    std::ostringstream text;
    text << "With no NUMBER, reads standard input, one number per line, and writes one line\n"
            "per line read (an empty one for a line that was not converted, whose error\n"
            "goes to standard error with its line number).\n"
            "\n"
            "Numbers: decimal with an optional sign, up to "
         << any_size::MaxDecimalDigits << " digits, or 0x, $ or x and up to\n"
         << any_size::MaxHexadecimalDigits
         << " hexadecimal digits; with -r the digits 1, 0, I (i) before the comma,\nup to "
         << any_size::MaxTernaryDigits
         << ", or a whole text with its mirrored part after the comma.\nWith --explain: up to "
         << any_size::MaxExplainedDecimalDigits << ", " << any_size::MaxExplainedHexadecimalDigits << " and "
         << any_size::MaxExplainedTernaryDigits
         << " digits.\n"
            "\n"
            "Examples:\n"
            "  trisym-convert 5 -5        1I1,I1 and I1I,1I\n"
            "  trisym-convert -i 5        1I1\n"
            "  trisym-convert -r 1I1      5\n"
            "  trisym-convert --explain 5 1I1,I1 = 7 - 3 + 1 = 5\n"
            "  seq 1000 | trisym-convert\n"
            "\n"
            "Exit status: 0 all converted, 1 some line or argument not converted,\n"
            "2 wrong command line, 3 input or output failed.";
    return text.str();
}

// The options as they are written: the short names that may stand in a
// group ("-ir") and the long names, none of which takes a value.
constexpr std::string_view ShortNames = "hir";
constexpr std::array<std::string_view, 5> LongNames = {"--help", "--version", "--integer-part", "--to-decimal",
                                                       "--explain"};

bool IsShortName(char c) { return ShortNames.find(c) != std::string_view::npos; }

std::string UsageText(std::string_view message) {
    return std::string(ProgramName) + ": " + std::string(message) + "\nTry '" + ProgramName +
           " --help' for more information.\n";
}

// What the options given in `argument` are called where it names them: the
// long name as written, a short one as "-i" even inside a group.
void NoteSpellings(std::string_view argument, std::map<char, std::string>& spelled) {
    if (argument.starts_with("--")) {
        const char key = argument == "--integer-part" ? 'i'
                         : argument == "--to-decimal" ? 'r'
                         : argument == "--explain"    ? 'e'
                                                      : '\0';
        if (key != '\0') {
            spelled.try_emplace(key, argument);
        }
        return;
    }
    for (const char c : argument.substr(1)) {
        spelled.try_emplace(c, std::string{'-', c});
    }
}

// The checks the option library does not make as plainly: every word that
// starts with "-" (before "--", and not a negative number such as "-7" or
// "-0x10") is an option or a group of short options, each a known one, and
// no option takes a value. So "-i5" is no "-i -5", and "-r1I1" no "-r -1I1":
// each is refused, quoted as typed. Options that exclude each other are
// named as typed too. nullopt when the command line is right.
std::optional<std::string> WrongArgument(std::span<const std::string> arguments) {
    std::map<char, std::string> spelled;
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            continue;  // a number, or "-", which is no number either: said when converted
        }
        if (argument[1] == '-') {
            const std::string_view name = std::string_view(argument).substr(0, argument.find('='));
            if (std::find(LongNames.begin(), LongNames.end(), name) == LongNames.end()) {
                return "unknown option " + QuotedExcerpt(argument);
            }
            if (name.size() < argument.size()) {
                return QuotedExcerpt(argument) + ": " + std::string(name) + " takes no value";
            }
        } else if (argument[1] >= '0' && argument[1] <= '9') {
            continue;  // a negative number
        } else if (!IsShortName(argument[1])) {
            return "unknown option " + QuotedExcerpt(argument);
        } else if (const auto end = argument.find_first_not_of(ShortNames, 1); end != std::string::npos) {
            return QuotedExcerpt(argument) + ": an option and what follows it go in separate arguments: " +
                   QuotedExcerpt(std::string_view(argument).substr(0, end)) + " " +
                   QuotedExcerpt(std::string_view(argument).substr(end));
        }
        NoteSpellings(argument, spelled);
    }
    if (spelled.contains('i')) {
        for (const char other : {'r', 'e'}) {
            if (spelled.contains(other)) {
                return QuotedExcerpt(spelled['i']) + " excludes " + QuotedExcerpt(spelled[other]);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<Options, UsageOutcome> ParseOptions(std::span<const std::string> arguments) {
    Options options;
    bool to_decimal = false;

    CLI::App app{
        "Converts integers of any size between decimal notation and the ternary\n"
        "mirror-symmetric notation (base phi^2, digits 1, 0 and I = -1).",
        ProgramName};
    app.set_version_flag("--version", std::string(ProgramName) + " " + TRISYM_VERSION,
                         "Print the version and exit");
    app.set_help_flag("-h,--help", "Print this help and exit");
    auto* integer_part =
        app.add_flag("-i,--integer-part", options.integer_part, "Print only the digits before the comma");
    auto* reverse =
        app.add_flag("-r,--to-decimal", to_decimal, "Read the ternary notation and print decimal values");
    auto* explain = app.add_flag("--explain", options.explain,
                                 "Print the representation, its sum of weights and its value\n"
                                 "(1I1,I1 = 7 - 3 + 1 = 5), in either direction");
    integer_part->excludes(reverse);
    integer_part->excludes(explain);
    app.add_option("NUMBER", options.numbers, "The numbers to convert, one line each")->allow_extra_args();
    app.footer(Footer());
    app.get_formatter()->column_width(26);

    if (const auto wrong = WrongArgument(arguments)) {
        return UsageOutcome{UsageError, UsageText(*wrong), true};
    }
    std::vector<const char*> argv{ProgramName};
    for (const auto& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        return UsageOutcome{Success, app.help(), false};
    } catch (const CLI::CallForVersion& version) {
        return UsageOutcome{Success, std::string(version.what()) + "\n", false};
    } catch (const CLI::ParseError& error) {
        return UsageOutcome{UsageError, UsageText(error.what()), true};
    }
    options.direction = to_decimal ? Direction::ToDecimal : Direction::ToTernary;
    return options;
}

}  // namespace trisym::cli
