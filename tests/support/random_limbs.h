// Limb arrays for the tests of the limb and transform products: random
// limbs drawn the same way on every run for a seed, and the value of an
// array as a BigInteger (Boost's own reading of the bits, the oracle's side).
#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "core/big_integer.h"
#include "core/limb_multiplication.h"

namespace trisym::test_support {

// `size` random limbs.
inline std::vector<any_size::Limb> RandomLimbs(std::mt19937_64& random, std::size_t size) {
    std::vector<any_size::Limb> limbs(size);
    std::generate(limbs.begin(), limbs.end(), [&] { return random(); });
    return limbs;
}

// The natural number of `limbs`, the lowest first.
inline BigInteger ValueOfLimbs(const std::vector<any_size::Limb>& limbs) {
    BigInteger value;
    import_bits(value, limbs.begin(), limbs.end(), 64, false);
    return value;
}

}  // namespace trisym::test_support
