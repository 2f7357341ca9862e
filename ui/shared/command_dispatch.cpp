// Each command's part of the main form.
#include "ui/shared/command_dispatch.h"

namespace trisym::ui {

// Turns a command into one call on the form's interface and keeps no state. The switch has no
// default, so a compiler that warns about unhandled enumerators can point at a new command left
// out here.
void RunCommand(Command command, MainFormCommands& form) {
    switch (command) {
        case Command::DecimalToTernary:
            form.DecimalToTernary();
            break;
        case Command::TernaryToDecimal:
            form.TernaryToDecimal();
            break;
        case Command::OpenHelp:
            form.OpenHelp();
            break;
        case Command::OpenExplanation:
            form.OpenExplanation();
            break;
        case Command::EndProgram:
            form.EndProgram();
            break;
        case Command::CloseExplanation:
            form.CloseExplanation();
            break;
        case Command::None:
        case Command::Count:
            break;
    }
}

}  // namespace trisym::ui
