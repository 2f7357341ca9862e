// The platform layer's owners give back what they took when their scope
// ends, as the system itself reports it: the lock count of a memory block,
// the references of a COM object.
#include <gtest/gtest.h>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/win32_error.h"

namespace trisym::win32 {
namespace {

TEST(ScopedHandles, GlobalLockIsUndoneAtTheEnd) {
    const GlobalMemory memory(Checked(GlobalAlloc(GMEM_MOVEABLE, 64), "GlobalAlloc"));
    {
        const ScopedGlobalLock<wchar_t> chars(memory.get());
        ASSERT_NE(chars.Get(), nullptr);
        EXPECT_EQ(chars.Size(), 32u);
        EXPECT_EQ(GlobalFlags(memory.get()) & GMEM_LOCKCOUNT, 1u);
    }
    EXPECT_EQ(GlobalFlags(memory.get()) & GMEM_LOCKCOUNT, 0u);
}

// An object with COM's reference counting, counting its releases.
struct CountedObject {
    int releases = 0;
    unsigned long Release() {
        ++releases;
        return 0;
    }
};

TEST(ScopedHandles, ComReferenceIsReleasedOnceAtTheEnd) {
    CountedObject object;
    {
        const ComReference<CountedObject> reference(&object);
        EXPECT_EQ(object.releases, 0);
    }
    EXPECT_EQ(object.releases, 1);
    {
        ComReference<CountedObject> handed_out(&object);
        static_cast<void>(handed_out.release());
    }
    EXPECT_EQ(object.releases, 1);
}

}  // namespace
}  // namespace trisym::win32
