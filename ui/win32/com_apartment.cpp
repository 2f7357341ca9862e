// Entering and leaving the apartment through ole32's own functions.
#include "ui/win32/com_apartment.h"

// After windows.h, which it needs; only its declarations are used.
#include <objbase.h>

namespace trisym::win32 {

ComApartment::ComApartment() : coUninitialize_(ole32_.Find<decltype(&CoUninitialize)>("CoUninitialize")) {
    const auto coInitializeEx = ole32_.Find<decltype(&CoInitializeEx)>("CoInitializeEx");
    entered_ = coInitializeEx != nullptr && coUninitialize_ != nullptr &&
               SUCCEEDED(coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

ComApartment::~ComApartment() {
    if (entered_) {
        coUninitialize_();
    }
}

}  // namespace trisym::win32
