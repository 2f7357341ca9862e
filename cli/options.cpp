// The command line through CLI11, with the help text and its examples.
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <sstream>

#include "cli/exit_status.h"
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
         << any_size::MaxDecimalDigits << " digits, or 0x and up to\n"
         << any_size::MaxHexadecimalDigits
         << " hexadecimal digits; with -r the digits 1, 0, I (i) before the comma,\nup to "
         << any_size::CommandLineTernaryDigits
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
        return UsageOutcome{UsageError,
                            std::string(ProgramName) + ": " + error.what() + "\nTry '" + ProgramName +
                                " --help' for more information.\n",
                            true};
    }
    options.direction = to_decimal ? Direction::ToDecimal : Direction::ToTernary;
    return options;
}

}  // namespace trisym::cli
