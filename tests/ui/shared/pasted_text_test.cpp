// The paste rule of the single-line fields: first line only, cut to the
// room left, never half a character.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ui/shared/pasted_text.h"

namespace trisym::ui {
namespace {

// Runs PastedLength over a table of texts and compares the prefix it selects with the expected
// one. A row holds the text, the room counted in UTF-16 code units and the prefix that should
// remain. Its name becomes part of the test's name, so it must be unique and a valid identifier
// part. A separate test calls the same function with wide characters.
struct PasteRuleCase {
    const char* name;
    std::u16string text;
    std::size_t room;
    std::u16string kept;
};

class PasteRule : public ::testing::TestWithParam<PasteRuleCase> {};

TEST_P(PasteRule, KeepsTheFirstLineWithinTheRoom) {
    const PasteRuleCase& paste = GetParam();
    const std::u16string_view text = paste.text;
    EXPECT_EQ(text.substr(0, PastedLength(text, paste.room)), paste.kept);
}

const std::u16string Grinning = u"\U0001F600";  // one character, two code units

// The pair rows use four code units: "5", two surrogates, "7". Room 2 would end between the
// surrogates, so only "5" stays; room 3 takes both. A high surrogate with no partner is kept, as
// there is no pair to split.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteRule,
    ::testing::Values(PasteRuleCase{"Plain", u"1I1", 10, u"1I1"}, PasteRuleCase{"Empty", u"", 10, u""},
                      PasteRuleCase{"LineFeed", u"5\n", 10, u"5"}, PasteRuleCase{"CrLf", u"1I1\r\n2", 10, u"1I1"},
                      PasteRuleCase{"CrAlone", u"1I1\rx", 10, u"1I1"},
                      PasteRuleCase{"LeadingBreak", u"\n5", 10, u""},
                      PasteRuleCase{"CutAtTheRoom", u"123456", 4, u"1234"},
                      PasteRuleCase{"NoRoom", u"123", 0, u""},
                      PasteRuleCase{"BreakPastTheRoom", u"12345\n", 3, u"123"},
                      PasteRuleCase{"BreakAtTheRoom", u"123\n", 3, u"123"},
                      PasteRuleCase{"PairCutInTwo", u"5" + Grinning + u"7", 2, u"5"},
                      PasteRuleCase{"PairKeptWhole", u"5" + Grinning + u"7", 3, u"5" + Grinning},
                      PasteRuleCase{"PairAtTheEnd", u"5" + Grinning, 3, u"5" + Grinning},
                      PasteRuleCase{"LoneHighSurrogateLast", std::u16string(u"5") + char16_t(0xD83D), 2,
                                    std::u16string(u"5") + char16_t(0xD83D)}),
    [](const ::testing::TestParamInfo<PasteRuleCase>& info) { return std::string(info.param.name); });

// Windows' wide characters (and Linux's) take the same rule.
TEST(PasteRuleWide, CountsWideCharactersAlike) {
    const std::wstring_view text = L"-5\r\n7";
    // The break starts at index 2, so the length is 2 despite room for 100.
    EXPECT_EQ(PastedLength(text, 100), 2u);
}

}  // namespace
}  // namespace trisym::ui
