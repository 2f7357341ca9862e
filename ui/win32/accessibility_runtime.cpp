// The accessibility libraries, found in the system folder.
#include "ui/win32/accessibility_runtime.h"

#include <limits>

namespace trisym::win32 {

// The pointers are looked up through the two library members, so those must be declared before
// them in the class.
AccessibilityRuntime::AccessibilityRuntime()
    : sysAllocStringLen_(oleaut32_.Find<decltype(&SysAllocStringLen)>("SysAllocStringLen")),
      createStdAccessibleObject_(oleacc_.Find<decltype(&CreateStdAccessibleObject)>("CreateStdAccessibleObject")),
      lresultFromObject_(oleacc_.Find<decltype(&LresultFromObject)>("LresultFromObject")) {}

bool AccessibilityRuntime::Complete() const {
    return sysAllocStringLen_ != nullptr && createStdAccessibleObject_ != nullptr && lresultFromObject_ != nullptr;
}

const AccessibilityRuntime* AccessibilityRuntime::Get() {
    // Built once, on the first call, and kept; if a function was missing then, every later call
    // returns null too.
    static const AccessibilityRuntime runtime;
    return runtime.Complete() ? &runtime : nullptr;
}

ComReference<IAccessible> AccessibilityRuntime::StandardObject(HWND window) const {
    void* object = nullptr;
    // The pointer is not checked here: callers come through Get, which hands out only a complete
    // runtime.
    if (FAILED(createStdAccessibleObject_(window, OBJID_CLIENT, __uuidof(IAccessible), &object))) {
        return nullptr;
    }
    return ComReference<IAccessible>(static_cast<IAccessible*>(object));
}

LRESULT AccessibilityRuntime::Result(WPARAM wParam, IAccessible* object) const {
    const LRESULT result = lresultFromObject_(__uuidof(IAccessible), wParam, object);
    // A failure comes back as a negative error code and is turned into 0, no object.
    return result > 0 ? result : 0;
}

BSTR AccessibilityRuntime::String(std::wstring_view text) const {
    // The length parameter is 32 bits wide: uncut, 2^32 + 5 characters would be passed as 5.
    if (text.size() > std::numeric_limits<UINT>::max()) {
        return nullptr;
    }
    return sysAllocStringLen_(text.data(), static_cast<UINT>(text.size()));
}

}  // namespace trisym::win32
