// What answering a screen reader takes from the system: oleacc (the
// standard accessible object of a window, and the passing of an object to
// the client that asked for it), oleaut32 (the strings handed out) and the
// GUI thread's COM apartment. They are loaded when a client first asks
// (WM_GETOBJECT), not at start-up, which most runs would pay for nothing,
// and kept until the program ends.
#pragma once

#include <string_view>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/win32_api.h"
#include "ui/win32/com_apartment.h"
#include "ui/win32/system_library.h"

// After windows.h, which it needs.
#include <oleacc.h>

namespace trisym::win32 {

class AccessibilityRuntime {
public:
    // The runtime, loaded on the first call (on the GUI thread); nullptr
    // when the system lacks part of it.
    static const AccessibilityRuntime* Get();

    AccessibilityRuntime(const AccessibilityRuntime&) = delete;
    AccessibilityRuntime& operator=(const AccessibilityRuntime&) = delete;

    // The system's own object for the window's client area; empty when it
    // has none.
    ComReference<IAccessible> StandardObject(HWND window) const;

    // WM_GETOBJECT's result handing `object` to the client; 0 when it
    // cannot be handed out.
    LRESULT Result(WPARAM wParam, IAccessible* object) const;

    // A string for a client, which frees it; nullptr when out of memory.
    BSTR String(std::wstring_view text) const;

private:
    AccessibilityRuntime();
    ~AccessibilityRuntime() = default;
    bool Complete() const;

    const SystemLibrary oleaut32_{L"oleaut32.dll"};
    const SystemLibrary oleacc_{L"oleacc.dll"};
    const decltype(&SysAllocStringLen) sysAllocStringLen_;
    const decltype(&CreateStdAccessibleObject) createStdAccessibleObject_;
    const decltype(&LresultFromObject) lresultFromObject_;
    // Declared last: left first, while the libraries that objects handed out
    // live in are still there.
    const ComApartment apartment_;
};

}  // namespace trisym::win32
