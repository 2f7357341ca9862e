// The page's keyboard beyond the form's own keys.
#include "ui/web/page_keys.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ui/shared/command.h"
#include "ui/shared/control_names.h"
#include "ui/shared/form_description.h"
#include "ui/shared/routing.h"
#include "ui/web/dom.h"
#include "ui/web/page_ids.h"

namespace trisym::web {

namespace {

constexpr int TabKey = 9;
constexpr int EnterKey = 13;
constexpr int AltKey = 18;
constexpr int EscapeKey = 27;
constexpr int SpaceKey = 32;
constexpr int LeftKey = 37;
constexpr int RightKey = 39;
constexpr int F10Key = 121;

std::string IdOf(std::string_view form, std::string_view control) {
    return std::string(form) + "-" + std::string(control);
}

// Alt went down alone: its release opens the menu unless another key came.
bool AltAlone = false;
// Where the focus was when the menu took it.
std::string FocusBeforeMenu;

bool NoModifiers(const KeyDown& key) { return !key.ctrl && !key.alt && !key.shift && !key.meta; }

bool DialogOpen(std::string_view id) { return dom::Exists(id) && dom::Flag(id, "open"); }

bool Ended() { return dom::Flag(ui::names::MainForm, "inert"); }

// The menu's items, by their element ids, in order.
std::vector<std::string> MenuItems() {
    std::vector<std::string> items;
    for (const ui::MenuItemDescription& item : ui::MainFormDescription().menu) {
        items.push_back(IdOf(ui::names::MainForm, item.name));
    }
    return items;
}

int MenuIndexOf(const std::string& id) {
    const std::vector<std::string> items = MenuItems();
    const auto found = std::find(items.begin(), items.end(), id);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void EnterMenu() {
    FocusBeforeMenu = dom::FocusedId();
    dom::Focus(MenuItems().front());
}

void LeaveMenu() {
    const std::string back = FocusBeforeMenu;
    FocusBeforeMenu.clear();
    if (!back.empty() && dom::Exists(back)) {
        dom::Focus(back);
    } else {
        dom::Focus(IdOf(ui::names::MainForm, ui::ActivationFocus));
    }
}

// The keys of the menu bar while it has the focus.
bool MenuKey(TForm1& form, int item, const KeyDown& key) {
    const std::vector<std::string> items = MenuItems();
    const int count = static_cast<int>(items.size());
    switch (key.keyCode) {
        case LeftKey:
        case RightKey:
            dom::Focus(
                items[static_cast<std::size_t>((item + (key.keyCode == RightKey ? 1 : count - 1)) % count)]);
            return true;
        case EnterKey:
        case SpaceKey:
            FocusBeforeMenu.clear();
            form.PageMenuClick(item);
            ShowMode(form.conversionMode());
            return true;
        case EscapeKey:
        case TabKey:
        case F10Key:
            LeaveMenu();
            return true;
        default:
            return false;
    }
}

// The main form's Tab order on the page: its fields, as the form's own
// cycle has them, then the buttons of the area in front and those in
// front of both areas, each set in its tab order.
std::vector<std::string_view> TabOrder(ui::ConversionMode mode) {
    const ui::FormDescription& description = ui::MainFormDescription();
    std::vector<std::string_view> order;
    for (const ui::ControlDescription* field : ui::TabCycle(description)) {
        order.push_back(field->name);
    }
    const std::string_view front = ui::ViewOf(mode, description).areaInFront;
    for (const std::string_view parent : {front, std::string_view{}}) {
        std::vector<const ui::ControlDescription*> buttons;
        for (const ui::ControlDescription& control : description.controls) {
            if (control.kind == ui::ControlKind::ButtonPanel && control.visible && control.parent == parent) {
                buttons.push_back(&control);
            }
        }
        std::stable_sort(buttons.begin(), buttons.end(),
                         [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
        for (const ui::ControlDescription* button : buttons) {
            order.push_back(button->name);
        }
    }
    return order;
}

// Tab from a control of the order: to the next one, or (past either end)
// left to the browser, which takes the focus out of the page.
bool MainFormTab(const TForm1& form, std::string_view current, bool backwards) {
    const std::vector<std::string_view> order = TabOrder(form.conversionMode());
    const auto at = std::find(order.begin(), order.end(), current);
    if (at == order.end()) {
        return false;
    }
    const auto index = at - order.begin();
    const auto next = backwards ? index - 1 : index + 1;
    if (next < 0 || next >= static_cast<decltype(next)>(order.size())) {
        return false;
    }
    dom::Focus(IdOf(ui::names::MainForm, order[static_cast<std::size_t>(next)]));
    return true;
}

// The explanation window's keys: Tab between its two buttons, Escape
// closes it (a modal dialog's own close in a browser).
bool ExplanationKey(TForm1& form, const KeyDown& key) {
    if (key.keyCode == EscapeKey && NoModifiers(key)) {
        form.Execute(ui::Command::CloseExplanation);
        return true;
    }
    if (key.keyCode == TabKey && !key.ctrl && !key.alt && !key.meta) {
        // Its «Закрыть», the title bar's button, its text (which the keys
        // scroll where it is longer than the window), round.
        const std::array<std::string, 3> order{
            IdOf(ui::names::ExplanationForm, ui::names::CloseExplanationButton),
            IdOf(ui::names::ExplanationForm, "close"),
            IdOf(ui::names::ExplanationForm, ui::names::ExplanationLabel),
        };
        const auto at = std::find(order.begin(), order.end(), dom::FocusedId());
        const std::size_t index =
            at == order.end() ? (key.shift ? 1 : order.size() - 1) : static_cast<std::size_t>(at - order.begin());
        const std::size_t step = key.shift ? order.size() - 1 : 1;
        dom::Focus(order[(index + step) % order.size()]);
        return true;
    }
    return false;
}

}  // namespace

void PrepareKeyboard() {
    const std::string menu = IdOf(ui::names::MainForm, "menu");
    dom::SetAttribute(menu, "role", "menubar");
    for (const std::string& item : MenuItems()) {
        dom::SetAttribute(item, "role", "menuitemradio");
    }
    // The browser's own order has the first field and the last button
    // only, so that Tab from before the page and Shift+Tab from after it
    // come in at the ends; the rest is TabOrder's.
    for (const ui::ControlDescription* field : ui::TabCycle(ui::MainFormDescription())) {
        dom::SetNumber(IdOf(ui::names::MainForm, field->name), "tabIndex",
                       field->name == ui::ActivationFocus ? 0 : -1);
    }
    const std::vector<std::string_view> order = TabOrder(ui::ConversionMode::DecimalToTernary);
    dom::SetNumber(IdOf(ui::names::MainForm, order.back()), "tabIndex", 0);
}

void ShowMode(ui::ConversionMode mode) {
    const auto menu = ui::MainFormDescription().menu;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        dom::SetAttribute(IdOf(ui::names::MainForm, menu[i].name), "aria-checked",
                          menu[i].mode == mode ? "true" : "false");
    }
}

bool KeyDownOnPage(TForm1& form, PageForm where, int controlIndex, const KeyDown& key) {
    const bool altAlone = key.keyCode == AltKey && !key.ctrl && !key.shift && !key.meta;
    AltAlone = altAlone;
    if (Ended() || DialogOpen(ids::MessageBox)) {
        return form.PageKeyDown(where, controlIndex, key);
    }
    if (DialogOpen(ui::names::ExplanationForm)) {
        return ExplanationKey(form, key) || form.PageKeyDown(where, controlIndex, key);
    }
    if (altAlone) {
        return true;
    }
    const int item = MenuIndexOf(dom::FocusedId());
    if (item >= 0 && MenuKey(form, item, key)) {
        return true;
    }
    if (key.keyCode == F10Key && NoModifiers(key)) {
        EnterMenu();
        return true;
    }
    const ui::FormDescription& description = ui::MainFormDescription();
    if (key.keyCode == TabKey && !key.ctrl && !key.alt && !key.meta && where == PageForm::Main &&
        controlIndex >= 0 && static_cast<std::size_t>(controlIndex) < description.controls.size()) {
        const std::string_view current = description.controls[static_cast<std::size_t>(controlIndex)].name;
        if (current != ui::names::ClipboardCarrier) {
            return MainFormTab(form, current, key.shift);
        }
    }
    return form.PageKeyDown(where, controlIndex, key);
}

bool KeyUpOnPage(const KeyDown& key) {
    const bool alone = AltAlone && key.keyCode == AltKey;
    AltAlone = false;
    if (!alone || Ended() || DialogOpen(ids::MessageBox) || DialogOpen(ui::names::ExplanationForm)) {
        return false;
    }
    if (MenuIndexOf(dom::FocusedId()) >= 0) {
        LeaveMenu();
    } else {
        EnterMenu();
    }
    return true;
}

}  // namespace trisym::web
