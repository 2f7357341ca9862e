// From a command to the main form's part that carries it out: the one
// mapping every front-end uses, whatever led to the command (a key, a
// button panel, a shortcut). A front-end implements the interface once.
#pragma once

#include "ui/shared/command.h"

namespace trisym::ui {

// What the main form does for each command.
class MainFormCommands {
public:
    virtual void DecimalToTernary() = 0;  // runs the action ActGo
    virtual void TernaryToDecimal() = 0;  // runs the action ActGoF
    virtual void OpenHelp() = 0;          // runs the action ActHelp
    virtual void OpenExplanation() = 0;   // the explanation window, modal
    virtual void EndProgram() = 0;
    // The explanation window's «Закрыть», for a window that routes it
    // through the main one; nothing by default.
    virtual void CloseExplanation() {}

protected:
    MainFormCommands() = default;
    MainFormCommands(const MainFormCommands&) = default;
    MainFormCommands& operator=(const MainFormCommands&) = default;
    ~MainFormCommands() = default;
};

// Runs the part of `command`; nothing for Command::None.
void RunCommand(Command command, MainFormCommands& form);

}  // namespace trisym::ui
