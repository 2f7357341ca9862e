// The fonts of the windows. The layout was drawn for "MS Sans Serif" and
// "Tahoma"; Debian's fonts-wine ships free faces of the same names and
// metrics outside fontconfig's path, which are registered when present.
// Elsewhere each falls back to a close sans-serif face that has Cyrillic,
// and the controls fit their texts to their room (see text_fit.h).
#pragma once

#include <QFont>
#include <QString>

#include "ui/shared/form_description.h"

namespace trisym::qt {

// Where fonts-wine puts its faces.
inline constexpr const char* WineFontsFolder = "/usr/share/wine/fonts";

// Registers the faces found in `facesFolder` (none when it is empty) and the
// fall-backs; called once at start-up, after the application object and
// before any window. The bitmap "MS Sans Serif" is registered only where
// every screen is unscaled: a bitmap face cannot grow with the scale.
void RegisterFontSubstitutions(const QString& facesFolder = QString::fromLatin1(WineFontsFolder));

// The font a form description asks for (face, pixel height, weight,
// underline).
QFont FontOf(const ui::FontDescription& spec);

}  // namespace trisym::qt
