// The conversion commands with no window at all: each field text and the
// whole outcome the window must carry out, with the expected texts of
// tests/support/expected_texts.h rather than the program's own.
#include "ui/shared/conversion_commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/expected_texts.h"

namespace trisym::ui {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandOutcome, outside the unnamed one. An absent optional prints as a bare word and a present
// one in quotes, which keeps "no text" apart from an empty text in a failure report.
void PrintTo(const CommandOutcome& outcome, std::ostream* os) {
    *os << "{message: "
        << (outcome.message ? "\"" + std::string(outcome.message->text) + "\" / \"" +
                                  std::string(outcome.message->caption) + "\""
                            : std::string("none"))
        << ", panel: " << (outcome.panelText ? "\"" + *outcome.panelText + "\"" : std::string("unchanged"))
        << ", clear: " << outcome.clearField << ", focus: " << outcome.focusField
        << ", clipboard: " << (outcome.clipboard ? "\"" + *outcome.clipboard + "\"" : std::string("untouched"))
        << "}";
}

namespace {

namespace expected = test_support::utf8;

// These constants are initialised from top to bottom, and the outcomes further down copy them, so
// they must stay above their users.
const std::string IntegerPrompt{expected::IntegerPrompt};
const std::string TernaryPrompt{expected::TernaryPrompt};
// The text comes first and the caption second; swapped arguments would still compile.
const Message ParseError{expected::ParseErrorText, expected::ParseErrorCaption};
const Message Limit{expected::LimitText, expected::CannotCaption};
const Message Invalid{expected::InvalidText, ""};
const Message TooBigBox{expected::TooBigText, expected::CannotCaption};

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique within its suite.
struct Case {
    const char* name;
    std::string field;
    CommandOutcome expected;
};

// Prints the name alone, so the cases with a megabyte of text do not fill the test output.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// A successful outcome: the panel line and the copy. The members not named keep their defaults,
// and since whole outcomes are compared, an unexpected message, clearing or focus move also fails
// the case.
CommandOutcome Converted(std::string line, std::string clipboard) {
    return {.panelText = std::move(line), .clipboard = std::move(clipboard)};
}

// The parse error: the box, then the prompt, the field cleared and focused.
const CommandOutcome ParseFailure{
    .message = ParseError, .panelText = IntegerPrompt, .clearField = true, .focusField = true};
// Above the limit: the box and the prompt; the field keeps its text.
const CommandOutcome AboveLimit{.message = Limit, .panelText = IntegerPrompt};

class DecimalCommand : public ::testing::TestWithParam<Case> {};

TEST_P(DecimalCommand, GivesTheWholeOutcome) {
    EXPECT_EQ(DecimalToTernaryCommand(GetParam().field), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalCommand,
    ::testing::Values(
        Case{"five", "5", Converted("  =   1I1,I1", "1I1")},
        Case{"minus_five", "-5", Converted("  =   I1I,1I", "I1I")}, Case{"zero", "0", Converted("  =   0", "0")},
        Case{"one", "1", Converted("  =   1", "1")}, Case{"minus_one", "-1", Converted("  =   I", "I")},
        Case{"plus_sign", "+18", Converted("  =   1000,001", "1000")},
        Case{"leading_zeros", "0007", Converted("  =   100,01", "100")},
        Case{"one_billion", "1000000000",
             Converted("  =   1I0010I10101I1001001001,001001001I10101I0100I1", "1I0010I10101I1001001001")},
        Case{"spaces_before", "   5", Converted("  =   1I1,I1", "1I1")},
        Case{"dollar_hex", "$10", Converted("  =   10I1,I01", "10I1")},
        Case{"x_hex", "x10", Converted("  =   10I1,I01", "10I1")},
        Case{"zero_x_hex", "0X10", Converted("  =   10I1,I01", "10I1")},
        Case{"eight_f_is_minus_one", "$FFFFFFFF", Converted("  =   I", "I")},
        Case{"empty", "", {.panelText = IntegerPrompt, .focusField = true}},
        Case{"above_the_limit", "1000000001", AboveLimit}, Case{"hex_above_the_limit", "$3B9ACA01", AboveLimit},
        Case{"beyond_32_bits", "2147483648", ParseFailure}, Case{"eleven_nines", "99999999999", ParseFailure},
        Case{"space_after", "5 ", ParseFailure}, Case{"space_between", "1 2", ParseFailure},
        Case{"tab_before", "\t5", ParseFailure}, Case{"sign_before_hex", "-$10", ParseFailure},
        Case{"sign_alone", "-", ParseFailure}, Case{"hex_prefix_alone", "$", ParseFailure},
        Case{"cyrillic", "пять", ParseFailure},
        Case{"megabyte_of_digits", std::string(1 << 20, '7'), ParseFailure}),
    [](const auto& info) { return std::string(info.param.name); });

// No limit below zero: a negative value of any size is converted like its
// magnitude (the digits themselves are the core's to get right).
TEST(DecimalCommandBelowZero, ConvertsWhateverTheMagnitude) {
    // The first is just past the limit in magnitude, the second is the lowest 32-bit value, and
    // $80000000 is that same value in hex.
    for (const char* text : {"-1000000001", "-2147483648", "$80000000"}) {
        const CommandOutcome outcome = DecimalToTernaryCommand(text);
        EXPECT_FALSE(outcome.message) << text;
        // Stops here if there is no copy, because the lines below read through the optional.
        ASSERT_TRUE(outcome.clipboard) << text;
        EXPECT_EQ(outcome.clipboard->front(), 'I') << text;
        // Twenty-two digits reach no further than 969323029 either way, as the ternary cases below
        // show, so these values need a 23rd.
        EXPECT_EQ(outcome.clipboard->size(), 23U) << text;
        // The part after the comma mirrors the part before it without its last digit. Reading
        // backwards from one past rbegin gives that: 1I1 becomes I1, and 1000 becomes 001.
        EXPECT_EQ(*outcome.panelText, "  =   " + *outcome.clipboard + "," +
                                          std::string(outcome.clipboard->rbegin() + 1, outcome.clipboard->rend()))
            << text;
        EXPECT_FALSE(outcome.clearField) << text;
    }
}

// A class of its own, though it takes the same Case, so that each command gets only its own list
// of cases.
class TernaryCommand : public ::testing::TestWithParam<Case> {};

TEST_P(TernaryCommand, GivesTheWholeOutcome) {
    EXPECT_EQ(TernaryToDecimalCommand(GetParam().field), GetParam().expected);
}

// The invalid characters: the box (no caption), the prompt, the field
// cleared, the focus left alone. Too big: the box, the prompt, the field kept.
const CommandOutcome InvalidFailure{.message = Invalid, .panelText = TernaryPrompt, .clearField = true};
const CommandOutcome TooBigFailure{.message = TooBigBox, .panelText = TernaryPrompt};

// The characters are checked before the length: an x followed by 30 ones is invalid, not too big.
// The length is that of the text, not of the value, so 22 zeros and a one are too big although
// leading zeros are otherwise accepted. An empty field gives a wholly empty outcome, without the
// prompt and focus that the decimal command asks for.
INSTANTIATE_TEST_SUITE_P(
    Cases, TernaryCommand,
    ::testing::Values(Case{"five", "1I1", Converted("      5", "5")},
                      Case{"minus_one", "I", Converted("      -1", "-1")},
                      Case{"lower_case_i", "1i", Converted("      2", "2")},
                      Case{"zero", "0", Converted("      0", "0")},
                      Case{"leading_zeros", "0001", Converted("      1", "1")},
                      Case{"one_thousand", "1011I1I1", Converted("      1000", "1000")},
                      Case{"twenty_two_ones", std::string(22, '1'), Converted("      969323029", "969323029")},
                      Case{"twenty_two_i", std::string(22, 'I'), Converted("      -969323029", "-969323029")},
                      Case{"empty", "", CommandOutcome{}}, Case{"digit_two", "12", InvalidFailure},
                      Case{"comma", "1,1", InvalidFailure}, Case{"space_after", "1 ", InvalidFailure},
                      Case{"minus_sign", "-1", InvalidFailure},
                      Case{"long_with_invalid_far_left", "x" + std::string(30, '1'), InvalidFailure},
                      Case{"twenty_three_symbols", std::string(23, 'I'), TooBigFailure},
                      Case{"twenty_two_zeros_and_a_one", std::string(22, '0') + "1", TooBigFailure},
                      Case{"megabyte_of_ones", std::string(1 << 20, '1'), TooBigFailure}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trisym::ui
