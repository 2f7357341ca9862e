// The DLL is named by its full path in the system folder: that works on
// every Windows the program supports, with or without the update that
// brought LoadLibraryEx's search flags to Windows 7.
#include "ui/win32/system_library.h"

#include <string>

namespace trisym::win32 {

namespace {

std::wstring SystemFolder() {
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
        if (length == 0) {
            return {};
        }
        if (length < folder.size()) {
            folder.resize(length);
            return folder;
        }
        folder.resize(length);  // too short: length is the size it needs
    }
}

}  // namespace

SystemLibrary::SystemLibrary(std::wstring_view fileName) {
    const std::wstring folder = SystemFolder();
    if (!folder.empty()) {
        const std::wstring path = folder + L'\\' + std::wstring(fileName);
        module_ = LoadLibraryW(path.c_str());
    }
}

SystemLibrary::~SystemLibrary() {
    if (module_ != nullptr) {
        FreeLibrary(module_);
    }
}

FARPROC SystemLibrary::FindAddress(const char* name) const {
    return module_ != nullptr ? GetProcAddress(module_, name) : nullptr;
}

}  // namespace trisym::win32
