// FormatMessageW gives the system's text for an error code, in the user's
// language, ending in a line break that the display does not want.
#include "platform/win32/win32_error.h"

#include <memory>
#include <stdexcept>

#include "platform/win32/wide_text.h"

namespace trisym::win32 {

std::string SystemMessage(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // The system's buffer goes whatever happens below.
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(buffer, &LocalFree);
    if (length == 0 || buffer == nullptr) {
        return {};
    }
    std::wstring_view text(buffer, length);
    // The display adds its own full stop where one is due.
    while (!text.empty() &&
           (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.')) {
        text.remove_suffix(1);
    }
    return Utf8(text);
}

std::string FailureText(std::string_view call, DWORD error) {
    std::string text(call);
    text += " failed";
    // Code 0 ("completed successfully") is what a call that failed without
    // saying why leaves behind: no reason then.
    if (const std::string reason = error != 0 ? SystemMessage(error) : std::string(); !reason.empty()) {
        text += ": " + reason;
    }
    text += " (error " + std::to_string(error) + ")";
    return text;
}

void ThrowLastError(std::string_view call) {
    const DWORD error = GetLastError();
    throw std::runtime_error(FailureText(call, error));
}

}  // namespace trisym::win32
