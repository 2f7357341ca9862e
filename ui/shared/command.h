// What a key, a button panel or a menu item of the windows leads to.
// Count closes the list, so a front-end that numbers the commands (the
// Win32 one gives each a WM_COMMAND id) knows their range from the list
// itself: a new command goes above it.
#pragma once

namespace trisym::ui {

enum class Command {
    None,
    ActGo,        // decimal to ternary
    ActGoF,       // ternary to decimal
    ActHelp,      // open the help page
    Explain,      // open the explanation window
    Terminate,    // end the program
    CloseWindow,  // close the explanation window
    Count,        // not a command: how many there are
};

}  // namespace trisym::ui
