// ShellExecuteW "open" hands the page to the browser registered for it.
// The shell and COM serve this command alone, so they are loaded on its
// first use instead of at start-up, where every start would pay for them.
// A result of 32 or less is a failure, told in the system's words: without
// that, a missing page or a system with no browser for it would leave the
// user with nothing at all.
#include "ui/win32/help_command.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_api.h"
#include "platform/win32/win32_error.h"
#include "ui/shared/help_failure.h"
#include "ui/shared/help_page_setting.h"
#include "ui/win32/com_apartment.h"
#include "ui/win32/system_library.h"

// After windows.h, which it needs; only its declarations are used.
#include <shellapi.h>

namespace trisym::win32 {

namespace {

// The system error that a ShellExecuteW result of 32 or less stands for.
DWORD ErrorOfShellResult(std::intptr_t result) {
    switch (result) {
        case 0:
            return ERROR_OUTOFMEMORY;
        case SE_ERR_SHARE:
            return ERROR_SHARING_VIOLATION;
        case SE_ERR_ASSOCINCOMPLETE:
        case SE_ERR_NOASSOC:
            return ERROR_NO_ASSOCIATION;
        case SE_ERR_DDETIMEOUT:
        case SE_ERR_DDEFAIL:
        case SE_ERR_DDEBUSY:
            return ERROR_DDE_FAIL;
        case SE_ERR_DLLNOTFOUND:
            return ERROR_DLL_NOT_FOUND;
        default:
            // SE_ERR_FNF, SE_ERR_PNF, SE_ERR_ACCESSDENIED, SE_ERR_OOM and
            // ERROR_BAD_FORMAT are the system's own codes.
            return static_cast<DWORD>(result);
    }
}

// Why the page did not open: the system's words for the error, or, for an
// error it has no words for, the call and the code.
[[noreturn]] void ThrowShellFailure(const std::wstring& target, DWORD error) {
    std::string reason = SystemMessage(error);
    if (reason.empty()) {
        reason = FailureText("ShellExecuteW", error);
    }
    ui::ThrowHelpFailure(Utf8(target), reason);
}

// shell32's open command, and the single-threaded COM apartment that it
// wants on the GUI thread (a handler it starts may be a COM object). Both
// stay until the program ends.
class HelpShell {
public:
    HelpShell() = default;
    HelpShell(const HelpShell&) = delete;
    HelpShell& operator=(const HelpShell&) = delete;

    void Open(const std::wstring& target) const {
        if (shellExecute_ == nullptr) {
            ThrowShellFailure(target, loadError_);
        }
        const auto result = reinterpret_cast<std::intptr_t>(
            shellExecute_(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        if (result <= 32) {
            ThrowShellFailure(target, ErrorOfShellResult(result));
        }
    }

private:
    // Declared first: entered before and left after the rest is loaded.
    const ComApartment apartment_;
    const SystemLibrary shell32_{L"shell32.dll"};
    const decltype(&ShellExecuteW) shellExecute_ = shell32_.Find<decltype(&ShellExecuteW)>("ShellExecuteW");
    // Why shell32 or its command could not be had, taken straight after.
    const DWORD loadError_ = shellExecute_ != nullptr          ? ERROR_SUCCESS
                             : GetLastError() != ERROR_SUCCESS ? GetLastError()
                                                               : ERROR_PROC_NOT_FOUND;
};

// Made on the first request, on the GUI thread; released when the program
// exits, after its windows have gone.
const HelpShell& Shell() {
    static const HelpShell shell;
    return shell;
}

std::wstring ExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // truncated: try a longer buffer
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace

std::wstring HelpPageTarget() {
    if (const std::string_view url = ui::ConfiguredHelpPageUrl(); !url.empty()) {
        return Wide(url);
    }
    std::wstring relative = Wide(ui::ShippedHelpPagePath());
    std::replace(relative.begin(), relative.end(), L'/', L'\\');
    return ExecutableFolder() + relative;
}

void OpenHelpPage() { Shell().Open(HelpPageTarget()); }

}  // namespace trisym::win32
