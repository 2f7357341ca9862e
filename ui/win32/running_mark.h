// The mark a running Trisym leaves for its installer: a named mutex, held
// from start-up to exit, in the namespace every session sees, so that an
// installer run by any user finds a copy running anywhere before it
// replaces the files that copy runs from.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

// The mutex's name without its namespace (also given to the installer).
inline constexpr wchar_t RunningMutexName[] = TRISYM_RUNNING_MUTEX;

class RunningMark {
public:
    // Creates (or opens, when another copy runs) the mutex. A mark that
    // cannot be made is no reason not to run: the program goes on without.
    RunningMark();

    // The mark is there, to be found by name.
    bool Held() const { return mutex_ != nullptr; }

private:
    struct Closer {
        void operator()(HANDLE handle) const { CloseHandle(handle); }
    };
    std::unique_ptr<std::remove_pointer_t<HANDLE>, Closer> mutex_;
};

// Whether a mark of a running Trisym can be found now.
bool TrisymRunning();

}  // namespace trisym::win32
