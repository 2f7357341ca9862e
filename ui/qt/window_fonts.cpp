// Fonts with their fall-backs.
#include "window_fonts.h"

#include <QStringList>

namespace trisym::ui {

void RegisterFontSubstitutions() {
    const QStringList fallbacks = {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "DejaVu Sans"};
    QFont::insertSubstitutions("MS Sans Serif", fallbacks);
    QFont::insertSubstitutions("Tahoma", fallbacks);
}

namespace {

QFont Font(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont SansSerifFont(int pixelHeight) { return Font("MS Sans Serif", pixelHeight, false); }

QFont TahomaFont(int pixelHeight, bool bold) { return Font("Tahoma", pixelHeight, bold); }

}  // namespace trisym::ui
