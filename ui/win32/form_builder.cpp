// One loop over the description; the kind of each control decides its
// window class, styles and look.
#include "ui/win32/form_builder.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"
#include "ui/shared/input_limits.h"
#include "ui/shared/text_fit.h"
#include "ui/win32/accessible_exposure.h"
#include "ui/win32/button_panel.h"
#include "ui/win32/command_ids.h"
#include "ui/win32/dpi.h"
#include "ui/win32/fonts.h"
#include "ui/win32/prompt_panel.h"
#include "ui/win32/window_handles.h"
#include "ui/win32/window_text.h"

namespace trisym::win32 {

using ui::ControlKind;

namespace {

struct WindowKind {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
};

// No style includes WS_VISIBLE: Create shows a control only after its font, place and stacking
// order are set. An edit described as hidden gets no WS_TABSTOP either.
WindowKind KindOf(const ui::ControlDescription& control) {
    constexpr DWORD child = WS_CHILD | WS_CLIPSIBLINGS;
    switch (control.kind) {
        case ControlKind::Area:
            return {PromptPanelClass, child | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case ControlKind::PromptPanel:
            return {PromptPanelClass, child, 0};
        case ControlKind::ButtonPanel:
            return {ButtonPanelClass, child, 0};
        case ControlKind::Edit:
            return {L"EDIT", child | ES_AUTOHSCROLL | (control.visible ? WS_TABSTOP : 0), WS_EX_CLIENTEDGE};
        case ControlKind::Label:
            return {L"STATIC", child | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    }
    throw std::logic_error("unknown control kind");
}

// A button's identifier is that of its command, so the form can turn WM_COMMAND back into the
// command with CommandOfId. Other controls are numbered by creation order: the third control of
// the form gets ControlIdBase + 2.
WORD ControlId(const ui::ControlDescription& control, std::size_t index) {
    if (control.kind == ControlKind::ButtonPanel) {
        return CommandId(control.click);
    }
    return static_cast<WORD>(ControlIdBase + index);
}

bool IsPanel(ControlKind kind) {
    return kind == ControlKind::Area || kind == ControlKind::PromptPanel || kind == ControlKind::ButtonPanel;
}

}  // namespace

// Keeps a reference to the description and pointers to its controls, so the description must
// outlive this object. Accessibility is set up in a second pass, when every control window exists.
FormControls::FormControls(HWND form, const ui::FormDescription& description, int dpi)
    : form_(form), description_(description), dpi_(dpi) {
    controls_.reserve(description.controls.size());
    for (const ui::ControlDescription& control : description.controls) {
        Create(control);
    }
    for (const Built& built : controls_) {
        ExposeAccessibly(built.window, *built.description);
    }
}

// Builds one control completely before adding it to controls_. The steps depend on each other: the
// font must exist before Fit and Place measure text, and Fit comes before Place because a label's
// size follows from its fitted font.
void FormControls::Create(const ui::ControlDescription& control) {
    // Looks the parent up among the controls built so far, so a description must list a parent
    // before its children; otherwise this throws.
    const HWND parent = control.parent.empty() ? form_ : Window(control.parent);
    const WindowKind kind = KindOf(control);
    Built built;
    built.description = &control;
    // The look is allocated separately because its address goes to the panel's window as the
    // creation parameter. It stays the same when Built is moved into the vector.
    if (IsPanel(control.kind)) {
        built.look = std::make_unique<PanelLook>();
        built.look->background.reset(Checked(CreateSolidBrush(ColourOf(control.background)), "CreateSolidBrush"));
        built.look->textColour = ColourOf(control.foreground);
    }
    CreateFonts(built);

    const std::wstring caption = WideLines(control.caption);
    // Created with no size; Place gives the real bounds. The list does not hold this control yet,
    // so its size is the control's own index.
    built.window = Checked(
        CreateWindowExW(kind.extendedStyle, kind.windowClass, caption.c_str(), kind.style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ControlId(control, controls_.size()))),
                        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form_, GWLP_HINSTANCE)), built.look.get()),
        "CreateWindowExW");
    if (built.font) {
        SendMessageW(built.window, WM_SETFONT, reinterpret_cast<WPARAM>(built.font.get()), FALSE);
    }
    if (control.kind == ControlKind::Edit) {
        SendMessageW(built.window, EM_SETLIMITTEXT, ui::NativeEditMaxLength, 0);
    }
    Fit(built);
    // New children do not come in front of their siblings by themselves;
    // later ones must lie in front.
    SetWindowPos(built.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Place(built);
    if (control.visible) {
        ShowWindow(built.window, SW_SHOWNA);
    }
    controls_.push_back(std::move(built));
}

// Makes fonts at the described size; Fit may replace them with smaller ones. Panels keep the font
// in their look, while edits and labels keep it in Built because they receive it through
// WM_SETFONT. An area draws no caption and gets none.
void FormControls::CreateFonts(Built& built) const {
    const ui::ControlDescription& control = *built.description;
    switch (control.kind) {
        case ControlKind::Area:
            break;
        case ControlKind::PromptPanel:
        case ControlKind::ButtonPanel:
            built.look->font = CreateDescribedFont(control.font, description_.font, dpi_);
            break;
        case ControlKind::Edit:
        case ControlKind::Label:
            built.font = CreateDescribedFont(control.font, description_.font, dpi_);
            break;
    }
}

// Puts a control at its described bounds, scaled to the current DPI: a left of 40 becomes 60 at
// 144 dpi. The position is relative to the parent, so controls inside an area follow it.
void FormControls::Place(const Built& built) const {
    const ui::Rect& bounds = built.description->bounds;
    int width = Scale(bounds.width, dpi_);
    int height = Scale(bounds.height, dpi_);
    if (built.description->kind == ControlKind::Label) {
        // Sized to its text, which has no word wrap.
        const SIZE extent = Extent(built, WindowText(built.window));
        width = extent.cx;
        height = extent.cy;
    }
    SetWindowPos(built.window, nullptr, Scale(bounds.left, dpi_), Scale(bounds.top, dpi_), width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Takes the control's own font if it has one, otherwise the font of its look; exactly one of the
// two is set for every kind but an area.
SIZE FormControls::Extent(const Built& built, const std::wstring& text) {
    return Extent(built.window, built.font ? built.font.get() : built.look->font.get(), text);
}

SIZE FormControls::Extent(HWND window, HFONT font, const std::wstring& text) {
    const ScopedDC dc(window);
    const ScopedSelect selected(dc.Get(), font);
    RECT rect{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and only extends the rectangle to the text, so right and bottom
    // are the width and height. DT_NOPREFIX measures an ampersand as a character, not as an
    // underline mark.
    DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_NOPREFIX | DT_LEFT);
    return {rect.right, rect.bottom};
}

// Reuses the const search; casting const away is allowed because this overload runs only on a
// non-const object.
FormControls::Built& FormControls::Find(std::string_view name) {
    return const_cast<Built&>(std::as_const(*this).Find(name));
}

const FormControls::Built& FormControls::Find(std::string_view name) const {
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [name](const Built& built) { return built.description->name == name; });
    if (it == controls_.end()) {
        throw std::logic_error("no control " + std::string(name));
    }
    return *it;
}

HWND FormControls::Window(std::string_view name) const { return Find(name).window; }

SIZE FormControls::TextExtent(std::string_view name, std::string_view utf8) const {
    return Extent(Find(name), WideLines(utf8));
}

const ui::ControlDescription* FormControls::DescriptionOf(HWND control) const {
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [control](const Built& built) { return built.window == control; });
    return it == controls_.end() ? nullptr : it->description;
}

// The window's text is set first because Fit and Place read it back from the window. Only a label
// is placed again, as its size depends on the text; the others keep their described bounds.
void FormControls::SetCaption(std::string_view name, std::string_view utf8) {
    Built& built = Find(name);
    SetWindowTextW(built.window, WideLines(utf8).c_str());
    Fit(built);
    if (built.description->kind == ControlKind::Label) {
        Place(built);
    }
}

// The room is stored with the label, so later caption and DPI changes fit the text to it again.
void FormControls::FitLabel(std::string_view name, ui::Size room) {
    Built& built = Find(name);
    if (built.description->kind != ControlKind::Label) {
        throw std::logic_error("only labels are fitted: " + std::string(name));
    }
    built.fitRoom = room;
    Fit(built);
    Place(built);
}

// Nothing means that the font keeps its described size. That holds for areas and edits, and for a
// label until FitLabel gives it a room.
std::optional<ui::Size> FormControls::FitRoom(const Built& built) {
    switch (built.description->kind) {
        case ControlKind::Label:
            return built.fitRoom;
        case ControlKind::PromptPanel:
        case ControlKind::ButtonPanel:
            return ui::CaptionRoom(*built.description);
        case ControlKind::Area:
        case ControlKind::Edit:
            break;
    }
    return std::nullopt;
}

// Starts from the described size each time, not from the last fitted one, so a shorter caption can
// grow back.
void FormControls::Fit(Built& built) const {
    const std::optional<ui::Size> fitRoom = FitRoom(built);
    if (!fitRoom) {
        return;
    }
    const std::wstring text = WindowText(built.window);
    ui::FontDescription spec = built.description->font;
    // Zero in the description stands for the form's own font height, as in CreateDescribedFont.
    const int designed = spec.pixelHeight != 0 ? spec.pixelHeight : description_.font.pixelHeight;
    // Changes only the height in the local copy of the description; face, weight and underline
    // stay as described.
    auto fontOf = [&](int pixelHeight) {
        spec.pixelHeight = pixelHeight;
        return CreateDescribedFont(spec, description_.font, dpi_);
    };
    const ui::Size room{Scale(fitRoom->width, dpi_), Scale(fitRoom->height, dpi_)};
    // Candidate sizes are in 96-dpi pixels, but the room and the measured text are in screen
    // pixels. At 144 dpi, a room 200 wide is compared as 300, and candidate 20 is measured with a
    // font 30 high. Each trial font lives until its measurement is done.
    const int fitting = ui::FittingPixelSize(designed, room, [&](int pixelHeight) {
        const SIZE extent = Extent(built.window, fontOf(pixelHeight).get(), text);
        return ui::Size{extent.cx, extent.cy};
    });
    Font fitted = fontOf(fitting);
    if (built.look) {
        // A panel draws its caption in its look's font.
        built.look->font = std::move(fitted);
        // A panel is not sent WM_SETFONT, so it has to be told to repaint.
        InvalidateRect(built.window, nullptr, FALSE);
        return;
    }
    // The control takes the new font before the old one goes.
    SendMessageW(built.window, WM_SETFONT, reinterpret_cast<WPARAM>(fitted.get()), TRUE);
    // Frees the previous font, which the control no longer uses.
    built.font = std::move(fitted);
}

// Rebuilds fonts and bounds from the description rather than rescaling the current ones, so
// rounding does not add up over several changes. Controls return to their unscrolled places; the
// form resets its scroll offset to match.
void FormControls::ApplyDpi(int dpi) {
    dpi_ = dpi;
    for (Built& built : controls_) {
        // The old fonts go only after the controls have the new ones.
        const Font previous = std::move(built.font);
        // Moved out so that CreateFonts can fill the look's font while the old one stays alive
        // until the end of this pass.
        const Font previousLook = built.look ? std::move(built.look->font) : Font{};
        CreateFonts(built);
        if (built.font) {
            SendMessageW(built.window, WM_SETFONT, reinterpret_cast<WPARAM>(built.font.get()), TRUE);
        }
        // Must follow CreateFonts, which has just put back the described size, and precede Place,
        // which measures labels in the fitted font.
        Fit(built);
        Place(built);
        InvalidateRect(built.window, nullptr, TRUE);
    }
}

// Must run before the first FormControls is built, since creating a window of an unregistered
// class fails. EDIT and STATIC are the system's own classes.
void RegisterControlClasses(HINSTANCE instance) {
    RegisterButtonPanelClass(instance);
    RegisterPromptPanelClass(instance);
}

}  // namespace trisym::win32
