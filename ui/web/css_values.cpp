// The page's CSS values as text. Numbers are written by JavaScript's own
// conversion (through the page's runtime, in the browser and at build time
// alike), which is what a script writing the same style would give, and
// keeps the C library's floating-point printing and reading out of the
// page's WebAssembly.
#include "ui/web/css_values.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <string>

namespace trisym::web {

namespace {

// The shortest text that reads back as `value`, without an exponent: past
// 1e21 the integer's digits, below 1e-6 twenty decimals (their trailing
// zeros cut by the caller). Returns its length (at most size - 1, written
// with its NUL).
EM_JS(int, TrisymCssNumber, (double value, char* text, int size), {
    let written = String(value);
    if (written.includes("e")) {
        written = Math.abs(value) >= 1e21 ? BigInt(value).toString() : value.toFixed(20);
    }
    return stringToUTF8(written, text, size);
});

}  // namespace

std::string CssNumber(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return std::signbit(value) ? "-inf" : "inf";
    }
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    // A double's longest such text: 309 digits and a sign past 1e21, or
    // "-0." and 20 decimals below 1e-6.
    std::array<char, 320> text{};
    const int length = TrisymCssNumber(value, text.data(), static_cast<int>(text.size()));
    std::string written(text.data(), static_cast<std::size_t>(length));
    if (written.find('.') != std::string::npos) {
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.') {
            written.pop_back();
        }
    }
    return written;
}

std::string CssPixels(double value) { return CssNumber(value) + "px"; }

std::string CssColour(ui::Rgb colour) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    for (const unsigned channel : {static_cast<unsigned>(colour.red), static_cast<unsigned>(colour.green),
                                   static_cast<unsigned>(colour.blue)}) {
        text += digits[(channel >> 4U) & 15U];
        text += digits[channel & 15U];
    }
    return text;
}

}  // namespace trisym::web
