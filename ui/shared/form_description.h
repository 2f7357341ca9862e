// The windows as data: every control's name, kind, parent, place, size,
// colours, font, caption and tab order, and the menu bar. Every front-end
// builds its windows from these descriptions and writes none of it again.
// Sizes are those of a 96-dots-per-inch screen.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ui/shared/command.h"
#include "ui/shared/conversion_mode.h"

namespace trisym::ui {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct FontDescription {
    std::string_view face{};  // empty: the form's font
    int pixelHeight = 0;
    bool bold = false;
    bool underline = false;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    Area,         // a flat panel that holds other controls
    Edit,         // a single-line edit field
    ButtonPanel,  // bevelled panel that acts as a button
    PromptPanel,  // flat panel showing one left-aligned line
    Label,        // text label sized to its text
};

struct ControlDescription {
    std::string_view name{};
    ControlKind kind = ControlKind::Area;
    std::string_view parent{};  // empty: the form itself
    Rect bounds{};
    std::string_view caption{};
    Rgb background{};
    bool systemColours = false;  // edits and labels: the system's colours, not `background`/`foreground`
    Rgb foreground{};
    FontDescription font{};
    int tabOrder = 0;  // among the controls of the same parent
    bool visible = true;
    Command click = Command::None;  // button panels
    // Edits: the command that Enter (character 13) runs, in this mode only.
    Command enter = Command::None;
    ConversionMode enterMode = ConversionMode::DecimalToTernary;
};

struct MenuItemDescription {
    std::string_view name{};
    std::string_view caption{};
    ConversionMode mode{};  // the mode it switches to
};

struct ActionDescription {
    std::string_view name{};
    Command command{};
    std::string_view shortcut{};  // "F1" or empty; no modifier ever matches
};

struct FormDescription {
    std::string_view name{};
    std::string_view caption{};
    Size outer{};   // the whole window, frame included
    Size client{};  // the same window's client area under a classic frame, menu bar included
    Rgb background{};
    FontDescription font{};
    std::span<const ControlDescription> controls{};  // in creation order: later ones lie in front
    std::span<const MenuItemDescription> menu{};
    std::span<const ActionDescription> actions{};
};

// Colours of the windows.
inline constexpr Rgb FormColour{150, 154, 175};
inline constexpr Rgb PromptColour{203, 205, 216};
inline constexpr Rgb Navy{0, 0, 128};
inline constexpr Rgb Silver{192, 192, 192};

// Form1 and Form2.
const FormDescription& MainFormDescription();
const FormDescription& ExplanationFormDescription();

// The control of that name, or nullptr.
const ControlDescription* FindControl(const FormDescription& form, std::string_view name);

// The controls that Tab cycles through, in order: visible edit fields,
// taken parent by parent in tab order, whichever area lies in front.
std::vector<const ControlDescription*> TabCycle(const FormDescription& form);

}  // namespace trisym::ui
