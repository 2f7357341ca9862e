// UTF-8 <-> UTF-16 through the system's converters: every plane both ways
// (a character outside the basic plane is a surrogate pair), and the line
// breaks Windows controls draw.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace trisym::win32 {
namespace {

TEST(WideText, EveryPlaneBothWays) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    const Case cases[] = {
        {"", L""},
        {"1I1,I1", L"1I1,I1"},
        {"\xd0\x9e\xd0\xa8\xd0\x98\xd0\x91\xd0\x9a\xd0\x90", L"\u041e\u0428\u0418\u0411\u041a\u0410"},  // ОШИБКА
        {"\xe2\x80\xa6 \xe2\x80\xae", L"\u2026 \u202e"},
        {"\xf0\x9f\x98\x80", std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}},  // U+1F600
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wide(c.utf8), c.wide) << c.utf8;
        EXPECT_EQ(Utf8(c.wide), c.utf8) << c.utf8;
    }
}

TEST(WideText, LinesEndInCarriageReturnAndLineFeed) {
    EXPECT_EQ(WideLines("a\nb\n\nc"), L"a\r\nb\r\n\r\nc");
    EXPECT_EQ(WideLines("\xd0\x9e\n"), L"\u041e\r\n");
}

}  // namespace
}  // namespace trisym::win32
