// Exact arithmetic in Z[phi] (numbers a + b*phi with integer a, b), used as
// an oracle for values of ternary digit strings: phi^2 = phi + 1, so the
// base phi^2 is 1 + phi and its inverse 2 - phi.
#pragma once

#include <cstdint>
#include <map>

namespace trisym::test_support {

struct ZPhi {
    std::int64_t a = 0;  // rational part
    std::int64_t b = 0;  // coefficient of phi

    friend ZPhi operator+(ZPhi x, ZPhi y) { return {x.a + y.a, x.b + y.b}; }
    friend ZPhi operator*(ZPhi x, ZPhi y) { return {x.a * y.a + x.b * y.b, x.a * y.b + x.b * y.a + x.b * y.b}; }
    friend ZPhi operator*(std::int64_t k, ZPhi x) { return {k * x.a, k * x.b}; }
    friend bool operator==(ZPhi, ZPhi) = default;
};

// (phi^2)^d for |d| small enough that the coefficients fit (|d| <= 40).
inline ZPhi BasePower(int d) {
    ZPhi result{1, 0};
    const ZPhi step = d >= 0 ? ZPhi{1, 1} : ZPhi{2, -1};
    for (int i = 0; i < (d >= 0 ? d : -d); ++i) {
        result = result * step;
    }
    return result;
}

// Sum of digit * (phi^2)^position over a position -> digit map.
inline ZPhi ValueOf(const std::map<int, int>& digits) {
    ZPhi sum;
    for (const auto& [position, digit] : digits) {
        sum = sum + static_cast<std::int64_t>(digit) * BasePower(position);
    }
    return sum;
}

}  // namespace trisym::test_support
