// What the standard exception display shows for help that cannot be
// opened: the page and the reason put into the one sentence whatever they
// hold, the display's full stop after the reason.
#include "ui/shared/help_failure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "tests/support/expected_texts.h"
#include "ui/shared/exception_display.h"

namespace trisym::ui {
namespace {

struct HelpFailureCase {
    std::string page;
    std::string reason;
    std::string shownReason;  // as the display ends it
};

std::ostream& operator<<(std::ostream& os, const HelpFailureCase& c) { return os << '"' << c.page << '"'; }

class HelpFailureDisplay : public ::testing::TestWithParam<HelpFailureCase> {};

TEST_P(HelpFailureDisplay, NamesThePageAndTheReason) {
    const HelpFailureCase& c = GetParam();
    const std::string expected = test_support::utf8::HelpFailureDisplay(c.page, c.shownReason);
    EXPECT_EQ(ExceptionDisplayText(HelpFailureText(c.page, c.reason)), expected);
    try {
        ThrowHelpFailure(c.page, c.reason);
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(ExceptionDisplayText(error.what()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HelpFailureDisplay,
    ::testing::Values(
        HelpFailureCase{"C:\\Program Files\\Trisym\\help\\index.html",
                        "No application is associated with the specified file for this operation",
                        "No application is associated with the specified file for this operation."},
        HelpFailureCase{"/home/пользователь/share/trisym/help/index.html", "Файл не найден", "Файл не найден."},
        // The places of the pattern, inside what is put in, stay as they are.
        HelpFailureCase{"/tmp/{reason}/{page}/index.html", "{page} {reason}", "{page} {reason}."},
        HelpFailureCase{"https://example.org/trisym/?page=1", "Нет программы, которая может её открыть",
                        "Нет программы, которая может её открыть."}));

}  // namespace
}  // namespace trisym::ui
