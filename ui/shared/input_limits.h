// How much text the edit fields take. A paste is cut at this length, so the
// limit is far above anything meaningful and high enough that a pasted
// megabyte arrives whole and gets the message its full text deserves.
#pragma once

namespace trisym::ui {

inline constexpr int FieldMaxLength = 4 * 1024 * 1024;

}  // namespace trisym::ui
