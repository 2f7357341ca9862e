// What a key, a button panel or a menu item of the windows leads to.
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
};

}  // namespace trisym::ui
