// How an error message quotes a bad line: short, one line, valid UTF-8.
#include "cli/text_excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace trisym::cli {
namespace {

TEST(QuotedExcerpt, QuotesShortTextsAsTheyAre) {
    EXPECT_EQ(QuotedExcerpt("12a4"), "\"12a4\"");
    EXPECT_EQ(QuotedExcerpt(""), "\"\"");
    EXPECT_EQ(QuotedExcerpt("\xd0\xb4\xd0\xb0"), "\"\xd0\xb4\xd0\xb0\"");  // "да" stays
}

TEST(QuotedExcerpt, CutsAfterFortyCharactersNeverInsideOne) {
    const std::string forty(40, '7');
    EXPECT_EQ(QuotedExcerpt(forty), "\"" + forty + "\"");
    EXPECT_EQ(QuotedExcerpt(forty + "8"), "\"" + forty + "\"\u2026");
    EXPECT_EQ(QuotedExcerpt(forty, true), "\"" + forty + "\"\u2026");
    // Forty two-byte letters are forty characters.
    std::string letters;
    for (int i = 0; i < 41; ++i) {
        letters += "\xd0\xb4";
    }
    EXPECT_EQ(QuotedExcerpt(letters), "\"" + letters.substr(0, 80) + "\"\u2026");
}

TEST(QuotedExcerpt, EscapesWhatWouldBreakTheLine) {
    EXPECT_EQ(QuotedExcerpt(std::string("1\t2\r3\n4\0", 8)), "\"1\\t2\\r3\\x0a4\\x00\"");
    EXPECT_EQ(QuotedExcerpt("say \"5\" \\"), "\"say \\\"5\\\" \\\\\"");
    EXPECT_EQ(QuotedExcerpt("\x7f\xc2\x85"), "\"\\x7f\\xc2\\x85\"");                    // DEL and a C1 control
    EXPECT_EQ(QuotedExcerpt("\xff\xd0"), "\"\\xff\\xd0\"");                             // not UTF-8, cut sequence
    EXPECT_EQ(QuotedExcerpt("\xc0\xaf\xed\xa0\x80"), "\"\\xc0\\xaf\\xed\\xa0\\x80\"");  // overlong, surrogate
    EXPECT_EQ(QuotedExcerpt("\xf0\x9f\x98\x80"), "\"\xf0\x9f\x98\x80\"");               // beyond the BMP is fine
}

}  // namespace
}  // namespace trisym::cli
