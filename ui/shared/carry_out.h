// Carrying out a conversion command's outcome, in the one order every front-end
// follows: the message first (modal; the rest waits until it is closed), then
// the panel's caption, the focus, the cleared field and the clipboard copy,
// each where the outcome asks for it.
#pragma once

#include <optional>

#include "ui/shared/command.h"
#include "ui/shared/conversion_bindings.h"
#include "ui/shared/conversion_commands.h"
#include "ui/shared/main_form_view.h"

namespace trisym::ui {

// The outcome of `binding`'s command, carried out on its field and panel.
void CarryOut(const CommandOutcome& outcome, const ConversionBinding& binding, MainFormView& view);

// ActGoExecute and ActGoFExecute: reads the command's field, runs the command
// and carries its outcome out. Returns false for a command that is not a
// conversion (nothing is done then).
bool RunConversion(Command command, MainFormView& view);

// The same carry-out in two halves, for a window whose modal box returns at
// once and tells later that it was closed (a browser's <dialog>): the
// command run on its field's text, then, once its message (if any) is
// closed, the steps after the message in the same order as CarryOut's.
struct StartedConversion {
    const ConversionBinding* binding = nullptr;
    CommandOutcome outcome;
};
// Reads the command's field and runs the command; nothing for a command
// that is not a conversion.
std::optional<StartedConversion> StartConversion(Command command, const MainFormView& view);
// Everything CarryOut does after showing the message.
void CarryOutAfterMessage(const CommandOutcome& outcome, const ConversionBinding& binding, MainFormView& view);

}  // namespace trisym::ui
