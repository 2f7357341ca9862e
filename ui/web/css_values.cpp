// The page's CSS values as text.
#include "ui/web/css_values.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace trisym::web {

namespace {

std::string Printed(const char* format, int precision, double value) {
    std::array<char, 64> text{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    std::snprintf(text.data(), text.size(), format, precision, value);
    return text.data();
}

}  // namespace

std::string CssNumber(double value) {
    // The fewest significant digits that read back as the value, as
    // JavaScript's Number to string conversion gives them, without an
    // exponent (which CSS would read, but a script would not write here).
    for (int precision = 1; precision <= 17; ++precision) {
        std::string text = Printed("%.*g", precision, value);
        if (std::strtod(text.c_str(), nullptr) == value) {
            if (text.find('e') == std::string::npos) {
                return text;
            }
            text = Printed("%.*f", 20, value);
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') {
                text.pop_back();
            }
            return text;
        }
    }
    return Printed("%.*g", 17, value);
}

std::string CssPixels(double value) { return CssNumber(value) + "px"; }

std::string CssColour(ui::Rgb colour) {
    std::array<char, 8> text{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", static_cast<unsigned>(colour.red),
                  static_cast<unsigned>(colour.green), static_cast<unsigned>(colour.blue));
    return text.data();
}

}  // namespace trisym::web
