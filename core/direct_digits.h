// The digits of an integer in the mirror-symmetric notation, found from the
// top down with no counting: the weight of the pair of positions ±k is the
// Lucas number L(2k) (L = 2, 1, 3, 4, 7, 11, 18 …), the units digit weighs 1.
// The top position m is the smallest k with L(2k+1) ≥ |n|; then, for k from
// m down to 1, with r the remainder (|n| at the start), the digit is −1 when
// r ≤ −L(2k−2), 0 when r ≤ L(2k−1), else +1, and r loses digit·L(2k); the
// units digit is what remains. A negative n has every digit negated.
//
// One algorithm for every integer type: the fixed-size conversion of the
// window and the conversion of integers of any size use it; the latter's
// 64-bit route takes the same steps without branches and the lowest eight
// positions from a table (any_size_conversion.cpp), checked against it.
#pragma once

namespace trisym {

// `lucas(j)` is L(j) in the remainder's type (a signed type holding
// L(2m+1)); `digit(k, d)` receives d_k for k = m, m − 1, …, 0, each −1, 0 or
// +1. Returns m. `magnitude` is |n| (the caller negates the digits of a
// negative n).
template <typename Integer, typename Lucas, typename Digit>
int DirectDigits(const Integer& magnitude, Lucas&& lucas, Digit&& digit) {
    int top = 0;
    while (lucas(2 * top + 1) < magnitude) {
        ++top;
    }
    Integer remainder = magnitude;
    for (int k = top; k >= 1; --k) {
        int d = 1;
        if (remainder <= -lucas(2 * k - 2)) {
            d = -1;
        } else if (remainder <= lucas(2 * k - 1)) {
            d = 0;
        }
        if (d > 0) {
            remainder -= lucas(2 * k);
        } else if (d < 0) {
            remainder += lucas(2 * k);
        }
        digit(k, d);
    }
    digit(0, static_cast<int>(remainder > 0) - static_cast<int>(remainder < 0));
    return top;
}

}  // namespace trisym
