// Character heights are given in pixels, so the font height is negative
// (character height, not cell height), scaled for the DPI. Every text the
// forms draw is Russian, so the fonts ask for the Cyrillic character set:
// with the default set, a system whose ANSI code page is not 1251 maps
// "MS Sans Serif" to its Western bitmap face, which has no Cyrillic glyphs
// and draws every letter as a box.
#include "ui/win32/fonts.h"

#include "platform/win32/wide_text.h"
#include "ui/win32/dpi.h"

namespace trisym::win32 {

Font CreateDescribedFont(const ui::FontDescription& spec, const ui::FontDescription& formFont, int dpi) {
    const ui::FontDescription& face = spec.face.empty() ? formFont : spec;
    const int pixelHeight = spec.pixelHeight != 0 ? spec.pixelHeight : formFont.pixelHeight;
    const std::wstring faceName = Wide(face.face);
    return Font(
        Checked(CreateFontW(-Scale(pixelHeight, dpi), 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, FALSE,
                            spec.underline ? TRUE : FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, faceName.c_str()),
                "CreateFontW"));
}

}  // namespace trisym::win32
