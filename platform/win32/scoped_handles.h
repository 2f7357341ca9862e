// Owners for the Windows handles that need no window, so that every handle
// taken is given back on every path, exceptions included: global memory
// and its lock (GlobalLock/GlobalUnlock), references to COM objects. The
// window layer's own (GDI objects, menus, device contexts, the clipboard)
// are in ui/win32/window_handles.h.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

struct GlobalMemoryDeleter {
    void operator()(void* memory) const noexcept { GlobalFree(static_cast<HGLOBAL>(memory)); }
};
// Global memory not yet handed over (SetClipboardData takes it: release()).
using GlobalMemory = std::unique_ptr<void, GlobalMemoryDeleter>;

struct ComReleaser {
    template <typename Interface>
    void operator()(Interface* object) const noexcept {
        object->Release();
    }
};
// One reference to a COM object (any interface). A reference handed out
// through an out parameter leaves its owner with release().
template <typename Interface>
using ComReference = std::unique_ptr<Interface, ComReleaser>;

// A global memory block locked as an array of `Element`; Get() is nullptr
// when it cannot be locked (a discarded block).
template <typename Element>
class ScopedGlobalLock {
public:
    explicit ScopedGlobalLock(HGLOBAL memory)
        : memory_(memory), data_(static_cast<Element*>(GlobalLock(memory))) {}
    ~ScopedGlobalLock() {
        if (data_ != nullptr) {
            GlobalUnlock(memory_);
        }
    }
    ScopedGlobalLock(const ScopedGlobalLock&) = delete;
    ScopedGlobalLock& operator=(const ScopedGlobalLock&) = delete;

    Element* Get() const { return data_; }
    // The block's size in whole elements.
    std::size_t Size() const { return GlobalSize(memory_) / sizeof(Element); }

private:
    HGLOBAL memory_;
    Element* data_;
};

}  // namespace trisym::win32
