// The main form's behaviour, whatever the toolkit: the conversion mode, which
// key in which field runs which command, the switch between the two input
// areas, the menu's choice, the focus at the first activation, the Tab
// cycle, and which controls lie in the area behind. A front-end's TForm1
// translates its toolkit's events into these calls, implements the view and
// the commands, and decides nothing more.
#pragma once

#include <string_view>

#include "ui/shared/command.h"
#include "ui/shared/command_dispatch.h"
#include "ui/shared/conversion_mode.h"
#include "ui/shared/form_description.h"
#include "ui/shared/main_form_view.h"

namespace trisym::ui {

// The character a press of Enter types, as a Windows edit field gets it:
// 13, with Ctrl 10, with Alt none (0).
int EnterKeyCharacter(bool ctrl, bool alt);

class MainForm {
public:
    // Starts in the decimal-to-ternary mode, its area in front, as the
    // form's creation order has it.
    MainForm(MainFormView& view, MainFormCommands& commands, const FormDescription& form = MainFormDescription());
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;
    ~MainForm() = default;

    [[nodiscard]] ConversionMode Mode() const { return mode_; }

    // FormActivate: the first time the window is active and seen (not
    // minimised: a program started minimised is first seen when restored)
    // the focus goes to ENum, whatever the mode; every later activation
    // leaves it where it was. True when this activation was that first one.
    bool Activate(bool minimised = false);

    // FClick and DClick: the area of `mode` to the front, the focus to its
    // field. Choosing the current mode again only moves the focus.
    void ChooseMode(ConversionMode mode);
    // A menu item chosen by name; nothing for a name the menu has not.
    void ChooseMenuItem(std::string_view item);

    // ENumKeyPress and EFKeyPress: a character typed into `field`.
    void KeyPress(std::string_view field, int character);
    // A click on a control: a button panel runs its command, in either area.
    void Click(std::string_view control);
    // Runs a command, whatever led to it.
    void Run(Command command);

    // Tab and Shift+Tab from `current`: the next control of the cycle,
    // going round; its first when `current` is not in it.
    [[nodiscard]] std::string_view NextInTabCycle(std::string_view current, bool backwards) const;

    // The input area seen now and the one behind it.
    [[nodiscard]] std::string_view AreaInFront() const;
    [[nodiscard]] std::string_view AreaBehind() const;
    // Whether `control` is, or lies inside, the area behind: there, but
    // seen by no one.
    [[nodiscard]] bool LiesBehind(std::string_view control) const;

private:
    MainFormView& view_;
    MainFormCommands& commands_;
    const FormDescription& form_;
    ConversionMode mode_ = ConversionMode::DecimalToTernary;
    bool activated_ = false;
};

}  // namespace trisym::ui
