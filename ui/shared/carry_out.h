// Carrying out a conversion command's outcome, in the one order both windows
// follow: the message first (modal; the rest waits until it is closed), then
// the panel's caption, the focus, the cleared field and the clipboard copy,
// each where the outcome asks for it.
#pragma once

#include "ui/shared/command.h"
#include "ui/shared/conversion_bindings.h"
#include "ui/shared/conversion_commands.h"
#include "ui/shared/view.h"

namespace trisym::ui {

// The outcome of `binding`'s command, carried out on its field and panel.
void CarryOut(const CommandOutcome& outcome, const ConversionBinding& binding, View& view);

// ActGoExecute and ActGoFExecute: reads the command's field, runs the command
// and carries its outcome out. Returns false for a command that is not a
// conversion (nothing is done then).
bool RunConversion(Command command, View& view);

}  // namespace trisym::ui
