// ShellExecuteW "open" hands the page to the browser registered for it.
#include "ui/win32/help_command.h"

#include <algorithm>

#include "ui/shared/help_page_setting.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/win32_api.h"

#include <shellapi.h>

namespace trisym::win32 {

namespace {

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

void OpenHelpPage() {
    const std::wstring target = HelpPageTarget();
    // The result is not checked: whatever the browser shows is all the user sees.
    ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace trisym::win32
