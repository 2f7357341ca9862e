// From a command to the handler that runs it: the one mapping for a window
// whose keys, button panels and menu lead straight to its handlers (named
// as the forms name them). A front-end whose commands first go through a
// toolkit's own actions (Qt's QAction) maps them there instead.
#pragma once

#include "ui/shared/command.h"

namespace trisym::ui {

// The main window's handlers that commands run.
class MainFormCommands {
public:
    virtual void ActGoExecute() = 0;   // decimal to ternary
    virtual void ActGoFExecute() = 0;  // ternary to decimal
    virtual void ActHelpExecute() = 0;
    virtual void Panel1Click() = 0;  // opens the explanation window
    virtual void Panel2Click() = 0;  // ends the program
    // The explanation window's «Закрыть», for a window that routes it
    // through the main one; nothing by default.
    virtual void CloseExplanation() {}

protected:
    MainFormCommands() = default;
    MainFormCommands(const MainFormCommands&) = default;
    MainFormCommands& operator=(const MainFormCommands&) = default;
    ~MainFormCommands() = default;
};

// Runs the handler of `command`; nothing for Command::None.
void RunCommand(Command command, MainFormCommands& form);

}  // namespace trisym::ui
