// Pastes into the edit fields through the clipboard, as Ctrl+V, Shift+Insert
// and the context menu do: a paste of any size arrives as its first line,
// cut to the field's limit, and Enter then ends in the message the field's
// text deserves, the next conversion working as before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win32/scoped_handles.h"
#include "tests/ui/win32/box_catcher.h"
#include "tests/ui/win32/window_test_support.h"
#include "ui/shared/input_limits.h"
#include "ui/win32/window_handles.h"
#include "ui/win32/window_text.h"

using namespace trisym::test_support;  // NOLINT: the expected texts and the window fixture

namespace trisym::win32 {
namespace {

constexpr std::size_t Mebibyte = 1 << 20;

// Leaves `text` on the clipboard as another program would.
bool OfferOnTheClipboard(const std::wstring& text) {
    const ScopedClipboard clipboard;
    if (!clipboard.IsOpen()) {
        return false;
    }
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) {
        return false;
    }
    {
        const ScopedGlobalLock<wchar_t> chars(memory.get());
        if (chars.Get() == nullptr) {
            return false;
        }
        std::memcpy(chars.Get(), text.c_str(), bytes);
    }
    if (SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr) {
        return false;
    }
    (void)memory.release();  // the clipboard's now
    return true;
}

enum class Ends { Result, ParseError, TooBig, Invalid };

struct PasteCase {
    const char* name;
    ui::ConversionMode mode;
    std::wstring offered;
    std::wstring lands;  // what the field then holds
    Ends ends;
    std::wstring line;  // the mode's prompt panel afterwards
};

std::ostream& operator<<(std::ostream& out, const PasteCase& paste) { return out << paste.name; }

constexpr auto Decimal = ui::ConversionMode::DecimalToTernary;
constexpr auto Ternary = ui::ConversionMode::TernaryToDecimal;
const std::size_t Limit = ui::NativeEditMaxLength;

class Paste : public MainWindow, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Paste, LandsAsItsFirstLineWithinTheLimitAndEnterAnswers) {
    const PasteCase& paste = GetParam();
    ChooseMode(*form_, paste.mode);
    const HWND field = Control(paste.mode == Decimal ? "ENum" : "EF");
    const HWND panel = Control(paste.mode == Decimal ? "PTri" : "PanelF");
    ASSERT_TRUE(OfferOnTheClipboard(paste.offered));
    SendMessageW(field, WM_PASTE, 0, 0);
    const std::wstring landed = WindowText(field);
    EXPECT_EQ(landed.size(), paste.lands.size());
    EXPECT_TRUE(landed == paste.lands);  // not EXPECT_EQ: megabytes in a failure message

    {
        const BoxCatcher catcher(form_->Handle());
        PressEnter(field);
        if (paste.ends == Ends::Result) {
            EXPECT_TRUE(seenBoxes.empty());
        } else {
            ASSERT_EQ(seenBoxes.size(), 1u);
            EXPECT_EQ(seenBoxes[0].text, paste.ends == Ends::ParseError ? ParseErrorText
                                         : paste.ends == Ends::TooBig   ? TooBigText
                                                                        : InvalidText);
        }
    }
    EXPECT_EQ(WindowText(panel), paste.line);

    // The window still converts.
    ChooseMode(*form_, Decimal);
    SetWindowTextW(Control("ENum"), L"5");
    PressEnter(Control("ENum"));
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Paste,
    ::testing::Values(
        PasteCase{"FiveAndALineBreak", Decimal, L"5\n", L"5", Ends::Result, L"  =   1I1,I1"},
        PasteCase{"MinusFiveCrLfThenMore", Decimal, L"-5\r\n7", L"-5", Ends::Result, L"  =   I1I,1I"},
        PasteCase{"TernaryCrAlone", Ternary, L"1I1\rx", L"1I1", Ends::Result, L"      5"},
        PasteCase{"OneOverTheLimitDigits", Decimal, std::wstring(Limit + 1, L'7'), std::wstring(Limit, L'7'),
                  Ends::ParseError, IntegerPrompt},
        PasteCase{"SixtyFourMebibytesDigits", Decimal, std::wstring(64 * Mebibyte, L'7'),
                  std::wstring(Limit, L'7'), Ends::ParseError, IntegerPrompt},
        PasteCase{"OneOverTheLimitOnes", Ternary, std::wstring(Limit + 1, L'1'), std::wstring(Limit, L'1'),
                  Ends::TooBig, TernaryPrompt},
        PasteCase{"SixtyFourMebibytesLetters", Ternary, std::wstring(64 * Mebibyte, L'x'),
                  std::wstring(Limit, L'x'), Ends::Invalid, TernaryPrompt},
        PasteCase{"ALineThenSixtyFourMebibytes", Decimal, L"-5\n" + std::wstring(64 * Mebibyte, L'x'), L"-5",
                  Ends::Result, L"  =   I1I,1I"}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trisym::win32
