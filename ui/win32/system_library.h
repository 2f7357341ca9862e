// A DLL of Windows' own, loaded from the system folder when a command first
// needs it rather than at start-up, and released with its owner.
#pragma once

#include <string_view>

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

class SystemLibrary {
public:
    // Loads `fileName` (e.g. L"shell32.dll") from the system folder only, so
    // a DLL of that name beside the executable or in the current folder is
    // never picked up. Loaded() tells whether it was found.
    explicit SystemLibrary(std::wstring_view fileName);
    ~SystemLibrary();
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    bool Loaded() const { return module_ != nullptr; }

    // The exported function `name` as a pointer of type `Function` (give it
    // decltype(&TheFunction), so the signature is the header's), or nullptr
    // when the DLL did not load or lacks it.
    template <typename Function>
    Function Find(const char* name) const {
        // The cast is how GetProcAddress is used; the caller names the signature.
        return reinterpret_cast<Function>(reinterpret_cast<void*>(FindAddress(name)));
    }

private:
    FARPROC FindAddress(const char* name) const;

    HMODULE module_ = nullptr;
};

}  // namespace trisym::win32
