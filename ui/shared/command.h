// What a key, a button panel or a menu item of the windows leads to.
// Count closes the list, so a front-end that numbers the commands (the
// Win32 one gives each a WM_COMMAND id) knows their range from the list
// itself: a new command goes above it.
#pragma once

namespace trisym::ui {

enum class Command {
    None,
    DecimalToTernary,  // the main form's action ActGo
    TernaryToDecimal,  // the main form's action ActGoF
    OpenHelp,          // the main form's action ActHelp
    OpenExplanation,   // the explanation window, modal
    EndProgram,        // the main form's «Закрыть»
    CloseExplanation,  // the explanation window's «Закрыть»
    Count,             // not a command: how many there are
};

}  // namespace trisym::ui
