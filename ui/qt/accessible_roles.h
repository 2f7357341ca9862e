// The shared accessible roles as QAccessible's: what Qt's AT-SPI bridge
// hands to a screen reader on Linux. A result line is a notification, the
// one role Orca speaks whenever such a line is shown anew.
#pragma once

#include <QAccessible>

#include "ui/shared/accessible_role.h"

namespace trisym::qt {

constexpr QAccessible::Role QtRoleOf(ui::AccessibleRole role) {
    switch (role) {
        case ui::AccessibleRole::Grouping:
            return QAccessible::Grouping;
        case ui::AccessibleRole::EditField:
            return QAccessible::EditableText;
        case ui::AccessibleRole::PushButton:
            return QAccessible::Button;
        case ui::AccessibleRole::ResultLine:
            return QAccessible::Notification;
        case ui::AccessibleRole::StaticText:
            return QAccessible::StaticText;
        case ui::AccessibleRole::Hidden:
            break;
    }
    return QAccessible::NoRole;
}

}  // namespace trisym::qt
