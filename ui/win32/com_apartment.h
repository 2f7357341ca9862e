// The GUI thread's single-threaded COM apartment, entered on demand. COM
// serves only what asks for it (the help page's opening, a screen reader),
// so ole32 is loaded for it then, not at start-up; the owner leaves the
// apartment and releases ole32 when it goes. Entering it again on a thread
// already in it is counted by COM, so several owners may each hold one.
#pragma once

#include "platform/win32/win32_api.h"
#include "ui/win32/system_library.h"

namespace trisym::win32 {

class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // False when ole32 could not be had or the thread is in another kind
    // of apartment.
    bool Entered() const { return entered_; }

private:
    const SystemLibrary ole32_{L"ole32.dll"};
    void(WINAPI* coUninitialize_)() = nullptr;
    bool entered_ = false;
};

}  // namespace trisym::win32
