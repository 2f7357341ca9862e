// The Win32 windows driven from inside the process: the main window's
// layout, stacking, menu, routing of Enter and Tab, both conversions with
// their clipboard copy, and the explanation window's modal showing. The
// message boxes and the help page are the end-to-end test's part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_keys.h"
#include "command_ids.h"
#include "dpi.h"
#include "form_builder.h"
#include "form_window.h"
#include "help_command.h"
#include "input_limits.h"
#include "message_box.h"
#include "trisym1.h"
#include "trisym2.h"
#include "wide_text.h"

namespace trisym::win32 {
namespace {

// Written out here, so a changed byte shows.
const std::wstring IntegerPromptInitial = L"                   Введите целое число и нажмите Enter";
// PanelF must hold this text until a ternary conversion succeeds, so the tests compare against it
// to show that nothing was converted.
const std::wstring TernaryPrompt = L"    Введите троичное число (до запятой!) и нажмите Enter";
// Eleven lines, as the label holds them.
const std::wstring ExplanationLines =
    L"Данная запись означает троичное представление Стахова для целого числа.\r\n\r\n"
    L"А именно - сумму по n слагаемых k*pow(t,2n), где t=1.618... - Золотая Пропорция, "
    L"n=...-3,-2,-1,0,1,2,3..., k=-1,0,1 .\r\n\r\n"
    L"Например, 5 = 1*pow(t,4)-1*pow(t,2)+1*pow(t,0)-1*pow(t,(-2))+1*pow(t,(-4)) .\r\n\r\n"
    L"Или сокращенная запись: 5=1I1,I1 , т.е. I=-1 (для краткости записи) .\r\n\r\n"
    L"Обратите внимание, что левая и правая части представления целого числа (кроме разряда n=0) "
    L"ВСЕГДА зеркально симметричны .\r\n\r\n"
    L"Результат расчета (до запятой) копируется в буфер .";

// Window classes belong to the process, not to one window. The initialiser of the local static
// runs on the first call only, so further calls don't repeat the two registrations.
void RegisterClassesOnce() {
    static const bool registered = [] {
        FormWindow::RegisterFormClass(GetModuleHandleW(nullptr));
        RegisterControlClasses(GetModuleHandleW(nullptr));
        return true;
    }();
    (void)registered;
}

// Empties the message queue and returns at once when nothing is left. A GetMessageW loop would
// block here until the next message came.
void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Yields an empty string when the clipboard can't be opened, holds no Unicode text or can't be
// locked, so a comparison with the expected text fails instead of crashing.
std::wstring ClipboardText() {
    std::wstring text;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
                // The characters are copied while the memory is locked. The handle stays the
                // clipboard's property, so it is unlocked but not freed.
                text = chars;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    return text;
}

// True when `upper` lies in front of `lower` among the same parent's children.
bool InFrontOf(HWND upper, HWND lower) {
    // GW_HWNDNEXT steps downwards in the Z order, so meeting `lower` on the way proves that it
    // lies beneath `upper`. A window is not in front of itself, because the walk starts at its
    // successor.
    for (HWND window = GetWindow(upper, GW_HWNDNEXT); window != nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == lower) {
            return true;
        }
    }
    return false;
}

// SendMessageW returns only after the field has handled the character, so a caller can check the
// results on the next line without pumping messages.
void PressEnter(HWND field) {
    SendMessageW(field, WM_CHAR, L'\r', 0);
}

// Zero in the high word and in lParam is the form in which Windows reports a menu choice, so this
// takes the same path as a click on the menu item.
void ChooseMode(const TForm1& form, ui::ConversionMode mode) {
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(ModeId(mode), 0), 0);
}

// One window for the suite (showing and destroying one costs Wine seconds
// without a window manager); each test starts from the state at start-up.
class MainWindow : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. The classes are registered before the form is
    // constructed, and Pump lets the messages queued by the showing arrive before any check.
    static void SetUpTestSuite() {
        RegisterClassesOnce();
        form_ = std::make_unique<TForm1>();
        form_->Show(SW_SHOWNORMAL);
        Pump();
    }
    // Destroys the window as soon as the suite ends, rather than leaving it to the destruction of
    // static objects at exit.
    static void TearDownTestSuite() { form_.reset(); }

    // Undoes what the previous test left in the shared window: first the mode, then the captions
    // of the edits and prompt panels. It does not reset the clipboard, so a test that reads the
    // clipboard has to convert something first.
    void SetUp() override {
        ChooseMode(*form_, ui::ConversionMode::DecimalToTernary);
        for (const ui::ControlDescription& control : ui::MainFormDescription().controls) {
            if (control.kind == ui::ControlKind::Edit || control.kind == ui::ControlKind::PromptPanel) {
                form_->Controls().SetCaption(control.name, control.caption);
            }
        }
        Pump();
    }

    static HWND Control(std::string_view name) { return form_->Controls().Window(name); }

    static std::unique_ptr<TForm1> form_;
};
std::unique_ptr<TForm1> MainWindow::form_;

TEST_F(MainWindow, HasItsOuterSizeCaptionAndMenu) {
    const int dpi = WindowDpi(form_->Handle());
    RECT outer{};
    GetWindowRect(form_->Handle(), &outer);
    // GetWindowRect measures the whole window with its frame, title bar and menu. The expected
    // sizes are scaled by the window's own DPI, so the test doesn't depend on the display setting.
    EXPECT_EQ(outer.right - outer.left, Scale(792, dpi));
    EXPECT_EQ(outer.bottom - outer.top, Scale(185, dpi));
    EXPECT_EQ(WindowText(form_->Handle()), L"Trisym");
    EXPECT_NE(GetWindowLongW(form_->Handle(), GWL_STYLE) & WS_THICKFRAME, 0);

    HMENU menu = GetMenu(form_->Handle());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    wchar_t caption[64] = {};
    GetMenuStringW(menu, 0, caption, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(caption), L"Дес. => Троичн.");
    GetMenuStringW(menu, 1, caption, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(caption), L"Троичн. => Дес.");
    // A null submenu means that the entry is a command in the menu bar itself and opens no popup.
    EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
    EXPECT_EQ(GetSubMenu(menu, 1), nullptr);
}

TEST_F(MainWindow, StartsWithTheDecimalAreaInFrontAndTheFocusInENum) {
    EXPECT_TRUE(InFrontOf(Control("Panel5"), Control("Panel6")));
    EXPECT_TRUE(InFrontOf(Control("Panel4"), Control("Panel5")));
    EXPECT_TRUE(InFrontOf(Control("Panel2"), Control("Panel5")));
    EXPECT_EQ(GetFocus(), Control("ENum"));
    EXPECT_EQ(WindowText(Control("PTri")), IntegerPromptInitial);
    EXPECT_EQ(WindowText(Control("PanelF")), TernaryPrompt);
    // IsWindowVisible looks at the visible style of the window and its parents. Being covered by
    // another panel doesn't count, which is why the areas are compared by stacking order instead.
    EXPECT_FALSE(IsWindowVisible(Control("Edit1")));
    for (const char* field : {"ENum", "EF", "Edit1"}) {
        EXPECT_EQ(SendMessageW(Control(field), EM_GETLIMITTEXT, 0, 0), ui::FieldMaxLength) << field;
    }
}

TEST_F(MainWindow, MenuSwitchesTheAreaInFrontAndTheFocus) {
    ChooseMode(*form_, ui::ConversionMode::TernaryToDecimal);
    EXPECT_TRUE(InFrontOf(Control("Panel6"), Control("Panel5")));
    EXPECT_TRUE(InFrontOf(Control("Panel2"), Control("Panel6")));
    EXPECT_EQ(GetFocus(), Control("EF"));
    ChooseMode(*form_, ui::ConversionMode::DecimalToTernary);
    EXPECT_TRUE(InFrontOf(Control("Panel5"), Control("Panel6")));
    EXPECT_EQ(GetFocus(), Control("ENum"));
}

TEST_F(MainWindow, TabCyclesBothFieldsWhateverTheMode) {
    // The key goes straight to the field's window procedure and passes no message loop, so the
    // field itself has to move the focus.
    SendMessageW(Control("ENum"), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(GetFocus(), Control("EF"));  // behind, unseen
    SendMessageW(Control("EF"), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(GetFocus(), Control("ENum"));
}

TEST_F(MainWindow, EnterConvertsInItsOwnModeOnly) {
    SetWindowTextW(Control("ENum"), L"5");
    PressEnter(Control("ENum"));
    // 5 = t^4 - t^2 + 1 - t^-2 + t^-4, which gives 1I1 before the comma and I1 after it. Only the
    // part before the comma reaches the clipboard.
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");
    EXPECT_EQ(ClipboardText(), L"1I1");
    EXPECT_EQ(WindowText(Control("ENum")), L"5");
    EXPECT_EQ(GetFocus(), Control("ENum"));

    // Ctrl+Enter gives character 10: no conversion.
    SetWindowTextW(Control("ENum"), L"-5");
    // Had this converted -5, the line would now read I1I,1I, so the unchanged text proves that
    // character 10 was ignored.
    SendMessageW(Control("ENum"), WM_CHAR, 10, 0);
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");

    // The ternary field does nothing on Enter in decimal mode, and the other way round.
    SetWindowTextW(Control("EF"), L"1I1");
    PressEnter(Control("EF"));
    EXPECT_EQ(WindowText(Control("PanelF")), TernaryPrompt);
    ChooseMode(*form_, ui::ConversionMode::TernaryToDecimal);
    // ENum still holds -5, so a conversion in the wrong mode would show up as a changed line in
    // PTri.
    PressEnter(Control("ENum"));
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");

    // EF still holds the 1I1 written in decimal mode. The same text that was ignored then is
    // converted now, back to 5.
    PressEnter(Control("EF"));
    EXPECT_EQ(WindowText(Control("PanelF")), L"      5");
    EXPECT_EQ(ClipboardText(), L"5");
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");  // the other mode keeps its line
}

TEST_F(MainWindow, ButtonPanelsConvertWhateverTheMode) {
    SetWindowTextW(Control("ENum"), L"-5");
    ChooseMode(*form_, ui::ConversionMode::TernaryToDecimal);
    // Builds the notification that a clicked button sends to its parent: control ID and BN_CLICKED
    // in wParam, the control's handle in lParam. The mode is ternary here, yet the decimal
    // conversion must run.
    SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Control("Panel3")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control("Panel3")));
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   I1I,1I");
    EXPECT_EQ(ClipboardText(), L"I1I");
}

TEST_F(MainWindow, AnEmptyIntegerFieldRestoresThePrompt) {
    PressEnter(Control("ENum"));
    // PTri begins the test with the start-up prompt, which has more leading spaces. Finding this
    // shorter indent shows that Enter wrote the text anew.
    EXPECT_EQ(WindowText(Control("PTri")), L"          Введите целое число и нажмите Enter");
    EXPECT_EQ(GetFocus(), Control("ENum"));
}

// Closes the explanation window from inside its modal showing, noting what
// the owner looked like meanwhile.
struct ModalProbe {
    HWND owner = nullptr;
    // This default and the next are the opposite of what the test expects, so a callback that
    // never ran can't pass as success.
    bool ownerEnabled = true;
    bool form2Set = false;
    std::wstring label;
};
// A timer procedure has no parameter for user data, so the probe is reached through this global.
ModalProbe probe;

// Called from the message loop that runs while the window is shown modally. The timer would go on
// firing, so it is stopped first, by the ID that the system chose and passes in here.
void CALLBACK CloseExplanation(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    probe.ownerEnabled = IsWindowEnabled(probe.owner) != FALSE;
    probe.form2Set = Form2 != nullptr;
    if (Form2 != nullptr) {
        probe.label = WindowText(Form2->Controls().Window("Label1"));
        // Sends the window its own close command, which ends the modal loop and lets ShowModal
        // return to the test.
        SendMessageW(Form2->Handle(), WM_COMMAND, MAKEWPARAM(CommandId(ui::Command::CloseWindow), BN_CLICKED),
                     0);
    }
}

TEST_F(MainWindow, ExplanationWindowIsModalShowsItsTextAndGoes) {
    // The second round shows that closing the window once leaves nothing behind that would hinder
    // another opening.
    for (int opening = 0; opening < 2; ++opening) {
        probe = ModalProbe{form_->Handle(), true, false, {}};
        {
            // The inner block destroys the window before the checks below, which therefore see the
            // state after its end.
            TForm2 explanation(form_->Handle());
            EXPECT_EQ(WindowText(explanation.Handle()), L"Пояснение");
            EXPECT_EQ(WindowText(explanation.Controls().Window("Label1")), L"");  // empty until activated
            // The timer has to be set before ShowModal, since that call doesn't return until the
            // window is closed.
            SetTimer(nullptr, 0, 200, CloseExplanation);
            explanation.ShowModal();
        }
        EXPECT_FALSE(probe.ownerEnabled);
        EXPECT_TRUE(probe.form2Set);
        EXPECT_EQ(probe.label, ExplanationLines);
        EXPECT_EQ(Form2, nullptr);  // does not dangle
        EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    }
}

// Message boxes, caught as they are activated and closed with OK: what
// they showed, and what the rest of the program looked like meanwhile.
struct SeenBox {
    std::wstring caption;
    std::wstring text;
    bool icon = false;
    bool cancelButton = false;
    bool ownerEnabled = true;
};
std::vector<SeenBox> seenBoxes;
HWND boxOwner = nullptr;

// A CBT hook gets HCBT_ACTIVATE with the handle of the window about to become active. It has no
// user data either, so findings go to `seenBoxes` and the owner is read from `boxOwner`.
LRESULT CALLBACK CatchBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        // #32770 is the system's class for dialogs, message boxes included. Other windows being
        // activated, such as the form itself, are passed over.
        if (std::wstring(className) == L"#32770") {
            SeenBox seen;
            seen.caption = WindowText(box);
            // 0xFFFF is the control ID of the static that holds a message box's text.
            if (HWND text = GetDlgItem(box, 0xFFFF)) {
                seen.text = WindowText(text);
            }
            // The icon's static (20 on Windows, 1088 in Wine) holds an icon only
            // when the box has one.
            for (const int id : {20, 1088}) {
                if (HWND icon = GetDlgItem(box, id)) {
                    seen.icon = seen.icon || SendMessageW(icon, STM_GETICON, 0, 0) != 0;
                }
            }
            seen.cancelButton = GetDlgItem(box, IDCANCEL) != nullptr;
            seen.ownerEnabled = IsWindowEnabled(boxOwner) != FALSE;
            seenBoxes.push_back(seen);
            // Posted, not sent: the box is still being activated while the hook runs, so the
            // command waits until the box's own message loop picks it up.
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }
    // A non-zero result from the hook would prevent the activation, so the next hook's answer is
    // passed on.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Keeps the hook installed for the length of a scope. As a local object it also removes the hook
// when a failed ASSERT leaves the test early.
class BoxCatcher {
  public:
    explicit BoxCatcher(HWND owner)
        : hook_(SetWindowsHookExW(WH_CBT, CatchBox, nullptr, GetCurrentThreadId())) {
        // Drops the boxes of earlier tests, so that counts and indexes in `seenBoxes` refer to
        // this catcher alone.
        seenBoxes.clear();
        boxOwner = owner;
    }
    ~BoxCatcher() { UnhookWindowsHookEx(hook_); }
    // A copy would remove the same hook a second time.
    BoxCatcher(const BoxCatcher&) = delete;
    BoxCatcher& operator=(const BoxCatcher&) = delete;

  private:
    HHOOK hook_;
};

// The prompt as rewritten at run time, indented less than the start-up text in
// IntegerPromptInitial.
const std::wstring IntegerPrompt = L"          Введите целое число и нажмите Enter";

TEST_F(MainWindow, ParseErrorShowsItsBoxThenClearsTheField) {
    const BoxCatcher catcher(form_->Handle());
    SetWindowTextW(Control("ENum"), L"12x");
    PressEnter(Control("ENum"));
    // PressEnter returns only after the box has been closed, so the list is complete here. ASSERT
    // guards the indexing below, which would be out of bounds on an empty list.
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].caption, L"ОШИБКА");
    EXPECT_EQ(seenBoxes[0].text,
              L"Вы ввели не натуральное число\nили введенное число превышает 1 миллиард !");
    EXPECT_FALSE(seenBoxes[0].icon);
    EXPECT_FALSE(seenBoxes[0].cancelButton);
    EXPECT_FALSE(seenBoxes[0].ownerEnabled);  // modal for the whole program
    EXPECT_EQ(WindowText(Control("ENum")), L"");
    EXPECT_EQ(WindowText(Control("PTri")), IntegerPrompt);
    EXPECT_EQ(GetFocus(), Control("ENum"));
}

TEST_F(MainWindow, LimitKeepsTheFieldAndTheClipboard) {
    // This conversion puts 1I1 on the clipboard, giving the last check a known value that the
    // failing one must leave alone.
    SetWindowTextW(Control("ENum"), L"5");
    PressEnter(Control("ENum"));
    const BoxCatcher catcher(form_->Handle());
    // One above 1 000 000 000. The text is a proper number, so it meets the limit's box and not
    // the parse error's, and it stays in the field.
    SetWindowTextW(Control("ENum"), L"1000000001");
    PressEnter(Control("ENum"));
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].caption, L"НЕ МОГУ !");
    EXPECT_EQ(seenBoxes[0].text, L"Введенное число превышает 1 миллиард...");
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
    EXPECT_EQ(seenBoxes[0].text, L"Введены недопустимые символы!");
    EXPECT_EQ(seenBoxes[1].caption, L"НЕ МОГУ !");
    EXPECT_EQ(seenBoxes[1].text, L"Результат - слишком большое число...");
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
    // The counterpart to the tests that expect no icon: it shows that CatchBox does detect one
    // when it is there.
    EXPECT_TRUE(seenBoxes[0].icon);
    EXPECT_FALSE(seenBoxes[0].cancelButton);
}

TEST(Shortcuts, OnlyF1WithoutModifiers) {
    const AcceleratorTable table = CreateActionAccelerators(ui::MainFormDescription().actions);
    ASSERT_TRUE(table);
    // Room for more than the one expected entry, so a surplus shortcut shows up as a larger count
    // instead of being cut off.
    ACCEL entries[4] = {};
    ASSERT_EQ(CopyAcceleratorTableW(table.get(), entries, 4), 1);
    // FVIRTKEY alone means that the key is a virtual-key code and that Shift, Ctrl and Alt are not
    // part of the shortcut. The mask leaves other flags out of the comparison.
    EXPECT_EQ(entries[0].fVirt & (FVIRTKEY | FSHIFT | FCONTROL | FALT), FVIRTKEY);
    EXPECT_EQ(entries[0].key, VK_F1);
    EXPECT_EQ(entries[0].cmd, CommandId(ui::Command::ActHelp));
}

TEST(HelpPage, IsTheShippedPageBesideTheExecutable) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L'\\') + 1);
    EXPECT_EQ(HelpPageTarget(), folder + L"help\\index.html");
}

TEST(WideText, RoundTripsCyrillicAndBreaksLinesForControls) {
    EXPECT_EQ(Wide("ОШИБКА"), L"ОШИБКА");
    EXPECT_EQ(Utf8(L"НЕ МОГУ !"), "НЕ МОГУ !");
    // Each \\n becomes \\r\\n, so the empty line between b and c ends up as two pairs in a row.
    EXPECT_EQ(WideLines("a\nb\n\nc"), L"a\r\nb\r\n\r\nc");
    EXPECT_EQ(Wide(""), L"");
}

}  // namespace
}  // namespace trisym::win32
