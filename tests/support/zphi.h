// Exact arithmetic in Z[phi] (numbers a + b*phi with integer a, b), used as
// an oracle for values of ternary digit strings: phi^2 = phi + 1, so the
// base phi^2 is 1 + phi and its inverse 2 - phi. The coefficients are 64-bit
// integers (ZPhi) or of any size (BasicZPhi<BigInteger>).
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace trisym::test_support {

template <typename Integer>
struct BasicZPhi {
    Integer a = 0;  // rational part
    Integer b = 0;  // coefficient of phi

    friend BasicZPhi operator+(const BasicZPhi& x, const BasicZPhi& y) { return {x.a + y.a, x.b + y.b}; }
    friend BasicZPhi operator*(const BasicZPhi& x, const BasicZPhi& y) {
        return {x.a * y.a + x.b * y.b, x.a * y.b + x.b * y.a + x.b * y.b};
    }
    friend BasicZPhi operator*(const Integer& k, const BasicZPhi& x) { return {k * x.a, k * x.b}; }
    friend bool operator==(const BasicZPhi&, const BasicZPhi&) = default;
};

using ZPhi = BasicZPhi<std::int64_t>;

// (phi^2)^d; with 64-bit coefficients for |d| small enough that they fit
// (|d| <= 40).
template <typename Integer = std::int64_t>
BasicZPhi<Integer> BasePower(int d) {
    BasicZPhi<Integer> result{1, 0};
    const BasicZPhi<Integer> step = d >= 0 ? BasicZPhi<Integer>{1, 1} : BasicZPhi<Integer>{2, -1};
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

// The value of a whole ternary text read as written, digits '1', '0' and
// 'I' before and after an optional comma: the part before the comma by
// Horner's rule in base phi^2 from the top, the part after it from the
// bottom, multiplying by 1 + phi or by 2 - phi (no table of weights). Any
// other character counts as 0.
template <typename Integer>
BasicZPhi<Integer> ValueOfText(std::string_view text) {
    const auto digitOf = [](char c) { return c == '1' ? 1 : (c == 'I' ? -1 : 0); };
    const auto comma = text.find(',');
    const std::string_view before = text.substr(0, comma);
    const std::string_view after = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    BasicZPhi<Integer> whole;
    for (const char c : before) {
        // whole * (1 + phi) = (a + b) + (a + 2b) phi, then the digit.
        whole = {whole.a + whole.b + digitOf(c), whole.a + 2 * whole.b};
    }
    BasicZPhi<Integer> fraction;
    for (auto c = after.rbegin(); c != after.rend(); ++c) {
        // (fraction + digit) * (2 - phi) = (2a - b) + (b - a) phi.
        const Integer a = fraction.a + digitOf(*c);
        fraction = {2 * a - fraction.b, fraction.b - a};
    }
    return whole + fraction;
}

}  // namespace trisym::test_support
