// Fonts: the intended faces where the machine has them, and the fall-backs.
#include "ui/qt/window_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>

#include "ui/qt/qt_conversions.h"

namespace trisym::qt {

namespace {

bool EveryScreenUnscaled() {
    const auto screens = QGuiApplication::screens();
    return std::all_of(screens.begin(), screens.end(),
                       [](const QScreen* screen) { return screen->devicePixelRatio() == 1.0; });
}

}  // namespace

void RegisterFontSubstitutions(const QString& facesFolder) {
    if (!facesFolder.isEmpty()) {
        const QDir folder(facesFolder);
        QStringList files = {"tahoma.ttf", "tahomabd.ttf"};
        if (EveryScreenUnscaled()) {
            files << "ms_sans_serif.ttf";  // bitmap strikes for 96 dpi only
        }
        for (const QString& file : files) {
            if (folder.exists(file)) {
                QFontDatabase::addApplicationFont(folder.filePath(file));
            }
        }
    }
    // Tahoma is the outline face Windows itself draws dialogs with where
    // MS Sans Serif would be a bitmap.
    const QStringList fallbacks = {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "DejaVu Sans"};
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Tahoma"} + fallbacks);
    QFont::insertSubstitutions("Tahoma", fallbacks);
}

QFont FontOf(const ui::FontDescription& spec) {
    QString face = ToQString(spec.face);
    // A bitmap face of the system's would stay at its 96-dpi size.
    if (!EveryScreenUnscaled() && QFontDatabase::hasFamily(face) && !QFontDatabase::isSmoothlyScalable(face)) {
        face = QFont::substitutes(face).value(0, face);
    }
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

}  // namespace trisym::qt
