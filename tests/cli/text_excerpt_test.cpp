// How an error message quotes a bad line: short, one line, valid UTF-8.
#include "cli/text_excerpt.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// A character that shows as nothing, as a space that is not one, or that
// turns or breaks the line is written as its code point: the message
// cannot look like a valid number nor disturb the terminal. Others of
// every plane stay as they are.
TEST(QuotedExcerpt, EscapesWhatHidesOrTurnsTheLine) {
    const std::pair<std::string, std::string> rows[] = {
        {"5\xe2\x80\xae"
         "21",
         "\"5\\u{202E}21\""},  // right-to-left override
        {"\xe2\x80\xaa\xe2\x80\xac\xe2\x81\xa6\xe2\x81\xa9", "\"\\u{202A}\\u{202C}\\u{2066}\\u{2069}\""},
        {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\"\\u{200E}\\u{200F}\\u{061C}\""},  // marks
        {"1\xc2\xa0"
         "000",
         "\"1\\u{00A0}000\""},                                     // no-break space
        {"1\xe2\x80\xa8\xe2\x80\xa9", "\"1\\u{2028}\\u{2029}\""},  // line and paragraph separators
        {"\xe2\x80\x89\xe3\x80\x80\xe2\x80\x8b", "\"\\u{2009}\\u{3000}\\u{200B}\""},  // spaces, zero width
        {"\xef\xbb\xbf"
         "5",
         "\"\\u{FEFF}5\""},                                                 // a byte order mark inside a line
        {"\xc2\xad\xef\xb8\x8f", "\"\\u{00AD}\\u{FE0F}\""},                 // soft hyphen, variation selector
        {"\xee\x80\x80\xef\xbf\xbe", "\"\\u{E000}\\u{FFFE}\""},             // private use, noncharacter
        {"\xf3\xa0\x80\x81\xf4\x8f\xbf\xbf", "\"\\u{E0001}\\u{10FFFF}\""},  // a tag, the last code point
        {"\xe2\x80\xa6\xc2\xa9\xe2\x80\x90\xe2\x81\xb0",
         "\"\xe2\x80\xa6\xc2\xa9\xe2\x80\x90\xe2\x81\xb0\""},                  // … © ‐ ⁰ shown
        {"\xef\xbc\x95\xf0\x9f\x98\x80", "\"\xef\xbc\x95\xf0\x9f\x98\x80\""},  // fullwidth 5, beyond the BMP
    };
    for (const auto& [text, quoted] : rows) {
        EXPECT_EQ(QuotedExcerpt(text), quoted);
    }
    // An escape counts as one character of the forty.
    std::string overrides;
    for (int i = 0; i < 41; ++i) {
        overrides += "\xe2\x80\xae";
    }
    std::string escapes;
    for (int i = 0; i < 40; ++i) {
        escapes += "\\u{202E}";
    }
    EXPECT_EQ(QuotedExcerpt(overrides), "\"" + escapes + "\"\u2026");
}

}  // namespace
}  // namespace trisym::cli
