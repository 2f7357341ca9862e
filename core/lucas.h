// The Lucas numbers that fit in 64 signed bits, as one table for every
// conversion: L(0) = 2, L(1) = 1, L(j) = L(j - 1) + L(j - 2), so
// 2, 1, 3, 4, 7, 11, 18 … up to L(89) = 3980154972736918051 (about 2^61.8),
// the largest of odd index below 2^63. L(2k) is the weight of the positions
// +k and -k together (b^k + b^-k, b = phi^2), and L(2k + 1) the largest
// magnitude whose top position is k. Beyond the table, LucasWindow
// (lucas_window.h) computes them of any size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace trisym {

inline constexpr std::size_t SmallLucasCount = 90;

inline constexpr std::array<std::int64_t, SmallLucasCount> SmallLucas = [] {
    std::array<std::int64_t, SmallLucasCount> lucas{2, 1};
    for (std::size_t j = 2; j < SmallLucasCount; ++j) {
        lucas[j] = lucas[j - 1] + lucas[j - 2];
    }
    return lucas;
}();
static_assert(SmallLucas[SmallLucasCount - 1] == 3'980'154'972'736'918'051);

// L(j) for 0 <= j < SmallLucasCount, as DirectDigits asks for it.
constexpr std::int64_t SmallLucasOf(int j) { return SmallLucas[static_cast<std::size_t>(j)]; }

}  // namespace trisym
