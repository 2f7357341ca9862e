// Creates a window's child controls from its form description, in creation
// order (later ones in front), exposes each to screen readers as what it is,
// and lays them out again when the DPI changes. Owns the fonts and brushes
// the controls paint with; the windows themselves go with their form.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/win32/win32_api.h"
#include "ui/shared/form_description.h"
#include "ui/win32/panel_look.h"
#include "ui/win32/window_handles.h"

namespace trisym::win32 {

class FormControls {
public:
    FormControls(HWND form, const ui::FormDescription& description, int dpi);
    FormControls(const FormControls&) = delete;
    FormControls& operator=(const FormControls&) = delete;

    // The control of that name; throws when the description has none.
    HWND Window(std::string_view name) const;
    // The description of a control window, or nullptr.
    const ui::ControlDescription* DescriptionOf(HWND control) const;

    // Sets a control's caption (UTF-8), fitted to its room; a label grows
    // with its text.
    void SetCaption(std::string_view name, std::string_view utf8);

    // From now on a label's text is drawn at the largest pixel size, from
    // the described one down, at which it fits `room` (96-dpi pixels),
    // whatever its caption and the DPI.
    void FitLabel(std::string_view name, ui::Size room);

    // The size a text (UTF-8, several lines) takes in a control's font.
    SIZE TextExtent(std::string_view name, std::string_view utf8) const;

    // Positions and fonts for the new DPI.
    void ApplyDpi(int dpi);

private:
    struct Built {
        const ui::ControlDescription* description = nullptr;
        HWND window = nullptr;
        std::unique_ptr<PanelLook> look;  // panels only
        Font font;                        // edits and labels
        std::optional<ui::Size> fitRoom;  // labels drawn to fit (96-dpi pixels)
    };

    void Create(const ui::ControlDescription& control);
    void CreateFonts(Built& built) const;
    void Place(const Built& built) const;
    // Every caption is drawn at the largest pixel size, from the described
    // one down, at which it fits its room; fitted whenever it is set and
    // when the DPI changes.
    void Fit(Built& built) const;
    static std::optional<ui::Size> FitRoom(const Built& built);
    const Built& Find(std::string_view name) const;
    Built& Find(std::string_view name);
    static SIZE Extent(const Built& built, const std::wstring& text);
    static SIZE Extent(HWND window, HFONT font, const std::wstring& text);

    HWND form_;
    const ui::FormDescription& description_;
    int dpi_;
    std::vector<Built> controls_;
};

// Registers the panel classes the builder uses; once per program.
void RegisterControlClasses(HINSTANCE instance);

}  // namespace trisym::win32
