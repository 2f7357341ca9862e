// Ternary to integer: the worked examples, the failures and their order, and
// texts of any length.
#include "core/ternary_to_integer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/zphi.h"

namespace trisym {
namespace {

// One row of the worked examples: a ternary text and the integer it must give.
struct Evaluation {
    std::string text;
    std::int32_t sum;
};

// Without this overload, found by argument-dependent lookup, gtest would show a failing parameter
// as raw bytes.
void PrintTo(const Evaluation& e, std::ostream* os) { *os << '"' << e.text << '"'; }

class Evaluates : public ::testing::TestWithParam<Evaluation> {};

TEST_P(Evaluates, ToItsSumWithBothTexts) {
    const auto& [text, sum] = GetParam();
    DigitStore store;
    const TernaryOutcome outcome = TernaryToInteger(text, store);
    // An assertion rather than an expectation, since std::get below throws when the outcome holds
    // another alternative.
    ASSERT_TRUE(std::holds_alternative<Value>(outcome)) << text;
    const Value& value = std::get<Value>(outcome);
    EXPECT_EQ(value.sum, sum);
    EXPECT_EQ(value.text.ResultLine, "      " + std::to_string(sum));
    EXPECT_EQ(value.text.ClipboardText, std::to_string(sum));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Evaluates,
                         ::testing::Values(Evaluation{"1", 1}, Evaluation{"I", -1}, Evaluation{"i", -1},
                                           Evaluation{"0", 0}, Evaluation{"10", 3}, Evaluation{"1I", 2},
                                           Evaluation{"1i", 2}, Evaluation{"11", 4}, Evaluation{"1I1", 5},
                                           Evaluation{"101", 8}, Evaluation{"I0I", -8}, Evaluation{"1I110I", 100},
                                           Evaluation{"1011I1I1", 1000}, Evaluation{"0001", 1},
                                           Evaluation{"00000", 0}));

// Sum over a text of digit * (b^k + b^-k), or the digit itself at k = 0,
// worked out exactly in Z[phi].
std::int64_t ExactSum(const std::string& text) {
    std::map<int, int> digits;
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        const int k = n - 1 - i;
        const int digit = text[i] == '1' ? 1 : (text[i] == '0' ? 0 : -1);
        digits[k] += digit;
        // Position 0 is entered once, because b^0 + b^-0 would count its digit twice.
        if (k != 0) {
            digits[-k] += digit;
        }
    }
    const test_support::ZPhi value = test_support::ValueOf(digits);
    // The powers b^k and b^-k are conjugates entered with equal digits, so their irrational parts
    // cancel and only an integer remains.
    EXPECT_EQ(value.b, 0) << text;
    return value.a;
}

TEST(TernaryToInteger, TwentyTwoCharactersAreEvaluatedExactly) {
    for (const std::string& text : {std::string(22, '1'), std::string(22, 'I'), "1" + std::string(21, '0'),
                                    "I" + std::string(20, '0') + "1", std::string("1I0I01i1I0i011I0I1i0I1")}) {
        const TernaryOutcome outcome = TernaryToInteger(text);
        ASSERT_TRUE(std::holds_alternative<Value>(outcome)) << text;
        EXPECT_EQ(std::get<Value>(outcome).sum, ExactSum(text)) << text;
    }
    // Twenty-two ones give the largest sum of that length, 969,323,029, which fits std::int32_t;
    // twenty-three would give 2,537,720,636, which does not.
    EXPECT_LT(ExactSum(std::string(22, '1')), 1LL << 30);
}

struct Failure {
    std::string text;
    TernaryOutcome outcome;
};

// Prints the size and at most 24 characters, as some texts run to a million.
void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.text.size() << " characters \"" << f.text.substr(0, 24) << (f.text.size() > 24 ? "...\"" : "\"");
}

class Fails : public ::testing::TestWithParam<Failure> {};

TEST_P(Fails, WithItsOutcome) {
    const auto& [text, outcome] = GetParam();
    // Compares only which alternative is held, so the outcome types need no equality operator.
    EXPECT_EQ(TernaryToInteger(text).index(), outcome.index()) << '"' << text << '"';
}

const std::string kLongValid(1'000'000, '1');

// The limit counts characters, not value: 23 zeros are too big. A bad character anywhere, even
// after a million valid ones, takes precedence over length. The text with an embedded NUL needs
// its explicit size, and its literal is split so that \0 does not absorb the following 1 as an
// octal escape.
INSTANTIATE_TEST_SUITE_P(
    TernaryToInteger, Fails,
    ::testing::Values(Failure{" 1", InvalidCharacters{}}, Failure{"1 ", InvalidCharacters{}},
                      Failure{"-1", InvalidCharacters{}}, Failure{"+1", InvalidCharacters{}},
                      Failure{"1,1", InvalidCharacters{}}, Failure{"1.1", InvalidCharacters{}},
                      Failure{"12", InvalidCharacters{}}, Failure{"l", InvalidCharacters{}},
                      Failure{std::string("1\0"
                                          "1",
                                          3),
                              InvalidCharacters{}},
                      Failure{"1\xD0\x86", InvalidCharacters{}},  // Cyrillic I-like letter in UTF-8
                      Failure{std::string(23, '1'), TooBig{}}, Failure{std::string(23, '0'), TooBig{}},
                      Failure{std::string(22, '0') + "1", TooBig{}}, Failure{std::string(200, 'i'), TooBig{}},
                      Failure{kLongValid, TooBig{}}, Failure{"x" + kLongValid, InvalidCharacters{}},
                      Failure{kLongValid + "x", InvalidCharacters{}},
                      Failure{kLongValid.substr(0, 500'000) + "2" + kLongValid.substr(0, 500'000),
                              InvalidCharacters{}},
                      Failure{std::string(30, '1') + " ", InvalidCharacters{}}));

TEST(TernaryToInteger, RecordsDigitsInCellsByPositionAndNothingPastTheStore) {
    DigitStore store;
    // Both flags start set, so the digits read back cannot be owed to freshly zeroed cells.
    store.PlusFlag.fill(1);
    store.ZeroFlag.fill(1);
    std::string text(150, '0');
    // Position p sits at index 149 - p, so position 99 is text[50].
    text[150 - 1 - 0] = 'I';   // position 0
    text[150 - 1 - 2] = '1';   // position 2
    text[150 - 1 - 99] = 'i';  // position 99, the last cell
    text[0] = '1';             // position 149: validated, not recorded
    // The refusal for length still leaves the digits of positions 0 to 99 in the store.
    EXPECT_TRUE(std::holds_alternative<TooBig>(TernaryToInteger(text, store)));
    EXPECT_EQ(store.CellDigit(0), -1);
    EXPECT_EQ(store.CellDigit(1), 0);
    EXPECT_EQ(store.CellDigit(2), 1);
    EXPECT_EQ(store.CellDigit(99), -1);
}

}  // namespace
}  // namespace trisym
