// "F1" .. "F12" are the shortcuts the descriptions use.
#include "ui/win32/action_keys.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/win32_error.h"
#include "ui/win32/command_ids.h"

namespace trisym::win32 {

namespace {

// Turns shortcut names into an accelerator table, with VirtualKeyOf parsing each name into a key
// code. For "F12" the digits build 1, then 12, giving VK_F1 + 11. A non-digit resets the number to
// 0, so it fails the range check and throws just as "F0" or "F13" does.
WORD VirtualKeyOf(std::string_view shortcut) {
    if (shortcut.size() >= 2 && shortcut.size() <= 3 && shortcut.front() == 'F') {
        int number = 0;
        for (const char digit : shortcut.substr(1)) {
            if (digit < '0' || digit > '9') {
                number = 0;
                break;
            }
            number = number * 10 + (digit - '0');
        }
        if (number >= 1 && number <= 12) {
            return static_cast<WORD>(VK_F1 + number - 1);
        }
    }
    throw std::invalid_argument("unknown shortcut " + std::string(shortcut));
}

}  // namespace

AcceleratorTable CreateActionAccelerators(std::span<const ui::ActionDescription> actions) {
    std::vector<ACCEL> entries;
    for (const ui::ActionDescription& action : actions) {
        if (!action.shortcut.empty()) {
            // FVIRTKEY alone: the modifiers must all be up.
            entries.push_back(ACCEL{FVIRTKEY, VirtualKeyOf(action.shortcut), CommandId(action.command)});
        }
    }
    // CreateAcceleratorTableW needs at least one entry, so a form without shortcuts gets an empty
    // handle instead of an error from Checked.
    if (entries.empty()) {
        return nullptr;
    }
    return AcceleratorTable(Checked(CreateAcceleratorTableW(entries.data(), static_cast<int>(entries.size())),
                                    "CreateAcceleratorTableW"));
}

}  // namespace trisym::win32
