// The message boxes of the main window, caught as they are activated and
// closed with OK: their captions, texts, buttons and icons, what the rest of
// the program looked like meanwhile and what the commands leave behind.
#include <gtest/gtest.h>

#include "tests/ui/win32/box_catcher.h"
#include "tests/ui/win32/window_test_support.h"
#include "ui/win32/message_box.h"
#include "ui/win32/window_text.h"

using namespace trisym::test_support;  // NOLINT: the expected texts and the window fixture

namespace trisym::win32 {
namespace {

TEST_F(MainWindow, ParseErrorShowsItsBoxThenClearsTheField) {
    const BoxCatcher catcher(form_->Handle());
    SetWindowTextW(Control("ENum"), L"12x");
    PressEnter(Control("ENum"));
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].caption, ParseErrorCaption);
    EXPECT_EQ(seenBoxes[0].text, ParseErrorText);
    EXPECT_FALSE(seenBoxes[0].icon);
    EXPECT_FALSE(seenBoxes[0].cancelButton);
    EXPECT_FALSE(seenBoxes[0].ownerEnabled);  // modal for the whole program
    EXPECT_EQ(WindowText(Control("ENum")), L"");
    EXPECT_EQ(WindowText(Control("PTri")), IntegerPrompt);
    EXPECT_EQ(GetFocus(), Control("ENum"));
}

TEST_F(MainWindow, LimitKeepsTheFieldAndTheClipboard) {
    SetWindowTextW(Control("ENum"), L"5");
    PressEnter(Control("ENum"));
    const BoxCatcher catcher(form_->Handle());
    SetWindowTextW(Control("ENum"), L"1000000001");
    PressEnter(Control("ENum"));
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].caption, CannotCaption);
    EXPECT_EQ(seenBoxes[0].text, LimitText);
    EXPECT_EQ(WindowText(Control("ENum")), L"1000000001");
    EXPECT_EQ(WindowText(Control("PTri")), IntegerPrompt);
    EXPECT_EQ(ClipboardText(), L"1I1");
}

TEST_F(MainWindow, TernaryFailuresShowTheirBoxesAndKeepTheFocus) {
    ChooseMode(*form_, ui::ConversionMode::TernaryToDecimal);
    const BoxCatcher catcher(form_->Handle());
    SetWindowTextW(Control("EF"), L"12");
    PressEnter(Control("EF"));
    SetWindowTextW(Control("EF"), L"11111111111111111111111");
    PressEnter(Control("EF"));
    ASSERT_EQ(seenBoxes.size(), 2u);
    EXPECT_EQ(seenBoxes[0].caption, L"");
    EXPECT_EQ(seenBoxes[0].text, InvalidText);
    EXPECT_EQ(seenBoxes[1].caption, CannotCaption);
    EXPECT_EQ(seenBoxes[1].text, TooBigText);
    EXPECT_FALSE(seenBoxes[1].icon);
    EXPECT_EQ(WindowText(Control("EF")), L"11111111111111111111111");
    EXPECT_EQ(WindowText(Control("PanelF")), TernaryPrompt);
    EXPECT_EQ(GetFocus(), Control("EF"));
}

TEST_F(MainWindow, ExceptionDisplayHasTheStopIconAndTheTitle) {
    const BoxCatcher catcher(form_->Handle());
    ShowExceptionDisplay(form_->Handle(), "Сбой.");
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].caption, L"Trisym");
    EXPECT_EQ(seenBoxes[0].text, L"Сбой.");
    EXPECT_TRUE(seenBoxes[0].icon);
    EXPECT_FALSE(seenBoxes[0].cancelButton);
}

}  // namespace
}  // namespace trisym::win32
