// The floor for trisym.exe's start-up: the least a Win32 program needs to
// show the same main window (792 x 185, a two-item menu bar, two EDITs,
// seven static panels in "MS Sans Serif" 11 px and "Tahoma" 16 px bold,
// Cyrillic character set), with nothing else: no manifest, no common
// controls, no COM, no shell. win32_startup.sh starts it and trisym.exe in
// turn and compares their start-up time and memory.
#include <windows.h>

#include <array>

namespace {

// Registers one window class, opens one top-level window and runs its message loop until that
// window is destroyed. The window procedure fills the form with its controls on WM_CREATE and
// colours the panels whenever they ask. Fonts and brushes belong to a single Look on wWinMain's
// stack, which the procedure reaches through a global pointer. That pointer must be set before
// CreateWindowExW, which sends WM_CREATE before it returns.
constexpr COLORREF FormColour = RGB(150, 154, 175);
constexpr COLORREF PromptColour = RGB(203, 205, 216);
constexpr COLORREF CaptionColour = RGB(0, 0, 128);

// The negated height asks GDI for a character height, not a cell height that includes internal
// leading. The caller owns the returned font.
HFONT MakeFont(const wchar_t* face, int pixelHeight, int weight, bool underline) {
    return CreateFontW(-pixelHeight, 0, 0, 0, weight, FALSE, underline ? TRUE : FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face);
}

struct Panel {
    const wchar_t* caption;
    int left, top, width, height;
    bool prompt;  // a result line in "Tahoma" bold; otherwise a bevelled button
};

// Order matters: a panel's index plus 100 is its control id, so the third entry gets 102, and
// FormProc maps the id back.
constexpr std::array<Panel, 7> Panels{{
    {L"                   Введите целое число и нажмите Enter", 184, 29, 537, 25, true},
    {L"Рассчитать", 184, 72, 113, 25, false},
    {L"Что означает эта запись", 320, 72, 169, 25, false},
    {L"    Введите троичное число (до запятой!) и нажмите Enter", 216, 29, 505, 25, true},
    {L"Рассчитать", 216, 72, 113, 25, false},
    {L"Help = F1", 512, 72, 89, 25, false},
    {L"Закрыть", 624, 72, 97, 25, false},
}};

// Owns five GDI objects, so copying is disabled: a second destructor would delete the same handles
// again. The controls only borrow them.
struct Look {
    HFONT buttonFont = MakeFont(L"MS Sans Serif", 11, FW_NORMAL, true);
    HFONT promptFont = MakeFont(L"Tahoma", 16, FW_BOLD, false);
    HFONT editFont = MakeFont(L"MS Sans Serif", 11, FW_NORMAL, false);
    HBRUSH formBrush = CreateSolidBrush(FormColour);
    HBRUSH promptBrush = CreateSolidBrush(PromptColour);
    Look() = default;
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    ~Look() {
        for (HGDIOBJ object :
             {static_cast<HGDIOBJ>(buttonFont), static_cast<HGDIOBJ>(promptFont), static_cast<HGDIOBJ>(editFont),
              static_cast<HGDIOBJ>(formBrush), static_cast<HGDIOBJ>(promptBrush)}) {
            DeleteObject(object);
        }
    }
};

Look* look = nullptr;

void CreateControls(HWND form) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE));
    // Each pair is left and width: the first field spans x from 32 to 153.
    for (const auto& [left, width] : {std::array{32, 121}, std::array{48, 153}}) {
        HWND edit =
            CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                            left, 32, width, 21, form, nullptr, instance, nullptr);
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(look->editFont), FALSE);
    }
    for (std::size_t index = 0; index < Panels.size(); ++index) {
        const Panel& panel = Panels[index];
        const DWORD style =
            WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_CENTERIMAGE | (panel.prompt ? SS_LEFT : SS_CENTER);
        // For a child window the menu argument carries the control id.
        HWND window =
            CreateWindowExW(panel.prompt ? 0 : WS_EX_DLGMODALFRAME, L"STATIC", panel.caption, style, panel.left,
                            panel.top, panel.width, panel.height, form,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(100 + index)), instance, nullptr);
        SendMessageW(window, WM_SETFONT,
                     reinterpret_cast<WPARAM>(panel.prompt ? look->promptFont : look->buttonFont), FALSE);
    }
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateControls(window);
            return 0;
        case WM_CTLCOLORSTATIC: {
            const auto dc = reinterpret_cast<HDC>(wParam);
            const auto id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
            // The edits are created without an id, so the lower bound keeps anything below 100
            // from indexing the table. There is no upper check: ids must stay within 100 to 106.
            const bool prompt = id >= 100 && Panels[static_cast<std::size_t>(id - 100)].prompt;
            SetTextColor(dc, CaptionColour);
            // The colour behind the text must match the returned brush, or the caption would stand
            // in a differently coloured box.
            SetBkColor(dc, prompt ? PromptColour : FormColour);
            return reinterpret_cast<LRESULT>(prompt ? look->promptBrush : look->formBrush);
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    Look shared;
    look = &shared;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = FormProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = shared.formBrush;
    windowClass.lpszClassName = L"Win32Floor";
    RegisterClassW(&windowClass);

    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, L"Дес. => Троичн.");
    AppendMenuW(menu, MF_STRING, 2, L"Троичн. => Дес.");

    constexpr int width = 792;
    constexpr int height = 185;
    // Centred by integer division: on a 1920 x 1080 screen the corner lands at 564, 447. The size
    // includes frame and menu bar.
    HWND form = CreateWindowExW(
        0, windowClass.lpszClassName, L"Trisym", WS_OVERLAPPEDWINDOW, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, menu, instance, nullptr);
    ShowWindow(form, showCommand);
    UpdateWindow(form);

    MSG message;
    // Comparing with 0 ends the loop on WM_QUIT and also on the -1 that reports an error.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab between the edits; a message it has processed must not be dispatched again.
        if (!IsDialogMessageW(form, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
