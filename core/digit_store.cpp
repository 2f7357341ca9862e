// The digit store and its unit increment.
#include "core/digit_store.h"

namespace trisym {

void DigitStore::ResetDigits() { ZeroFlag.fill(1); }

void DigitStore::IncrementAt(int d) {
    const int cell = CellOf(d);
    if (ZeroFlag[cell] == 1) {  // 0 -> 1
        ZeroFlag[cell] = 0;
        PlusFlag[cell] = 1;
        return;
    }
    if (PlusFlag[cell] == 0) {  // I -> 0
        ZeroFlag[cell] = 1;
        return;
    }
    // 1 -> I with a carry both ways: 2 b^d = b^(d+1) - b^d + b^(d-1).
    ZeroFlag[cell] = 0;
    PlusFlag[cell] = 0;
    IncrementAt(d + 1);
    IncrementAt(d - 1);
}

DigitStore& ModuleDigitStore() {
    static DigitStore store;  // zero-initialised: every cell reads -1
    return store;
}

}  // namespace trisym
