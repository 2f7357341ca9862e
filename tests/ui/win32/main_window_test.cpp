// The Win32 windows driven from inside the process: the main window's
// layout, stacking, menu, routing of Enter and Tab, both conversions with
// their clipboard copy, the explanation window's modal showing, and the
// small pieces (shortcuts, command ids, help page, UTF-16). The help page's
// opening is the end-to-end test's part.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/win32/window_test_support.h"
#include "ui/shared/input_limits.h"
#include "ui/shared/text_fit.h"
#include "ui/win32/action_keys.h"
#include "ui/win32/command_ids.h"
#include "ui/win32/dpi.h"
#include "ui/win32/explanation_form.h"
#include "ui/win32/help_command.h"
#include "ui/win32/panel_look.h"
#include "ui/win32/scoped_handles.h"
#include "ui/win32/window_text.h"

using namespace trisym::test_support;  // NOLINT: the expected texts and the window fixture

namespace trisym::win32 {
namespace {

// Sizes are compared on the outer rectangle, frame, caption and menu included, so a change of the
// client area alone has to be made up for in the 792 by 185 that Scale brings to the window's DPI.
TEST_F(MainWindow, HasItsOuterSizeCaptionAndMenu) {
    const int dpi = WindowDpi(form_->Handle());
    RECT outer{};
    GetWindowRect(form_->Handle(), &outer);
    EXPECT_EQ(outer.right - outer.left, Scale(792, dpi));
    EXPECT_EQ(outer.bottom - outer.top, Scale(185, dpi));
    EXPECT_EQ(WindowText(form_->Handle()), L"Trisym");
    EXPECT_NE(GetWindowLongW(form_->Handle(), GWL_STYLE) & WS_THICKFRAME, 0);

    // The handle and the count are asserted, not just expected, because the lookups by position
    // below depend on both.
    HMENU menu = GetMenu(form_->Handle());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    wchar_t caption[64] = {};
    GetMenuStringW(menu, 0, caption, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(caption), MenuDecimalToTernary);
    GetMenuStringW(menu, 1, caption, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(caption), MenuTernaryToDecimal);
    // Without a submenu, a click on the entry in the bar is itself the choice of a mode and opens
    // no popup.
    EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
    EXPECT_EQ(GetSubMenu(menu, 1), nullptr);
}

// The areas overlap, so stacking order decides which one the user sees. The button panels have to
// stay above the area in front, or it would cover them.
TEST_F(MainWindow, StartsWithTheDecimalAreaInFrontAndTheFocusInENum) {
    EXPECT_TRUE(InFrontOf(Control("Panel5"), Control("Panel6")));
    EXPECT_TRUE(InFrontOf(Control("Panel4"), Control("Panel5")));
    EXPECT_TRUE(InFrontOf(Control("Panel2"), Control("Panel5")));
    EXPECT_EQ(GetFocus(), Control("ENum"));
    EXPECT_EQ(WindowText(Control("PTri")), IntegerPromptInitial);
    EXPECT_EQ(WindowText(Control("PanelF")), TernaryPrompt);
    EXPECT_FALSE(IsWindowVisible(Control("Edit1")));
    // Edit1 is hidden but held to the same limit as the two visible fields.
    for (const char* field : {"ENum", "EF", "Edit1"}) {
        EXPECT_EQ(SendMessageW(Control(field), EM_GETLIMITTEXT, 0, 0), ui::NativeEditMaxLength) << field;
    }
}

// Switching there and back shows that the decimal area is really brought forward again, which its
// place at start-up alone would not prove.
TEST_F(MainWindow, MenuSwitchesTheAreaInFrontAndTheFocus) {
    ChooseMode(*form_, ui::ConversionMode::TernaryToDecimal);
    EXPECT_TRUE(InFrontOf(Control("Panel6"), Control("Panel5")));
    EXPECT_TRUE(InFrontOf(Control("Panel2"), Control("Panel6")));
    EXPECT_EQ(GetFocus(), Control("EF"));
    ChooseMode(*form_, ui::ConversionMode::DecimalToTernary);
    EXPECT_TRUE(InFrontOf(Control("Panel5"), Control("Panel6")));
    EXPECT_EQ(GetFocus(), Control("ENum"));
}

// The key goes straight to the field's window procedure, past any message loop, so the field
// itself must move the focus. The mode stays decimal throughout, and EF still takes its turn.
TEST_F(MainWindow, TabCyclesBothFieldsWhateverTheMode) {
    SendMessageW(Control("ENum"), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(GetFocus(), Control("EF"));  // behind, unseen
    SendMessageW(Control("EF"), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(GetFocus(), Control("ENum"));
}

// The steps build on each other: each leaves a text or a result that the next one relies on, so
// their order matters. The label shows the whole result, "1I1,I1", while the clipboard gets only
// the part before the comma.
TEST_F(MainWindow, EnterConvertsInItsOwnModeOnly) {
    SetWindowTextW(Control("ENum"), L"5");
    PressEnter(Control("ENum"));
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");
    EXPECT_EQ(ClipboardText(), L"1I1");
    EXPECT_EQ(WindowText(Control("ENum")), L"5");
    EXPECT_EQ(GetFocus(), Control("ENum"));

    // Ctrl+Enter gives character 10: no conversion.
    SetWindowTextW(Control("ENum"), L"-5");
    // The field now holds -5, whose conversion would show "I1I,1I", so a label still showing the
    // result for 5 proves that nothing was converted.
    SendMessageW(Control("ENum"), WM_CHAR, 10, 0);
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");

    // The ternary field does nothing on Enter in decimal mode, and the other way round.
    SetWindowTextW(Control("EF"), L"1I1");
    // EF holds a valid number here, so only the mode can be what keeps the prompt in place.
    PressEnter(Control("EF"));
    EXPECT_EQ(WindowText(Control("PanelF")), TernaryPrompt);
    ChooseMode(*form_, ui::ConversionMode::TernaryToDecimal);
    PressEnter(Control("ENum"));
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");

    // The "1I1" put into EF in decimal mode has to survive the change of mode. Its value replaces
    // the "1I1" that the first conversion left on the clipboard.
    PressEnter(Control("EF"));
    EXPECT_EQ(WindowText(Control("PanelF")), L"      5");
    EXPECT_EQ(ClipboardText(), L"5");
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");  // the other mode keeps its line
}

TEST_F(MainWindow, CtrlASelectsAllOfEitherFieldAndConvertsNothing) {
    for (const char* field : {"ENum", "EF"}) {
        SetWindowTextW(Control(field), L"1000");
        // An empty selection in the middle of the text, so that a selection of everything can only
        // come from the key.
        SendMessageW(Control(field), EM_SETSEL, 2, 2);
        SendMessageW(Control(field), WM_CHAR, 1, 0);  // what Ctrl+A types
        // Starting at 9, a value neither end should have, makes the checks fail if the field never
        // fills these in. For the four characters of "1000" the full selection is 0 to 4.
        DWORD start = 9;
        DWORD end = 9;
        SendMessageW(Control(field), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << field;
        EXPECT_EQ(end, 4u) << field;
        // Character 1 must be swallowed as well: typed over the selection, it would replace the
        // text.
        EXPECT_EQ(WindowText(Control(field)), L"1000") << field;
    }
    EXPECT_EQ(WindowText(Control("PTri")), IntegerPromptInitial);
    EXPECT_EQ(WindowText(Control("PanelF")), TernaryPrompt);
}

TEST_F(MainWindow, ButtonPanelsConvertWhateverTheMode) {
    SetWindowTextW(Control("ENum"), L"-5");
    ChooseMode(*form_, ui::ConversionMode::TernaryToDecimal);
    // The same notification a clicked button sends its parent: the control's id with BN_CLICKED,
    // and its handle in lParam. The mode is ternary by now, yet the decimal field is the one
    // converted.
    SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Control("Panel3")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control("Panel3")));
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   I1I,1I");
    EXPECT_EQ(ClipboardText(), L"I1I");
}

// The label starts with IntegerPromptInitial; Enter on an empty field has to put IntegerPrompt
// there, a constant of its own, and leave the focus where it was.
TEST_F(MainWindow, AnEmptyIntegerFieldRestoresThePrompt) {
    PressEnter(Control("ENum"));
    EXPECT_EQ(WindowText(Control("PTri")), IntegerPrompt);
    EXPECT_EQ(GetFocus(), Control("ENum"));
}

// The control's rectangle in its parent's client coordinates, which is how the layout places it. A
// null source window stands for the screen, and the RECT is converted as two points, hence the
// count of 2.
RECT BoundsInParent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The height keeps its sign: negative means the height of the characters, positive that of the
// whole cell. The DPI test relies on this when it expects a negative value.
LONG FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

// Sends the message Windows sends when a window's DPI changes, with the new DPI in both halves of
// wParam and the suggested outer rectangle in lParam. The second round goes back to the first DPI,
// so sizes must be worked out from the description each time and not pile up rounding from the
// last layout.
TEST_F(MainWindow, LaysItselfOutAgainForANewDpi) {
    const int dpi = WindowDpi(form_->Handle());
    RECT before{};
    GetWindowRect(form_->Handle(), &before);
    for (const int newDpi : {120, dpi}) {  // 120: still fits the test screen
        RECT suggested{before.left, before.top, before.left + Scale(792, newDpi), before.top + Scale(185, newDpi)};
        SendMessageW(form_->Handle(), WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi),
                     reinterpret_cast<LPARAM>(&suggested));
        RECT outer{};
        GetWindowRect(form_->Handle(), &outer);
        EXPECT_EQ(outer.right - outer.left, Scale(792, newDpi));
        const RECT prompt = BoundsInParent(Control("PTri"));
        EXPECT_EQ(prompt.left, Scale(168, newDpi));
        EXPECT_EQ(prompt.top, Scale(5, newDpi));
        EXPECT_EQ(prompt.right - prompt.left, Scale(537, newDpi));
        EXPECT_EQ(prompt.bottom - prompt.top, Scale(25, newDpi));
        EXPECT_EQ(FontHeight(Control("ENum")), -Scale(11, newDpi)) << newDpi;
    }
}

// The characters of `text` (line breaks aside) that `font` has no glyph
// for: a face without them draws boxes.
std::wstring MissingGlyphs(HFONT font, const std::wstring& text) {
    std::wstring drawn;
    for (const wchar_t c : text) {
        if (c != L'\r' && c != L'\n') {
            drawn += c;
        }
    }
    // One slot for each UTF-16 unit of `drawn`, so that index i below belongs to the same
    // character in both.
    std::vector<WORD> glyphs(drawn.size());
    // `selected` is declared after `dc` and therefore ends before it, while the device context
    // still exists.
    const ScopedDC dc(nullptr);
    const ScopedSelect selected(dc.Get(), font);
    const DWORD mapped = GetGlyphIndicesW(dc.Get(), drawn.c_str(), static_cast<int>(drawn.size()), glyphs.data(),
                                          GGI_MARK_NONEXISTING_GLYPHS);
    // The vector starts out as zeros, and zero is not the mark for a missing glyph, so a failed
    // call would pass as a font that has everything. Returning a text makes the callers'
    // comparison with L"" fail instead.
    if (mapped == GDI_ERROR) {
        return L"(no glyph indices) " + drawn;
    }
    std::wstring missing;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // With GGI_MARK_NONEXISTING_GLYPHS, 0xFFFF marks a character the font lacks; without the
        // flag it would get the font's default glyph.
        if (glyphs[i] == 0xFFFF) {
            missing += drawn[i];
        }
    }
    return missing;
}

// The font a control of the forms draws its text with.
HFONT FontOf(const FormControls& controls, const ui::ControlDescription& control) {
    const HWND window = controls.Window(control.name);
    // These two kinds draw their captions with the font kept in their look; the others are asked
    // with WM_GETFONT. Either way the handle is only borrowed and must not be deleted by the
    // caller.
    if (control.kind == ui::ControlKind::PromptPanel || control.kind == ui::ControlKind::ButtonPanel) {
        return LookOf(window)->font.get();
    }
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

// Every text is Russian, whatever the system's code page: each control's
// font has a glyph for every character it shows, the texts the program
// sets later included.
TEST_F(MainWindow, EveryTextHasItsGlyphsInTheFontItIsDrawnWith) {
    // Created but never shown: its controls and their fonts can be read as soon as it is
    // constructed. It lives to the end of the test, since `forms` points into it.
    const TForm2 explanation(form_->Handle());
    const std::pair<const FormControls*, const ui::FormDescription*> forms[] = {
        {&form_->Controls(), &ui::MainFormDescription()},
        {&explanation.Controls(), &ui::ExplanationFormDescription()}};
    for (const auto& [controls, description] : forms) {
        for (const ui::ControlDescription& control : description->controls) {
            // Areas are passed over along with controls that have no caption, so a caption
            // described for an area is not checked.
            if (!control.caption.empty() && control.kind != ui::ControlKind::Area) {
                EXPECT_EQ(MissingGlyphs(FontOf(*controls, control), Wide(control.caption)), L"") << control.name;
            }
        }
    }
    const auto& main = ui::MainFormDescription();
    const HFONT prompt = FontOf(form_->Controls(), *ui::FindControl(main, "PTri"));
    // These texts reach the label only while the program runs, so the loop over the described
    // captions does not cover them.
    for (const std::wstring& text : {IntegerPrompt, TernaryPrompt, std::wstring(L"  =   1I1,I1")}) {
        EXPECT_EQ(MissingGlyphs(prompt, text), L"") << Utf8(text);
    }
    const HFONT label =
        FontOf(explanation.Controls(), *ui::FindControl(ui::ExplanationFormDescription(), "Label1"));
    EXPECT_EQ(MissingGlyphs(label, ExplanationLines), L"");
    const HFONT field = FontOf(form_->Controls(), *ui::FindControl(main, "ENum"));
    EXPECT_EQ(MissingGlyphs(field, L"-1000 1I1 Ввод"), L"");
}

// The pixel height of a font and the extent of a line drawn in it.
int PixelHeight(HFONT font) {
    // Drops the sign, so that -11 and 11 both give 11.
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    return logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight;
}

SIZE LineExtent(HFONT font, const std::wstring& text) {
    const ScopedDC dc(nullptr);
    const ScopedSelect selected(dc.Get(), font);
    RECT rect{0, 0, 0, 0};
    // DT_CALCRECT only measures: it stretches the rectangle from 0, 0 and draws nothing, so right
    // and bottom are the width and height. DT_NOPREFIX has an "&" measured as a character instead
    // of taken as an underline mark.
    DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return {rect.right, rect.bottom};
}

// The same face at another character height. The caller owns the new font and must delete it.
HFONT WithPixelHeight(HFONT font, int pixels) {
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    logFont.lfHeight = -pixels;
    // Zero lets the system choose the width that suits the new height; keeping an old width could
    // distort the letters and spoil the measurement.
    logFont.lfWidth = 0;
    return CreateFontIndirectW(&logFont);
}

// A caption is fitted when it is set: the largest pixel size, from the
// described one down, at which it fits inside the panel's room; a caption
// that fits keeps the described size.
TEST_F(MainWindow, PanelCaptionsAreFittedToTheirRoomWhenSet) {
    const int dpi = WindowDpi(form_->Handle());
    const auto& main = ui::MainFormDescription();
    for (const char* name : {"PTri", "Panel3", "Panel4"}) {
        const ui::ControlDescription& control = *ui::FindControl(main, name);
        const ui::Size room = ui::CaptionRoom(control);
        const int designed = Scale(control.font.pixelHeight, dpi);
        // Seventy wide letters, enough to overflow each of the three panels at the described size,
        // as the first check below confirms.
        const std::wstring wide(70, L'Ж');
        form_->Controls().SetCaption(name, Utf8(wide));
        const HFONT fitted = FontOf(form_->Controls(), control);
        const int pixels = PixelHeight(fitted);
        EXPECT_LT(pixels, designed) << name;
        // At the smallest size the fitting stops whether or not the text fits, so the width can
        // only be held to the room above that size.
        if (pixels > ui::SmallestPixelSize) {
            EXPECT_LE(LineExtent(fitted, wide).cx, Scale(room.width, dpi)) << name;
            // One pixel more must be too wide, which shows that the size chosen is the largest
            // that fits and not just one that does.
            const Font larger(WithPixelHeight(fitted, pixels + 1));
            EXPECT_GT(LineExtent(larger.get(), wide).cx, Scale(room.width, dpi)) << name << " could be larger";
        }
        // The short caption must bring back the full size, so fitting has to start from the
        // described size and not from the font the long caption left. The font is asked for again
        // because setting a caption may replace it.
        form_->Controls().SetCaption(name, control.caption);
        EXPECT_EQ(PixelHeight(FontOf(form_->Controls(), control)), designed) << name;
    }
}

// Closes the explanation window from inside its modal showing, noting what
// the owner looked like meanwhile.
struct ModalProbe {
    HWND owner = nullptr;
    // This and form2Set start at the values the test rejects, so it fails if the timer procedure
    // never runs.
    bool ownerEnabled = true;
    bool form2Set = false;
    std::wstring label;
    // This and `close` are in the client coordinates of the explanation window, so that they can
    // be compared with `client` and with each other.
    RECT labelInClient{};
    RECT client{};
    RECT close{};
};
// Global because a timer procedure is given no pointer of the caller's through which to hand back
// its findings.
ModalProbe probe;

void CALLBACK CloseExplanation(HWND, UINT, UINT_PTR timer, DWORD) {
    // Timers repeat until killed; this one is to act once for each opening.
    KillTimer(nullptr, timer);
    probe.ownerEnabled = IsWindowEnabled(probe.owner) != FALSE;
    probe.form2Set = Form2 != nullptr;
    if (Form2 != nullptr) {
        const HWND label = Form2->Controls().Window("Label1");
        probe.label = WindowText(label);
        GetWindowRect(label, &probe.labelInClient);
        MapWindowPoints(nullptr, Form2->Handle(), reinterpret_cast<POINT*>(&probe.labelInClient), 2);
        GetClientRect(Form2->Handle(), &probe.client);
        GetWindowRect(Form2->Controls().Window("Panel2"), &probe.close);
        MapWindowPoints(nullptr, Form2->Handle(), reinterpret_cast<POINT*>(&probe.close), 2);
        // Sent last, since everything above must be read while the window is still showing. The
        // command closes it, which lets ShowModal return to the test.
        SendMessageW(Form2->Handle(), WM_COMMAND, MAKEWPARAM(CommandId(ui::Command::CloseExplanation), BN_CLICKED),
                     0);
    }
}

TEST_F(MainWindow, ExplanationWindowIsModalShowsItsTextAndGoes) {
    // The second opening shows that the first left nothing behind that would hinder another, such
    // as a disabled owner or a stale Form2.
    for (int opening = 0; opening < 2; ++opening) {
        // Cleared for each round, or the findings of the first opening could pass for those of the
        // second.
        probe = ModalProbe{form_->Handle(), true, false, {}};
        {
            TForm2 explanation(form_->Handle());
            EXPECT_EQ(WindowText(explanation.Handle()), ExplanationCaption);
            EXPECT_EQ(WindowText(explanation.Controls().Window("Label1")), L"");  // empty until activated
            // Has to be set before ShowModal, which does not return until the window is closed;
            // the timer fires from inside its message loop. With no window given, the system picks
            // the timer's id and passes it to the procedure.
            SetTimer(nullptr, 0, 200, CloseExplanation);
            explanation.ShowModal();
        }
        EXPECT_FALSE(probe.ownerEnabled);
        EXPECT_TRUE(probe.form2Set);
        EXPECT_EQ(probe.label, ExplanationLines);
        // Its text fits, drawn smaller where the face is wider: as far from
        // the right edge as from the left, above the button, in a window of
        // its own size.
        EXPECT_LE(probe.labelInClient.right, probe.client.right - probe.labelInClient.left);
        EXPECT_LE(probe.labelInClient.bottom, probe.close.top);
        // Rectangles left at zero would satisfy the comparisons above, so the label must also have
        // some height.
        EXPECT_GT(probe.labelInClient.bottom - probe.labelInClient.top, 0);
        // Checked outside the inner block, after the form has been destroyed.
        EXPECT_EQ(Form2, nullptr);  // does not dangle
        EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    }
}

TEST(Shortcuts, OnlyF1WithoutModifiers) {
    const AcceleratorTable table = CreateActionAccelerators(ui::MainFormDescription().actions);
    ASSERT_TRUE(table);
    // Room for more entries than the one expected, so that an extra shortcut shows up in the
    // count.
    ACCEL entries[4] = {};
    ASSERT_EQ(CopyAcceleratorTableW(table.get(), entries, 4), 1);
    // Only the flags for modifiers and for the key's kind are compared; any others in fVirt are
    // left out of the check.
    EXPECT_EQ(entries[0].fVirt & (FVIRTKEY | FSHIFT | FCONTROL | FALT), FVIRTKEY);
    EXPECT_EQ(entries[0].key, VK_F1);
    EXPECT_EQ(entries[0].cmd, CommandId(ui::Command::OpenHelp));
}

// Every command, and only a command, comes back from its WM_COMMAND id;
// the ids end below the menu's.
TEST(CommandIds, EveryCommandRoundTripsAndNothingElseIsOne) {
    // Starting at 1 and stopping before Count takes the commands to be numbered without gaps, with
    // None at 0; both ends are checked apart, after the loop.
    const int count = static_cast<int>(ui::Command::Count);
    for (int value = 1; value < count; ++value) {
        const auto command = static_cast<ui::Command>(value);
        EXPECT_EQ(CommandOfId(CommandId(command)), command) << value;
        EXPECT_LT(CommandId(command), ModeIdBase);
    }
    EXPECT_EQ(CommandOfId(CommandId(ui::Command::None)), std::nullopt);
    EXPECT_EQ(CommandOfId(CommandId(ui::Command::Count)), std::nullopt);
    EXPECT_EQ(CommandOfId(ModeId(ui::ConversionMode::DecimalToTernary)), std::nullopt);
}

TEST(HelpPage, IsTheShippedPageBesideTheExecutable) {
    // ExecutableFolder has to end with a backslash, since the rest of the path is simply appended.
    EXPECT_EQ(HelpPageTarget(), ExecutableFolder() + L"help\\index.html");
}

TEST(WideText, RoundTripsCyrillicAndBreaksLinesForControls) {
    EXPECT_EQ(Wide("ОШИБКА"), L"ОШИБКА");
    EXPECT_EQ(Utf8(L"НЕ МОГУ !"), "НЕ МОГУ !");
    // Two breaks in a row must each become "\r\n", so that the empty line between b and c is kept.
    EXPECT_EQ(WideLines("a\nb\n\nc"), L"a\r\nb\r\n\r\nc");
    EXPECT_EQ(Wide(""), L"");
}

}  // namespace
}  // namespace trisym::win32
