// The form descriptions of the main window and the explanation window.
#include "ui/shared/form_description.h"

#include <algorithm>
#include <array>

#include "ui/shared/control_names.h"
#include "ui/shared/texts.h"

namespace trisym::ui {

namespace {

// Holds the two windows as constant tables and answers lookups on them. Small constexpr helpers
// fill in what controls of one kind share, and the two form functions wrap the tables in spans.
// Controls refer to their parent by name, and FindControl and TabCycle search by these names. The
// pointers they return for these forms lead into the tables, which last as long as the program.
constexpr FontDescription SansSerif11{"MS Sans Serif", 11};
constexpr FontDescription ButtonFont{"MS Sans Serif", 11, false, true};
constexpr FontDescription PromptFont{"Tahoma", 16, true};
constexpr FontDescription LabelFont{"Tahoma", 13};

// Both areas get the same bounds, so they cover each other exactly and the one in front hides the
// other. The parent stays empty, which puts them directly on the form.
constexpr ControlDescription Area(std::string_view name, int tabOrder) {
    return {.name = name,
            .kind = ControlKind::Area,
            .bounds = {16, 24, 730, 81},
            .background = FormColour,
            .tabOrder = tabOrder};
}

// The font is left unset, and its empty face stands for the form's font. The colours are left
// unset too, since systemColours makes them unused.
constexpr ControlDescription Edit(std::string_view name, std::string_view parent, Rect bounds, int tabOrder,
                                  Command enter, ConversionMode enterMode) {
    return {.name = name,
            .kind = ControlKind::Edit,
            .parent = parent,
            .bounds = bounds,
            .systemColours = true,
            .tabOrder = tabOrder,
            .enter = enter,
            .enterMode = enterMode};
}

// Bounds count from the parent's corner: a top of 48 inside an area whose own top is 24 lands at
// 72 on the form, level with the help button.
constexpr ControlDescription Button(std::string_view name, std::string_view parent, Rect bounds,
                                    std::string_view caption, Rgb background, int tabOrder, Command click) {
    return {.name = name,
            .kind = ControlKind::ButtonPanel,
            .parent = parent,
            .bounds = bounds,
            .caption = caption,
            .background = background,
            .foreground = Navy,
            .font = ButtonFont,
            .tabOrder = tabOrder,
            .click = click};
}

// The caption is only the starting text; a conversion changes the window's panel, not this
// description.
constexpr ControlDescription Prompt(std::string_view name, std::string_view parent, Rect bounds,
                                    std::string_view caption, int tabOrder) {
    return {.name = name,
            .kind = ControlKind::PromptPanel,
            .parent = parent,
            .bounds = bounds,
            .caption = caption,
            .background = PromptColour,
            .foreground = Navy,
            .font = PromptFont,
            .tabOrder = tabOrder};
}

// Creation order is stacking order: Panel5 comes after Panel6 and so lies in
// front at start; Panel4 and Panel2 come last and stay in front of both.
constexpr auto MainControls = std::to_array<ControlDescription>({
    Area(names::TernaryArea, 3),
    Edit(names::TernaryField, names::TernaryArea, {16, 8, 153, 21}, 0, Command::TernaryToDecimal,
         ConversionMode::TernaryToDecimal),
    Button(names::TernaryCalculate, names::TernaryArea, {200, 48, 113, 25}, texts::Calculate, FormColour, 1,
           Command::TernaryToDecimal),
    Prompt(names::DecimalResultLine, names::TernaryArea, {200, 5, 505, 25}, texts::TernaryPrompt, 2),
    Area(names::DecimalArea, 2),
    Prompt(names::TernaryResultLine, names::DecimalArea, {168, 5, 537, 25}, texts::IntegerPromptInitial, 0),
    Button(names::DecimalCalculate, names::DecimalArea, {168, 48, 113, 25}, texts::Calculate, FormColour, 1,
           Command::DecimalToTernary),
    Button(names::ExplainButton, names::DecimalArea, {304, 48, 169, 25}, texts::WhatItMeans, FormColour, 2,
           Command::OpenExplanation),
    Edit(names::DecimalField, names::DecimalArea, {16, 8, 121, 21}, 3, Command::DecimalToTernary,
         ConversionMode::DecimalToTernary),
    // Carries clipboard copies; never seen.
    {.name = names::ClipboardCarrier,
     .kind = ControlKind::Edit,
     .bounds = {64, 0, 9, 21},
     .systemColours = true,
     .tabOrder = 0,
     .visible = false},
    Button(names::HelpButton, "", {512, 72, 89, 25}, texts::HelpButton, FormColour, 4, Command::OpenHelp),
    Button(names::CloseProgramButton, "", {624, 72, 97, 25}, texts::Close, FormColour, 5, Command::EndProgram),
});

constexpr auto MainMenu = std::to_array<MenuItemDescription>({
    {names::DecimalModeItem, texts::MenuDecimalToTernary, ConversionMode::DecimalToTernary},
    {names::TernaryModeItem, texts::MenuTernaryToDecimal, ConversionMode::TernaryToDecimal},
});

// Only help has a shortcut. The conversions are reached through their buttons and through Enter in
// their fields.
constexpr auto MainActions = std::to_array<ActionDescription>({
    {names::DecimalToTernaryAction, Command::DecimalToTernary, ""},
    {names::HelpAction, Command::OpenHelp, "F1"},
    {names::TernaryToDecimalAction, Command::TernaryToDecimal, ""},
});

constexpr auto ExplanationControls = std::to_array<ControlDescription>({
    // Empty until the window is activated; grows with its text.
    {.name = names::ExplanationLabel,
     .kind = ControlKind::Label,
     .bounds = {24, 40, 0, 0},
     .systemColours = true,
     .font = LabelFont},
    Button(names::CloseExplanationButton, "", {743, 248, 97, 25}, texts::Close, Silver, 0,
           Command::CloseExplanation),
});

}  // namespace

const FormDescription& MainFormDescription() {
    // Built once, on the first call. The frame takes 792 - 784 = 8 across and 185 - 158 = 27 down,
    // the same as in the explanation window, so a change to one size needs the matching change to
    // the other.
    static const FormDescription form{
        .name = names::MainForm,
        .caption = texts::ApplicationTitle,
        .outer = {792, 185},
        .client = {784, 158},
        .background = FormColour,
        .font = SansSerif11,
        .controls = MainControls,
        .menu = MainMenu,
        .actions = MainActions,
    };
    return form;
}

const FormDescription& ExplanationFormDescription() {
    static const FormDescription form{
        .name = names::ExplanationForm,
        .caption = texts::ExplanationCaption,
        .outer = {893, 337},
        .client = {885, 310},
        .background = Silver,
        .font = SansSerif11,
        .controls = ExplanationControls,
        .menu = {},
        .actions = {},
    };
    return form;
}

const ControlDescription* FindControl(const FormDescription& form, std::string_view name) {
    // Searches one form only, which matters because both windows have a control named Panel2.
    const auto it = std::find_if(form.controls.begin(), form.controls.end(),
                                 [name](const ControlDescription& control) { return control.name == name; });
    return it == form.controls.end() ? nullptr : &*it;
}

namespace {

void AppendTabStops(const FormDescription& form, std::string_view parent,
                    std::vector<const ControlDescription*>& cycle) {
    std::vector<const ControlDescription*> children;
    for (const ControlDescription& control : form.controls) {
        // An invisible area is left out together with its children, since it is never descended
        // into. In the main form this drops Edit1, whose tab order 0 would otherwise put it first.
        if (control.parent == parent && control.visible) {
            children.push_back(&control);
        }
    }
    // Sorted per parent because the numbers restart in each: PTri and EF both have 0, under
    // different areas. A stable sort keeps creation order between equal numbers.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    for (const ControlDescription* child : children) {
        // Buttons and prompt panels carry a tab order too, but they are passed over and leave only
        // a gap in the numbers.
        if (child->kind == ControlKind::Edit) {
            cycle.push_back(child);
        } else if (child->kind == ControlKind::Area) {
            // Descending here puts an area's fields at the area's own place in the order. An area
            // needs a non-empty name, as an empty one would match the form's own level and recurse
            // without end.
            AppendTabStops(form, child->name, cycle);
        }
    }
}

}  // namespace

// Starts from the empty parent name, the form itself. In the main form Panel5 (2) sorts before
// Panel6 (3), so the cycle is ENum, then EF; the explanation window has no edit field and gives an
// empty list.
std::vector<const ControlDescription*> TabCycle(const FormDescription& form) {
    std::vector<const ControlDescription*> cycle;
    AppendTabStops(form, "", cycle);
    return cycle;
}

}  // namespace trisym::ui
