// The fonts of the windows. "MS Sans Serif" and "Tahoma" are seldom found
// on a Linux desktop; each falls back to a close sans-serif face that has
// Cyrillic.
#pragma once

#include <QFont>

#include "form_description.h"

namespace trisym::ui {

// Registers the fall-backs; called once at start-up, before any window.
void RegisterFontSubstitutions();

// The font a form description asks for (face, pixel height, weight,
// underline).
QFont FontOf(const FontSpec& spec);

}  // namespace trisym::ui
