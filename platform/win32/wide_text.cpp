// UTF-8 <-> UTF-16 through the system's converters.
#include "platform/win32/wide_text.h"

#include <limits>
#include <stdexcept>

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

namespace {

// Both directions measure the text, size a string and fill it with a second call; the converters
// count in int, so a longer text throws here before the cast could change its length.
int CheckedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("text too long");
    }
    return static_cast<int>(size);
}

}  // namespace

std::wstring Wide(std::string_view utf8) {
    // The converters treat a length of 0 as an error, so empty text returns before them.
    if (utf8.empty()) {
        return {};
    }
    const int size = CheckedLength(utf8.size());
    // With no buffer the call only counts: "é", 2 bytes, gives 1. The explicit size means no
    // terminator is needed or counted.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = CheckedLength(wide.size());
    // For CP_UTF8 the last two arguments must be null.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring WideLines(std::string_view utf8) {
    std::wstring lines;
    for (const wchar_t c : Wide(utf8)) {
        // "a\nb" grows from 3 units to 4.
        if (c == L'\n') {
            lines += L'\r';
        }
        lines += c;
    }
    return lines;
}

}  // namespace trisym::win32
