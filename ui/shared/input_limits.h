// How much text the edit fields take; a paste is cut there. The Qt fields'
// limit is far above anything meaningful and high enough that a pasted
// megabyte arrives whole and gets the message its full text deserves.
#pragma once

namespace trisym::ui {

inline constexpr int FieldMaxLength = 4 * 1024 * 1024;

// The native Windows edit control measures its whole line again on every
// change, so what it costs grows with the square of its text's length: a
// paste of 256 Ki characters takes half a minute under Wine, 4 Mi would take
// hours. Its fields keep the control's own default limit, where a paste of
// any size lands in about a second even under Wine; a longer one is cut
// there.
inline constexpr int NativeEditMaxLength = 32'767;

}  // namespace trisym::ui
