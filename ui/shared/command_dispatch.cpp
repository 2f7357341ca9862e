// Each command's handler.
#include "ui/shared/command_dispatch.h"

namespace trisym::ui {

void RunCommand(Command command, MainFormCommands& form) {
    switch (command) {
        case Command::ActGo:
            form.ActGoExecute();
            break;
        case Command::ActGoF:
            form.ActGoFExecute();
            break;
        case Command::ActHelp:
            form.ActHelpExecute();
            break;
        case Command::Explain:
            form.Panel1Click();
            break;
        case Command::Terminate:
            form.Panel2Click();
            break;
        case Command::CloseWindow:
            form.CloseExplanation();
            break;
        case Command::None:
        case Command::Count:
            break;
    }
}

}  // namespace trisym::ui
