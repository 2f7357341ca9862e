// Checks of a limb product against BigInteger's product of the same limbs,
// for the tests of the limb kernels and of their schoolbook rows: every limb
// of the result written (the result's limbs start as a pattern), by the
// whole product and by the schoolbook rows alone.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/big_integer.h"
#include "core/limb_multiplication.h"
#include "tests/support/random_limbs.h"

namespace trisym::test_support {

inline void ExpectProduct(const std::vector<any_size::Limb>& x, const std::vector<any_size::Limb>& y) {
    SCOPED_TRACE(std::to_string(x.size()) + " x " + std::to_string(y.size()) + " limbs");
    const BigInteger expected = ValueOfLimbs(x) * ValueOfLimbs(y);
    std::vector<any_size::Limb> product(x.size() + y.size(), 0x5A5A'5A5A'5A5A'5A5AULL);
    any_size::MultiplyLimbs(product, x, y);
    ASSERT_EQ(ValueOfLimbs(product), expected);
    std::fill(product.begin(), product.end(), 0xA5A5'A5A5'A5A5'A5A5ULL);
    any_size::MultiplyLimbsBySchoolbook(product, x, y);
    ASSERT_EQ(ValueOfLimbs(product), expected);
}

// x^2, x passed twice as one span (the square's own kernels).
inline void ExpectSquare(const std::vector<any_size::Limb>& x) {
    SCOPED_TRACE(std::to_string(x.size()) + " limbs squared");
    std::vector<any_size::Limb> square(2 * x.size(), 0x5A5A'5A5A'5A5A'5A5AULL);
    any_size::MultiplyLimbs(square, x, x);
    ASSERT_EQ(ValueOfLimbs(square), ValueOfLimbs(x) * ValueOfLimbs(x));
}

}  // namespace trisym::test_support
