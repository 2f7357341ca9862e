// The windows as a screen reader finds them, asked the way one asks
// (AccessibleObjectFromWindow, IAccessibleEx, WinEvent hooks) from inside
// the process: every control's role and name, the button panels' default
// action pressing them, the result lines' live setting and the events a
// new result raises.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/win32/box_catcher.h"
#include "tests/ui/win32/window_test_support.h"
#include "ui/win32/com_apartment.h"
#include "ui/win32/command_ids.h"
#include "ui/win32/explanation_form.h"
#include "ui/win32/scoped_handles.h"
#include "ui/win32/system_library.h"
#include "ui/win32/window_text.h"

// After windows.h, which they need.
#include <oleacc.h>
#include <servprov.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

using namespace trisym::test_support;  // NOLINT: the expected texts and the window fixture

namespace trisym::win32 {
namespace {

const std::wstring Calculate = Wide(utf8::Calculate);
const std::wstring WhatItMeans = Wide(utf8::WhatItMeans);
const std::wstring HelpCaption = Wide(utf8::HelpButton);
const std::wstring CloseCaption = Wide(utf8::Close);
// The fields' names: their prompts without the spaces that place them.
const std::wstring IntegerFieldName = L"Введите целое число и нажмите Enter";
const std::wstring TernaryFieldName = L"Введите троичное число (до запятой!) и нажмите Enter";

constexpr long PoliteLiveSetting = 1;
// UI Automation's control types (UIAutomationClient.h of the Windows SDK).
constexpr int ButtonControlType = 50000;
constexpr int EditControlType = 50004;
constexpr int TextControlType = 50020;

// The client area's accessible object of a window, as a client gets it.
ComReference<IAccessible> AccessibleOf(HWND window) {
    static const ComApartment apartment;  // the test's, like any client's
    void* object = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), &object), S_OK);
    return ComReference<IAccessible>(static_cast<IAccessible*>(object));
}

VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A string the object handed out, freed.
std::wstring Taken(BSTR text) {
    std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

LONG Role(IAccessible& object) {
    VARIANT role{};
    EXPECT_EQ(object.get_accRole(Self(), &role), S_OK);
    return role.vt == VT_I4 ? role.lVal : -1;
}

LONG State(IAccessible& object) {
    VARIANT state{};
    EXPECT_EQ(object.get_accState(Self(), &state), S_OK);
    return state.vt == VT_I4 ? state.lVal : -1;
}

std::wstring Name(IAccessible& object) {
    BSTR name = nullptr;
    EXPECT_TRUE(SUCCEEDED(object.get_accName(Self(), &name)));
    return Taken(name);
}

std::wstring DefaultAction(IAccessible& object) {
    BSTR action = nullptr;
    object.get_accDefaultAction(Self(), &action);
    return Taken(action);
}

// UI Automation's LiveSetting of the object, the way UI Automation reads it
// from an MSAA server (IServiceProvider, IAccessibleEx, its provider);
// nothing when it tells none.
std::optional<long> LiveSetting(IAccessible& object) {
    void* service = nullptr;
    if (FAILED(object.QueryInterface(__uuidof(IServiceProvider), &service))) {
        return std::nullopt;
    }
    const ComReference<IServiceProvider> provider(static_cast<IServiceProvider*>(service));
    void* extended = nullptr;
    if (FAILED(provider->QueryService(__uuidof(IAccessibleEx), __uuidof(IAccessibleEx), &extended))) {
        return std::nullopt;
    }
    const ComReference<IAccessibleEx> accessibleEx(static_cast<IAccessibleEx*>(extended));
    void* simple = nullptr;
    if (FAILED(accessibleEx->QueryInterface(__uuidof(IRawElementProviderSimple), &simple))) {
        return std::nullopt;
    }
    const ComReference<IRawElementProviderSimple> element(static_cast<IRawElementProviderSimple*>(simple));
    VARIANT value{};
    EXPECT_EQ(element->GetPropertyValue(UIA_LiveSettingPropertyId, &value), S_OK);
    return value.vt == VT_I4 ? std::optional<long>(value.lVal) : std::nullopt;
}

// --- Roles and names ---------------------------------------------------------

struct Exposed {
    const char* control;
    LONG role;
    std::wstring name;
    bool liveRegion;
};

TEST_F(MainWindow, EveryControlHasItsRoleAndName) {
    const Exposed controls[] = {
        {"Panel6", ROLE_SYSTEM_GROUPING, L"", false},
        {"EF", ROLE_SYSTEM_TEXT, TernaryFieldName, false},
        {"Panel7", ROLE_SYSTEM_PUSHBUTTON, Calculate, false},
        {"PanelF", ROLE_SYSTEM_STATICTEXT, TernaryPrompt, true},
        {"Panel5", ROLE_SYSTEM_GROUPING, L"", false},
        {"PTri", ROLE_SYSTEM_STATICTEXT, IntegerPromptInitial, true},
        {"Panel3", ROLE_SYSTEM_PUSHBUTTON, Calculate, false},
        {"Panel1", ROLE_SYSTEM_PUSHBUTTON, WhatItMeans, false},
        {"ENum", ROLE_SYSTEM_TEXT, IntegerFieldName, false},
        {"Panel4", ROLE_SYSTEM_PUSHBUTTON, HelpCaption, false},
        {"Panel2", ROLE_SYSTEM_PUSHBUTTON, CloseCaption, false},
    };
    for (const Exposed& expected : controls) {
        const ComReference<IAccessible> object = AccessibleOf(Control(expected.control));
        ASSERT_TRUE(object) << expected.control;
        EXPECT_EQ(Role(*object), expected.role) << expected.control;
        EXPECT_EQ(Name(*object), expected.name) << expected.control;
        const LONG state = State(*object);
        const bool field = expected.role == ROLE_SYSTEM_TEXT;
        // Only the fields take the focus: the buttons are no tab stops.
        EXPECT_EQ((state & STATE_SYSTEM_FOCUSABLE) != 0, field) << expected.control;
        EXPECT_EQ((state & STATE_SYSTEM_FOCUSED) != 0, expected.control == std::string_view("ENum"))
            << expected.control;
        EXPECT_EQ((state & STATE_SYSTEM_READONLY) != 0, expected.role == ROLE_SYSTEM_STATICTEXT)
            << expected.control;
        EXPECT_EQ(state & STATE_SYSTEM_UNAVAILABLE, 0) << expected.control;
        EXPECT_EQ(DefaultAction(*object), expected.role == ROLE_SYSTEM_PUSHBUTTON ? L"Нажать" : L"")
            << expected.control;
        EXPECT_EQ(LiveSetting(*object),
                  expected.liveRegion ? std::optional<long>(PoliteLiveSetting) : std::nullopt)
            << expected.control;
    }
    // The clipboard's carrier is no control to the user.
    const ComReference<IAccessible> carrier = AccessibleOf(Control("Edit1"));
    ASSERT_TRUE(carrier);
    EXPECT_NE(State(*carrier) & STATE_SYSTEM_INVISIBLE, 0);
}

// The area behind the other is there but not seen: its controls are off
// screen, whichever the mode; the buttons in front of both never are.
TEST_F(MainWindow, TheControlsOfTheAreaBehindAreOffScreen) {
    const char* const decimalArea[] = {"Panel5", "PTri", "Panel3", "Panel1", "ENum"};
    const char* const ternaryArea[] = {"Panel6", "EF", "Panel7", "PanelF"};
    const auto offScreen = [](const char* control) {
        return (State(*AccessibleOf(Control(control))) & STATE_SYSTEM_OFFSCREEN) != 0;
    };
    for (const ui::ConversionMode mode :
         {ui::ConversionMode::TernaryToDecimal, ui::ConversionMode::DecimalToTernary}) {
        ChooseMode(*form_, mode);
        const bool decimalInFront = mode == ui::ConversionMode::DecimalToTernary;
        for (const char* control : decimalArea) {
            EXPECT_EQ(offScreen(control), !decimalInFront) << control;
        }
        for (const char* control : ternaryArea) {
            EXPECT_EQ(offScreen(control), decimalInFront) << control;
        }
        EXPECT_FALSE(offScreen("Panel4"));
        EXPECT_FALSE(offScreen("Panel2"));
    }
}

// UI Automation's own view of them, through the system's bridge from MSAA
// (UiaProviderFromIAccessible, loaded as a client of the system loads it):
// buttons, text and edits, and only the fields take the keyboard's focus.
TEST_F(MainWindow, UiAutomationSeesButtonsTextAndEdits) {
    const SystemLibrary automation(L"uiautomationcore.dll");
    using FromAccessible = HRESULT(WINAPI*)(IAccessible*, long, DWORD, IRawElementProviderSimple**);
    const auto fromAccessible = automation.Find<FromAccessible>("UiaProviderFromIAccessible");
    ASSERT_NE(fromAccessible, nullptr);
    const std::pair<const char*, int> controls[] = {
        {"Panel3", ButtonControlType}, {"Panel1", ButtonControlType}, {"Panel2", ButtonControlType},
        {"Panel7", ButtonControlType}, {"PTri", TextControlType},     {"PanelF", TextControlType},
        {"ENum", EditControlType},     {"EF", EditControlType},
    };
    for (const auto& [control, controlType] : controls) {
        const ComReference<IAccessible> object = AccessibleOf(Control(control));
        IRawElementProviderSimple* bridged = nullptr;
        ASSERT_EQ(fromAccessible(object.get(), CHILDID_SELF, 0, &bridged), S_OK) << control;
        const ComReference<IRawElementProviderSimple> element(bridged);
        VARIANT type{};
        EXPECT_EQ(element->GetPropertyValue(UIA_ControlTypePropertyId, &type), S_OK) << control;
        EXPECT_EQ(type.vt == VT_I4 ? type.lVal : 0, controlType) << control;
        VARIANT focusable{};
        EXPECT_EQ(element->GetPropertyValue(UIA_IsKeyboardFocusablePropertyId, &focusable), S_OK) << control;
        EXPECT_EQ(focusable.vt == VT_BOOL && focusable.boolVal != VARIANT_FALSE, controlType == EditControlType)
            << control;
    }
}

// --- Events --------------------------------------------------------------------

// The name and live-region changes of client areas seen by a WinEvent hook
// in this thread, as they are raised, with how many message boxes had come
// and gone by then.
struct SeenEvent {
    DWORD event;
    HWND window;
    std::size_t boxesClosed;
};
std::vector<SeenEvent> seenEvents;

void CALLBACK NoteEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if ((event == EVENT_OBJECT_NAMECHANGE || event == EVENT_OBJECT_LIVEREGIONCHANGED) && object == OBJID_CLIENT &&
        child == CHILDID_SELF) {
        seenEvents.push_back({event, window, lastBox == nullptr ? seenBoxes.size() : seenBoxes.size() - 1});
    }
}

class WinEventRecorder {
public:
    WinEventRecorder()
        : hook_(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, GetModuleHandleW(nullptr),
                                NoteEvent, GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_INCONTEXT)) {
        seenEvents.clear();
        EXPECT_NE(hook_, nullptr);
    }
    ~WinEventRecorder() { UnhookWinEvent(hook_); }
    WinEventRecorder(const WinEventRecorder&) = delete;
    WinEventRecorder& operator=(const WinEventRecorder&) = delete;

    static std::size_t Count(DWORD event, HWND window) {
        std::size_t count = 0;
        for (const SeenEvent& seen : seenEvents) {
            count += seen.event == event && seen.window == window ? 1 : 0;
        }
        return count;
    }

private:
    HWINEVENTHOOK hook_;
};

TEST_F(MainWindow, EachResultAndRestoredPromptIsALiveRegionChange) {
    const HWND ternaryLine = Control("PTri");
    const HWND decimalLine = Control("PanelF");
    const WinEventRecorder events;
    SetWindowTextW(Control("ENum"), L"5");
    PressEnter(Control("ENum"));
    EXPECT_EQ(Name(*AccessibleOf(ternaryLine)), L"  =   1I1,I1");
    EXPECT_EQ(WinEventRecorder::Count(EVENT_OBJECT_LIVEREGIONCHANGED, ternaryLine), 1u);
    EXPECT_EQ(WinEventRecorder::Count(EVENT_OBJECT_NAMECHANGE, ternaryLine), 1u);
    // The same result again is spoken again.
    PressEnter(Control("ENum"));
    EXPECT_EQ(WinEventRecorder::Count(EVENT_OBJECT_LIVEREGIONCHANGED, ternaryLine), 2u);
    EXPECT_EQ(WinEventRecorder::Count(EVENT_OBJECT_LIVEREGIONCHANGED, decimalLine), 0u);

    // The restored prompt comes after its message box has closed.
    ChooseMode(*form_, ui::ConversionMode::TernaryToDecimal);
    seenEvents.clear();
    {
        const BoxCatcher boxes(form_->Handle());
        SetWindowTextW(Control("EF"), L"12");
        PressEnter(Control("EF"));
        ASSERT_EQ(seenBoxes.size(), 1u);
        EXPECT_EQ(seenBoxes[0].text, InvalidText);
    }
    ASSERT_EQ(WinEventRecorder::Count(EVENT_OBJECT_LIVEREGIONCHANGED, decimalLine), 1u);
    for (const SeenEvent& seen : seenEvents) {
        EXPECT_EQ(seen.boxesClosed, 1u);
    }
    EXPECT_EQ(Name(*AccessibleOf(decimalLine)), TernaryPrompt);
    EXPECT_EQ(WinEventRecorder::Count(EVENT_OBJECT_LIVEREGIONCHANGED, ternaryLine), 0u);

    SetWindowTextW(Control("EF"), L"1I1");
    PressEnter(Control("EF"));
    EXPECT_EQ(WinEventRecorder::Count(EVENT_OBJECT_LIVEREGIONCHANGED, decimalLine), 2u);
    EXPECT_EQ(Name(*AccessibleOf(decimalLine)), L"      5");
}

std::wstring Description(IAccessible& object) {
    BSTR description = nullptr;
    EXPECT_TRUE(SUCCEEDED(object.get_accDescription(Self(), &description)));
    return Taken(description);
}

// "Where am I" in a field tells its mode's last result: the field's
// description, empty while its line shows a prompt.
TEST_F(MainWindow, AFieldIsDescribedByItsModesLastResult) {
    const auto descriptions = [&] {
        return std::pair{Description(*AccessibleOf(Control("ENum"))), Description(*AccessibleOf(Control("EF")))};
    };
    EXPECT_EQ(descriptions(), std::pair(std::wstring(), std::wstring()));

    SetWindowTextW(Control("ENum"), L"5");
    PressEnter(Control("ENum"));
    EXPECT_EQ(descriptions(), std::pair(std::wstring(L"=   1I1,I1"), std::wstring()));

    ChooseMode(*form_, ui::ConversionMode::TernaryToDecimal);
    SetWindowTextW(Control("EF"), L"1I1");
    PressEnter(Control("EF"));
    EXPECT_EQ(descriptions(), std::pair(std::wstring(L"=   1I1,I1"), std::wstring(L"5")));
    {
        const BoxCatcher boxes(form_->Handle());
        SetWindowTextW(Control("EF"), L"12");
        PressEnter(Control("EF"));
        ASSERT_EQ(seenBoxes.size(), 1u);
    }
    EXPECT_EQ(descriptions(), std::pair(std::wstring(L"=   1I1,I1"), std::wstring()));
    // Other controls keep the system's description.
    EXPECT_EQ(Description(*AccessibleOf(Control("PTri"))), L"");
}

// --- Default actions -----------------------------------------------------------

TEST_F(MainWindow, PressingACalculateButtonConvertsAsAClickDoes) {
    SetWindowTextW(Control("ENum"), L"-5");
    ASSERT_EQ(AccessibleOf(Control("Panel3"))->accDoDefaultAction(Self()), S_OK);
    // Posted: the command runs once the client's call has returned.
    EXPECT_EQ(WindowText(Control("PTri")), IntegerPromptInitial);
    Pump();
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   I1I,1I");
    EXPECT_EQ(ClipboardText(), L"I1I");

    SetWindowTextW(Control("EF"), L"1I1");
    ASSERT_EQ(AccessibleOf(Control("Panel7"))->accDoDefaultAction(Self()), S_OK);
    Pump();
    EXPECT_EQ(WindowText(Control("PanelF")), L"      5");
    EXPECT_EQ(ClipboardText(), L"5");
    EXPECT_EQ(GetFocus(), Control("ENum"));  // a press moves no focus
}

// Help would open a browser: its press is seen as the message a click
// sends, taken off the queue before it runs.
TEST_F(MainWindow, PressingHelpSendsWhatAClickSends) {
    Pump();
    ASSERT_EQ(AccessibleOf(Control("Panel4"))->accDoDefaultAction(Self()), S_OK);
    MSG message{};
    ASSERT_TRUE(PeekMessageW(&message, form_->Handle(), WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(message.wParam, MAKEWPARAM(CommandId(ui::Command::OpenHelp), BN_CLICKED));
    EXPECT_EQ(message.lParam, reinterpret_cast<LPARAM>(Control("Panel4")));
}

// What the explanation window showed a screen reader while it was open,
// read from inside its modal showing, which its own button's press ends.
struct ExplanationProbe {
    HWND calculate = nullptr;  // the main window's, under the modal window
    bool opened = false;
    LONG closeRole = 0;
    std::wstring closeName;
    HWND label = nullptr;
    LONG labelRole = 0;
    std::wstring labelName;
    LONG calculateState = 0;
    HRESULT calculatePress = S_OK;
    HRESULT closePress = E_FAIL;
    bool openAfterPress = false;
};
ExplanationProbe explanationProbe;

void CALLBACK PressInsideExplanation(HWND, UINT, UINT_PTR timer, DWORD) {
    ExplanationProbe& probe = explanationProbe;
    if (Form2 == nullptr) {
        return;
    }
    if (probe.opened) {
        // Still open after its press has had its turn: closed as a click
        // closes it, so that the test goes on.
        KillTimer(nullptr, timer);
        probe.openAfterPress = true;
        SendMessageW(Form2->Handle(), WM_COMMAND, MAKEWPARAM(CommandId(ui::Command::CloseExplanation), BN_CLICKED),
                     0);
        return;
    }
    probe.opened = true;
    probe.label = Form2->Controls().Window("Label1");
    const ComReference<IAccessible> label = AccessibleOf(probe.label);
    probe.labelRole = Role(*label);
    probe.labelName = Name(*label);
    const ComReference<IAccessible> calculate = AccessibleOf(probe.calculate);
    probe.calculateState = State(*calculate);
    probe.calculatePress = calculate->accDoDefaultAction(Self());
    const ComReference<IAccessible> close = AccessibleOf(Form2->Controls().Window("Panel2"));
    probe.closeRole = Role(*close);
    probe.closeName = Name(*close);
    probe.closePress = close->accDoDefaultAction(Self());
}

TEST_F(MainWindow, PressingTheExplanationButtonOpensTheWindowAndItsCloseButtonClosesIt) {
    explanationProbe = ExplanationProbe{};
    explanationProbe.calculate = Control("Panel3");
    SetWindowTextW(Control("ENum"), L"5");
    const WinEventRecorder events;
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, PressInsideExplanation);
    ASSERT_EQ(AccessibleOf(Control("Panel1"))->accDoDefaultAction(Self()), S_OK);
    Pump();  // the press opens the modal window; the probe's press ends it
    KillTimer(nullptr, timer);
    const ExplanationProbe& probe = explanationProbe;
    EXPECT_TRUE(probe.opened);
    EXPECT_EQ(probe.labelRole, ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(probe.labelName, ExplanationLines);
    // Its text, set as it opens, is a new name; no live region but the result lines.
    EXPECT_EQ(WinEventRecorder::Count(EVENT_OBJECT_NAMECHANGE, probe.label), 1u);
    EXPECT_EQ(WinEventRecorder::Count(EVENT_OBJECT_LIVEREGIONCHANGED, probe.label), 0u);
    EXPECT_EQ(probe.closeRole, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(probe.closeName, CloseCaption);
    EXPECT_EQ(probe.closePress, S_OK);
    EXPECT_FALSE(probe.openAfterPress);
    EXPECT_EQ(Form2, nullptr);
    // Under the modal window the main window's buttons take no press.
    EXPECT_NE(probe.calculateState & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_NE(probe.calculatePress, S_OK);
    Pump();
    EXPECT_EQ(WindowText(Control("PTri")), IntegerPromptInitial);
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
}

// A window of its own, never shown: pressing its "Закрыть" ends it. Making
// it announces nothing.
TEST(MainWindowOfItsOwn, AnnouncesNothingAtStartAndEndsWhenCloseIsPressed) {
    RegisterClassesOnce();
    const WinEventRecorder events;
    const auto form = std::make_unique<TForm1>();
    EXPECT_TRUE(seenEvents.empty());
    const HWND window = form->Handle();
    ASSERT_EQ(AccessibleOf(form->Controls().Window("Panel2"))->accDoDefaultAction(Self()), S_OK);
    EXPECT_TRUE(IsWindow(window));
    Pump();
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace trisym::win32
