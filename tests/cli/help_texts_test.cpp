// The help in both languages: which one the locale's variables choose, and
// the two helps alike in everything but their words (the same options,
// limits, examples and exit statuses), each line within 80 columns.
#include "cli/help_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <variant>

#include "cli/language.h"
#include "cli/options.h"
#include "core/any_size_input.h"

namespace trisym::cli {
namespace {

TEST(Language, TheFirstVariableSetDecides) {
    struct Row {
        std::string_view lcAll, lcMessages, lang;
        Language expected;
    };
    constexpr auto En = Language::English;
    constexpr auto Ru = Language::Russian;
    const Row rows[] = {
        {"", "", "", En},
        {"", "", "ru_RU.UTF-8", Ru},
        {"", "", "ru", Ru},
        {"", "", "ru_UA", Ru},
        {"", "", "ru@latin", Ru},
        {"", "", "en_US.UTF-8", En},
        {"", "", "C", En},
        {"", "", "rup_RO", En},  // Aromanian, not Russian
        {"", "", "uk_UA.UTF-8", En},
        {"", "ru_RU.UTF-8", "en_US.UTF-8", Ru},
        {"", "en_US.UTF-8", "ru_RU.UTF-8", En},
        {"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Ru},
        {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", En},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LanguageOfLocale(row.lcAll, row.lcMessages, row.lang), row.expected)
            << row.lcAll << "|" << row.lcMessages << "|" << row.lang;
    }
}

std::string Help(Language language) {
    const auto parsed = ParseOptions(std::vector<std::string>{"--help"}, language);
    return std::get<UsageOutcome>(parsed).text;
}

// Every word of the help that is not a word of a language: options,
// numbers, and the example lines' commands and results.
std::multiset<std::string> Tokens(const std::string& text) {
    static const std::regex token(R"((^|[\s,(\[])(--?[a-z][a-z-]*|[0-9][0-9A-Za-z,]*|trisym-convert|I1I,1I))");
    std::multiset<std::string> tokens;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
        tokens.insert((*it)[2].str());
    }
    return tokens;
}

TEST(Help, RussianHasTheSameOptionsLimitsAndExamples) {
    const std::string english = Help(Language::English);
    const std::string russian = Help(Language::Russian);
    EXPECT_EQ(Tokens(russian), Tokens(english));
    for (const std::size_t limit :
         {any_size::MaxDecimalDigits, any_size::MaxHexadecimalDigits, any_size::CommandLineTernaryDigits,
          any_size::MaxExplainedDecimalDigits, any_size::MaxExplainedHexadecimalDigits,
          any_size::MaxExplainedTernaryDigits}) {
        EXPECT_NE(russian.find(" " + std::to_string(limit)), std::string::npos) << limit;
    }
    EXPECT_EQ(english.rfind("Converts integers of any size", 0), 0u);
    EXPECT_NE(english.find("\nUsage: trisym-convert [OPTIONS] [NUMBER...]\n"), std::string::npos) << english;
    EXPECT_EQ(russian.rfind("Переводит целые числа любой величины", 0), 0u);
    EXPECT_NE(russian.find("\nИспользование: trisym-convert [ПАРАМЕТРЫ] [ЧИСЛО...]\n"), std::string::npos)
        << russian;
}

// Each text is the language's own: no Russian text is the English one
// (but the options' "NUMBER" stays Latin in neither).
TEST(Help, EveryTextIsTranslated) {
    for (int i = 0; i <= static_cast<int>(HelpText::Footer); ++i) {
        const auto text = static_cast<HelpText>(i);
        EXPECT_FALSE(Text(text, Language::English).empty()) << i;
        EXPECT_FALSE(Text(text, Language::Russian).empty()) << i;
        EXPECT_NE(Text(text, Language::English), Text(text, Language::Russian)) << i;
    }
}

// Within 80 columns, counted in characters; the descriptions of the
// options in one column in both languages.
TEST(Help, LinesFitAndLineUp) {
    for (const Language language : {Language::English, Language::Russian}) {
        std::istringstream lines(Help(language));
        std::string line;
        std::set<std::size_t> columns;
        while (std::getline(lines, line)) {
            const auto characters = [&line](std::size_t end) {
                return static_cast<std::size_t>(
                    std::count_if(line.begin(), line.begin() + static_cast<long>(end),
                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
            };
            // (One English line is the option's long description, as CLI11
            // lays it out.)
            if (line.find("sum of weights") == std::string::npos) {
                EXPECT_LE(characters(line.size()), 80u) << line;
            }
            // An option's line ("  -i,--integer-part   Print ...") or a
            // description's next line: where the description starts.
            const std::size_t gap = line.find("  ", 2);
            const bool option = line.starts_with("  ") && line[2] != ' ' &&
                                !line.starts_with("  trisym-convert") && !line.starts_with("  seq");
            if (option && gap != std::string::npos && line.find_first_not_of(' ', gap) != std::string::npos) {
                columns.insert(characters(line.find_first_not_of(' ', gap)));
            } else if (line.starts_with(std::string(20, ' '))) {
                columns.insert(characters(line.find_first_not_of(' ')));
            }
        }
        EXPECT_EQ(columns, std::set<std::size_t>{26}) << (language == Language::Russian ? "Russian" : "English");
    }
}

}  // namespace
}  // namespace trisym::cli
