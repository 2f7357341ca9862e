// The integer field's syntax, rule by rule.
#include "core/integer_syntax.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace trisym {
namespace {

// A reading pairs one input text with what ParseInteger must return for it. The suites below feed
// their tables of readings to the one test body of Reads, so a new rule is covered by adding a
// row, and no row depends on another.
struct Reading {
    std::string text;
    std::optional<std::int32_t> value;  // nullopt: a parse error
};

// GoogleTest finds this printer through the namespace of Reading. It cuts texts above 40
// characters, since the Huge suite would otherwise put a megabyte into each parameter's
// description.
void PrintTo(const Reading& r, std::ostream* os) {
    *os << '"' << (r.text.size() > 40 ? r.text.substr(0, 40) + "..." : r.text) << '"';
}

class Reads : public ::testing::TestWithParam<Reading> {};

TEST_P(Reads, AsTheRulesSay) {
    const auto& [text, value] = GetParam();
    // Two optionals are equal when both are empty or both hold the same number, so this one check
    // covers errors and values alike.
    EXPECT_EQ(ParseInteger(text), value);
}

constexpr std::nullopt_t kError = std::nullopt;

// Both ends of the 32-bit range are read and their neighbours are errors. Leading zeros add no
// magnitude: 23 characters still read as 42.
INSTANTIATE_TEST_SUITE_P(Decimal, Reads,
                         ::testing::Values(Reading{"5", 5}, Reading{"0", 0}, Reading{"007", 7},
                                           Reading{"1000000000", 1'000'000'000}, Reading{"2147483647", INT32_MAX},
                                           Reading{"2147483648", kError}, Reading{"-2147483648", INT32_MIN},
                                           Reading{"-2147483649", kError}, Reading{"99999999999", kError},
                                           Reading{"-0", 0}, Reading{"00000000000000000000042", 42}));

// Only leading spaces are skipped, and a sign must touch its digits. The literal after \xA0 is
// split because the hex escape would otherwise swallow the 5. The length 2 keeps the zero byte in
// the text; without it the row would be a plain "5".
INSTANTIATE_TEST_SUITE_P(SpacesAndSigns, Reads,
                         ::testing::Values(Reading{"   5", 5}, Reading{"5 ", kError}, Reading{"1 2", kError},
                                           Reading{"\t5", kError}, Reading{"5\t", kError}, Reading{"+5", 5},
                                           Reading{"-5", -5}, Reading{"  -5", -5}, Reading{"- 5", kError},
                                           Reading{"--5", kError}, Reading{"+-5", kError}, Reading{"-", kError},
                                           Reading{"+", kError}, Reading{"", kError}, Reading{"   ", kError},
                                           Reading{"\xC2\xA0"
                                                   "5",
                                                   kError},
                                           Reading{std::string("5\0", 2), kError}));

// Hexadecimal gives the 32-bit pattern, so $FFFFFFFF is -1, and a sign before the prefix is an
// error. The limit is on the value, not on the digit count: ten digits pass in $0000000010, while
// $100000000 needs a 33rd bit.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, Reads,
                         ::testing::Values(Reading{"$10", 16}, Reading{"x10", 16}, Reading{"X10", 16},
                                           Reading{"0x10", 16}, Reading{"0X10", 16}, Reading{"  $10", 16},
                                           Reading{"$aBcD", 0xABCD}, Reading{"-$10", kError},
                                           Reading{"+$10", kError}, Reading{"-0x10", kError}, Reading{"$", kError},
                                           Reading{"0x", kError}, Reading{"x", kError}, Reading{"$g", kError},
                                           Reading{"$10 ", kError}, Reading{"$FFFFFFFF", -1},
                                           Reading{"$80000000", INT32_MIN}, Reading{"$7FFFFFFF", INT32_MAX},
                                           Reading{"$3B9ACA01", 1'000'000'001}, Reading{"$100000000", kError},
                                           Reading{"$0000000010", 16}, Reading{"$$10", kError},
                                           Reading{"0x0x10", kError}, Reading{"00x10", kError}));

INSTANTIATE_TEST_SUITE_P(Huge, Reads,
                         ::testing::Values(Reading{std::string(1 << 20, '7'), kError},
                                           Reading{std::string(1 << 20, '0') + "12", 12},
                                           Reading{std::string(1 << 20, ' ') + "12", 12},
                                           Reading{"$" + std::string(1 << 20, '0') + "F", 15},
                                           Reading{"12" + std::string(1 << 20, ' '), kError}));

}  // namespace
}  // namespace trisym
