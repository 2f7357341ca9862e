// Random integers of any size for the tests of the conversions of any size:
// the same ones on every run for a seed, so a failure can be replayed.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/big_integer.h"

namespace trisym::test_support {

// `count` integers of 1 to `maxDigits` decimal digits, both signs.
inline std::vector<BigInteger> RandomIntegers(int count, int maxDigits, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<BigInteger> integers;
    for (int i = 0; i < count; ++i) {
        const int digits = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(maxDigits));
        std::string text(1, static_cast<char>('1' + random() % 9));
        for (int d = 1; d < digits; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        integers.emplace_back(text);
        if (random() % 2 == 0) {
            integers.back() = -integers.back();
        }
    }
    return integers;
}

}  // namespace trisym::test_support
