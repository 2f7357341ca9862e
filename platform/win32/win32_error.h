// What a failed Windows call throws: the call's name, the system's reason
// and the error code, as in "RegisterClassExW failed: Class already exists
// (error 1410)". Every create and register call of the window goes through
// these, so a failure reaches the standard exception display instead of
// leaving a window without its class, menu, brush or font; the console
// converter words its failed reads and writes with FailureText.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

// The system's words for an error code, in the user's language, without
// the full stop and line break that end them; empty when it has none.
std::string SystemMessage(DWORD error);

// "<call> failed: <system message> (error <code>)"; without a system
// message for the code (or for code 0), "<call> failed (error <code>)".
std::string FailureText(std::string_view call, DWORD error);

// Throws std::runtime_error with the failure text of GetLastError(); call it
// straight after the failed call, before anything else can set the error.
[[noreturn]] void ThrowLastError(std::string_view call);

// The call's result, when it is not null, zero or FALSE; otherwise throws
// as ThrowLastError does. Checked(CreateMenu(), "CreateMenu").
template <typename Result>
Result Checked(Result result, std::string_view call) {
    if (!result) {
        ThrowLastError(call);
    }
    return result;
}

}  // namespace trisym::win32
