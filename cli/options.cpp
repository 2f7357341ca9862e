// The command line through CLI11, with the help text and its examples.
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "cli/exit_status.h"
#include "cli/help_texts.h"
#include "cli/text_excerpt.h"

#ifndef TRISYM_VERSION
#error "TRISYM_VERSION (the project's version) must be defined"
#endif

namespace trisym::cli {

namespace {

// CLI11's layout of an option's line, with the columns counted in
// characters rather than bytes, so that a name in Cyrillic ("ЧИСЛО") lines
// its description up with the others.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option* option, bool is_positional) const override {
        const std::string name = "  " + make_option_name(option, is_positional) + make_option_opts(option);
        const std::string description = make_option_desc(option);
        const std::size_t width = get_column_width();
        const auto characters = static_cast<std::size_t>(std::count_if(
            name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        std::string line = name;
        if (!description.empty()) {
            line += characters >= width ? "\n" + std::string(width, ' ') : std::string(width - characters, ' ');
            for (const char c : description) {
                line += c;
                if (c == '\n') {
                    line += std::string(width, ' ');
                }
            }
        }
        return line + "\n";
    }
};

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

std::variant<Options, UsageOutcome> ParseOptions(std::span<const std::string> arguments, Language language) {
    Options options;
    bool to_decimal = false;
    const auto text = [language](HelpText which) { return std::string(Text(which, language)); };

    CLI::App app{text(HelpText::Description), ProgramName};
    app.option_defaults()->group(text(HelpText::OptionsGroup));
    const auto formatter = std::make_shared<HelpFormatter>();
    app.formatter(formatter);
    formatter->label("Usage", text(HelpText::UsageLabel));
    formatter->label("OPTIONS", text(HelpText::OptionsLabel));
    formatter->label("Positionals", text(HelpText::Positionals));
    formatter->label("Excludes", text(HelpText::Excludes));
    formatter->column_width(26);
    app.set_version_flag("--version", std::string(ProgramName) + " " + TRISYM_VERSION, text(HelpText::Version));
    app.set_help_flag("-h,--help", text(HelpText::Help));
    auto* integer_part = app.add_flag("-i,--integer-part", options.integerPart, text(HelpText::IntegerPart));
    auto* reverse = app.add_flag("-r,--to-decimal", to_decimal, text(HelpText::ToDecimal));
    auto* explain = app.add_flag("--explain", options.explain, text(HelpText::Explain));
    integer_part->excludes(reverse);
    integer_part->excludes(explain);
    app.add_option(text(HelpText::NumberName), options.numbers, text(HelpText::Numbers))
        ->type_name("")
        ->allow_extra_args();
    app.footer(HelpFooter(language));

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
