// The fonts of the windows. "MS Sans Serif" and "Tahoma" are seldom found
// on a Linux desktop; each falls back to a close sans-serif face that has
// Cyrillic.
#pragma once

#include <QFont>

namespace trisym::ui {

// Registers the fall-backs; called once at start-up, before any window.
void RegisterFontSubstitutions();

QFont SansSerifFont(int pixelHeight);                  // "MS Sans Serif"
QFont TahomaFont(int pixelHeight, bool bold = false);  // "Tahoma"

}  // namespace trisym::ui
