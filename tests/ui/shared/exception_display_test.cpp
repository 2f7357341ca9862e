// The standard exception display: its "." rule and the guard around every
// command handler.
#include "ui/shared/exception_display.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace trisym::ui {
namespace {

// A message and the exact text the display must make of it.
struct DotCase {
    std::string message;
    std::string shown;
};

std::ostream& operator<<(std::ostream& os, const DotCase& c) { return os << '"' << c.message << '"'; }

class DotRule : public ::testing::TestWithParam<DotCase> {};

// Only the last character decides: "1, 2" ends in a digit, which sorts above the point, and gets
// one.
TEST_P(DotRule, AppendsAPointOnlyAfterCharactersAboveIt) {
    EXPECT_EQ(ExceptionDisplayText(GetParam().message), GetParam().shown);
}

// The last byte of the Cyrillic message is above 127 in UTF-8 and has to count as above the point;
// compared as a signed char it would be negative and get none. An empty message has no last
// character and stays empty.
INSTANTIATE_TEST_SUITE_P(Messages, DotRule,
                         ::testing::Values(DotCase{"Out of memory", "Out of memory."}, DotCase{"Done.", "Done."},
                                           DotCase{"Why?", "Why?."},                       // "?" sorts above "."
                                           DotCase{"Stop!", "Stop!"},                      // "!" sorts below "."
                                           DotCase{"1, 2", "1, 2."}, DotCase{"a-", "a-"},  // "-" sorts below "."
                                           DotCase{"a/", "a/."},                           // "/" sorts above "."
                                           DotCase{"Ошибка", "Ошибка."},                   // non-ASCII
                                           DotCase{"", ""}));

// The handlers share one list, so its final comparison also proves that each failure is shown
// exactly once and in order.
TEST(RunGuarded, ShowsWhatAHandlerThrowsAndReportsTheFailure) {
    std::vector<std::string> shown;
    auto show = [&shown](const std::string& text) { shown.push_back(text); };

    EXPECT_TRUE(RunGuarded([] {}, show));
    EXPECT_TRUE(shown.empty());

    EXPECT_FALSE(RunGuarded([] { throw std::runtime_error("Access violation"); }, show));
    // An int carries no message, so a fixed text stands in, shown with its full stop like the
    // others.
    EXPECT_FALSE(RunGuarded([] { throw 42; }, show));
    EXPECT_EQ(shown, (std::vector<std::string>{"Access violation.", "Unknown error."}));
}

}  // namespace
}  // namespace trisym::ui
