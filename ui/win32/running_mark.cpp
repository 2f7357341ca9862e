// The running mark: the named mutex, made and found.
#include "ui/win32/running_mark.h"

#include <string>

namespace trisym::win32 {

namespace {

std::wstring GlobalName() { return std::wstring(L"Global\\") + RunningMutexName; }

}  // namespace

RunningMark::RunningMark() : mutex_(CreateMutexW(nullptr, FALSE, GlobalName().c_str())) {}

bool TrisymRunning() {
    const HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, GlobalName().c_str());
    if (mutex == nullptr) {
        return false;
    }
    CloseHandle(mutex);
    return true;
}

}  // namespace trisym::win32
