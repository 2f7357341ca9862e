// The command line, as a table: what each list of arguments gives.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace trisym::cli {
namespace {

struct Row {
    std::vector<std::string> arguments;
    Direction direction;
    bool integerPart;
    bool explain;
    std::vector<std::string> numbers;
};

void PrintTo(const Row& row, std::ostream* os) {
    for (const auto& argument : row.arguments) {
        *os << '[' << argument << ']';
    }
}

class Accepts : public ::testing::TestWithParam<Row> {};

TEST_P(Accepts, TheOptionsAndNumbers) {
    const Row& row = GetParam();
    const auto parsed = ParseOptions(row.arguments);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageOutcome>(parsed).text;
    EXPECT_EQ(std::get<Options>(parsed), (Options{row.direction, row.integerPart, row.explain, row.numbers}));
}

using Strings = std::vector<std::string>;
constexpr auto Ternary = Direction::ToTernary;
constexpr auto Decimal = Direction::ToDecimal;

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Accepts,
    ::testing::Values(Row{{}, Ternary, false, false, {}}, Row{{"5"}, Ternary, false, false, {"5"}},
                      Row{{"5", "-7", "0x1F"}, Ternary, false, false, {"5", "-7", "0x1F"}},
                      Row{{"-7"}, Ternary, false, false, {"-7"}},  // a negative number is no option
                      Row{{"-0x10", "-1"}, Ternary, false, false, {"-0x10", "-1"}},
                      Row{{"--", "-i", "--explain"}, Ternary, false, false, {"-i", "--explain"}},
                      Row{{"-i", "5"}, Ternary, true, false, {"5"}},
                      Row{{"--integer-part", "5"}, Ternary, true, false, {"5"}},
                      Row{{"5", "-i", "-3"}, Ternary, true, false, {"5", "-3"}},  // options after numbers
                      Row{{"-r", "1I1"}, Decimal, false, false, {"1I1"}},
                      Row{{"--to-decimal", "1I1,I1"}, Decimal, false, false, {"1I1,I1"}},
                      Row{{"--explain", "-5"}, Ternary, false, true, {"-5"}},
                      Row{{"-r", "--explain"}, Decimal, false, true, {}},
                      Row{{"-r", "--", "-1"}, Decimal, false, false, {"-1"}}));

struct UsageRow {
    std::vector<std::string> arguments;
    int status;
    bool toErrorStream;
    std::string contains;  // a piece of the text printed
};

void PrintTo(const UsageRow& row, std::ostream* os) {
    for (const auto& argument : row.arguments) {
        *os << '[' << argument << ']';
    }
}

class Outcome : public ::testing::TestWithParam<UsageRow> {};

TEST_P(Outcome, StatusStreamAndText) {
    const UsageRow& row = GetParam();
    const auto parsed = ParseOptions(row.arguments);
    ASSERT_TRUE(std::holds_alternative<UsageOutcome>(parsed)) << "converts instead";
    const auto& outcome = std::get<UsageOutcome>(parsed);
    EXPECT_EQ(outcome.status, row.status);
    EXPECT_EQ(outcome.toErrorStream, row.toErrorStream);
    EXPECT_NE(outcome.text.find(row.contains), std::string::npos) << outcome.text;
    EXPECT_EQ(outcome.text.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    HelpVersionAndErrors, Outcome,
    ::testing::Values(UsageRow{{"--help"}, 0, false, "Usage: trisym-convert"},
                      UsageRow{{"-h", "5"}, 0, false, "--to-decimal"},
                      UsageRow{{"--version"}, 0, false, std::string("trisym-convert ") + TRISYM_VERSION + "\n"},
                      UsageRow{{"--frobnicate"}, 2, true, "--frobnicate"}, UsageRow{{"-x", "5"}, 2, true, "-x"},
                      UsageRow{{"-i", "-r", "5"}, 2, true, "excludes"},
                      UsageRow{{"--integer-part", "--explain"}, 2, true, "excludes"},
                      UsageRow{{"-r", "-i"}, 2, true, "--help"}));

// An option written together with what follows it, an unknown option, a
// value given to an option that takes none, and options that exclude each
// other: refused, with the first line of the message quoting what was
// typed (and nothing the user did not type, such as "-1I1" for "-r1I1").
TEST(Refuses, NamingWhatWasTyped) {
    const std::vector<std::pair<Strings, std::string>> rows = {
        {{"-i5"}, R"("-i5": an option and what follows it go in separate arguments: "-i" "5")"},
        {{"-i12"}, R"("-i12": an option and what follows it go in separate arguments: "-i" "12")"},
        {{"-r1I1"}, R"("-r1I1": an option and what follows it go in separate arguments: "-r" "1I1")"},
        {{"-i-5"}, R"("-i-5": an option and what follows it go in separate arguments: "-i" "-5")"},
        {{"-rI"}, R"("-rI": an option and what follows it go in separate arguments: "-r" "I")"},
        {{"5", "-hx"}, R"("-hx": an option and what follows it go in separate arguments: "-h" "x")"},
        {{"-x5"}, R"(unknown option "-x5")"},
        {{"-I1"}, R"(unknown option "-I1")"},
        {{"--frobnicate=2"}, R"(unknown option "--frobnicate=2")"},
        {{"-\xe2\x80\xae"
          "5"},
         R"(unknown option "-\u{202E}5")"},
        {{"--explain=5"}, R"("--explain=5": --explain takes no value)"},
        {{"--to-decimal=1", "1I1"}, R"("--to-decimal=1": --to-decimal takes no value)"},
        {{"-ir", "5"}, R"("-i" excludes "-r")"},
        {{"--explain", "-ri"}, R"("-i" excludes "-r")"},
        {{"--integer-part", "--explain"}, R"("--integer-part" excludes "--explain")"},
        {{"-r", "--integer-part"}, R"("--integer-part" excludes "-r")"},
    };
    for (const auto& [arguments, message] : rows) {
        const auto parsed = ParseOptions(arguments);
        ASSERT_TRUE(std::holds_alternative<UsageOutcome>(parsed)) << arguments.front() << " converts instead";
        const auto& outcome = std::get<UsageOutcome>(parsed);
        EXPECT_EQ(outcome.status, 2) << arguments.front();
        EXPECT_TRUE(outcome.toErrorStream) << arguments.front();
        EXPECT_EQ(outcome.text.substr(0, outcome.text.find('\n')), "trisym-convert: " + message);
    }
}

// Numbers and the words after "--" are never taken for options.
TEST(Refuses, NothingAfterTheEndOfOptionsNorANegativeNumber) {
    for (const Strings& arguments : {Strings{"--", "-i5"}, Strings{"-i", "--", "-r1I1", "--explain=5"},
                                     Strings{"-5", "-0x10", "-12a", "-"}}) {
        EXPECT_TRUE(std::holds_alternative<Options>(ParseOptions(arguments))) << arguments.back();
    }
}

}  // namespace
}  // namespace trisym::cli
