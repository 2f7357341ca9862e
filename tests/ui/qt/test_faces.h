// The faces a window test runs with, chosen by its CTest entry:
// TRISYM_TEST_FACES=intended registers the fonts-wine faces the way the
// program does, =fallback registers none (fontconfig then offers only what
// the entry's FONTCONFIG_FILE points at).
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include "ui/qt/window_fonts.h"

namespace trisym::test_support {

inline bool IntendedFaces() { return qEnvironmentVariable("TRISYM_TEST_FACES") != QLatin1String("fallback"); }

inline void RegisterTestFaces() {
    trisym::qt::RegisterFontSubstitutions(IntendedFaces() ? QString::fromLatin1(trisym::qt::WineFontsFolder)
                                                          : QString());
}

inline bool Unscaled() { return QGuiApplication::primaryScreen()->devicePixelRatio() == 1.0; }

// The face a control asking for `face` must be drawn in.
inline QString ExpectedFace(const QString& face) {
    if (!IntendedFaces()) {
        return QStringLiteral("DejaVu Sans");
    }
    if (face == QLatin1String("MS Sans Serif") && !Unscaled()) {
        return QStringLiteral("Tahoma");  // the bitmap face stays at 96 dpi
    }
    return face;
}

}  // namespace trisym::test_support
