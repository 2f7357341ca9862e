// Lucas numbers (L = 2, 1, 3, 4, 7, 11, 18 …) of any size without a table:
// three consecutive ones are kept and the window moves one index per
// addition or subtraction, which costs as much as one digit's step of a
// top-down conversion. Asking for indices that walk up or down by small
// steps, as the conversions do, keeps every call cheap.
#pragma once

#include <array>

namespace trisym {

template <typename Integer>
class LucasWindow {
public:
    // L(j) for j >= 0; the reference is good until the next call.
    const Integer& operator()(int j) {
        while (j < base_) {
            // L(base - 1) = L(base + 1) - L(base), into the slot of L(base + 2).
            Slot(base_ + 2) = Slot(base_ + 1) - Slot(base_);
            --base_;
        }
        while (j > base_ + 2) {
            // L(base + 3) = L(base + 2) + L(base + 1), into the slot of L(base).
            Slot(base_) = Slot(base_ + 2) + Slot(base_ + 1);
            ++base_;
        }
        return Slot(j);
    }

private:
    Integer& Slot(int j) { return values_[static_cast<unsigned>(j) % 3]; }

    // L(base_ + t) for t = 0, 1, 2, each in values_[(base_ + t) % 3].
    std::array<Integer, 3> values_{Integer(2), Integer(1), Integer(3)};
    int base_ = 0;
};

}  // namespace trisym
