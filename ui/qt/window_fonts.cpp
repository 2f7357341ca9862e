// Fonts with their fall-backs.
#include "window_fonts.h"

#include <QStringList>

#include "qt_conversions.h"

namespace trisym::ui {

void RegisterFontSubstitutions() {
    const QStringList fallbacks = {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "DejaVu Sans"};
    QFont::insertSubstitutions("MS Sans Serif", fallbacks);
    QFont::insertSubstitutions("Tahoma", fallbacks);
}

QFont FontOf(const FontSpec& spec) {
    QFont font(ToQString(spec.face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

}  // namespace trisym::ui
