// WM_COMMAND identifiers: commands (button panels and shortcuts), the menu's
// mode switches, and the other controls, in ranges that never overlap.
#pragma once

#include <optional>

#include "platform/win32/win32_api.h"
#include "ui/shared/command.h"
#include "ui/shared/conversion_mode.h"

namespace trisym::win32 {

inline constexpr WORD CommandIdBase = 1000;
inline constexpr WORD ModeIdBase = 2000;
inline constexpr WORD ControlIdBase = 3000;

constexpr WORD CommandId(ui::Command command) {
    return static_cast<WORD>(CommandIdBase + static_cast<WORD>(command));
}
constexpr WORD ModeId(ui::ConversionMode mode) { return static_cast<WORD>(ModeIdBase + static_cast<WORD>(mode)); }

// Every command's id lies below the first mode id, however many commands
// there are; None (0) has no id.
static_assert(static_cast<int>(ui::Command::None) == 0);
static_assert(CommandIdBase + static_cast<int>(ui::Command::Count) <= ModeIdBase, "command ids run into mode ids");

// The command of an id from CommandId, or nothing (None and Count included).
inline std::optional<ui::Command> CommandOfId(WORD id) {
    if (id <= CommandIdBase || id >= CommandId(ui::Command::Count)) {
        return std::nullopt;
    }
    return static_cast<ui::Command>(id - CommandIdBase);
}

inline std::optional<ui::ConversionMode> ModeOfId(WORD id) {
    if (id == ModeId(ui::ConversionMode::DecimalToTernary)) {
        return ui::ConversionMode::DecimalToTernary;
    }
    if (id == ModeId(ui::ConversionMode::TernaryToDecimal)) {
        return ui::ConversionMode::TernaryToDecimal;
    }
    return std::nullopt;
}

}  // namespace trisym::win32
