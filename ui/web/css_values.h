// Values written into the page's CSS: lengths in pixels, colours, and
// numbers as a script would write them (the shortest text that reads back
// as the same double), so the page's styles are the same whichever side
// computes them.
#pragma once

#include <string>

#include "ui/shared/form_description.h"

namespace trisym::web {

[[nodiscard]] std::string CssNumber(double value);
[[nodiscard]] std::string CssPixels(double value);
// "#rrggbb", lower-case hexadecimal.
[[nodiscard]] std::string CssColour(ui::Rgb colour);

}  // namespace trisym::web
