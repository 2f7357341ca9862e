// An oracle for the representation of an integer of any size, by counting
// in bulk: each position from -R to R holds a counter of its digit + 1
// units (0, 1 or 2 for the digits I, 0 and 1; 1 everywhere for zero). The
// magnitude's units all go onto position 0 at once; then any counter of 3
// or more overflows, giving floor(c / 3) units to each neighbour and keeping
// c mod 3 (three units at b^p are worth one at b^(p+1) and one at b^(p-1)),
// until none overflows. Nothing here knows the weights of the positions.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace trisym::test_support {

// The whole text ("1I1,I1"; "0", "1", "I" without a comma) of `n`.
template <typename Integer>
std::string CountedRepresentation(const Integer& n) {
    const bool negative = n < 0;
    // counters[i] belongs to position i - centre; the vector grows by a
    // position on each side whenever an end overflows.
    std::vector<Integer> counters(3, Integer(1));
    std::size_t centre = 1;
    counters[centre] += negative ? Integer(-n) : n;
    for (bool overflowed = true; overflowed;) {
        overflowed = false;
        for (std::size_t i = 0; i < counters.size(); ++i) {
            if (counters[i] < 3) {
                continue;
            }
            overflowed = true;
            if (i == 0 || i + 1 == counters.size()) {
                counters.insert(counters.begin(), Integer(1));
                counters.push_back(Integer(1));
                ++centre;
                ++i;
            }
            const Integer units = counters[i] / 3;
            counters[i] -= 3 * units;
            counters[i - 1] += units;
            counters[i + 1] += units;
        }
    }
    const auto symbol = [&](std::size_t i) {
        const int digit = static_cast<int>(counters[i]) - 1;
        return digit == 0 ? '0' : ((digit > 0) != negative ? '1' : 'I');
    };
    std::size_t top = counters.size() - 1;
    while (top > centre && counters[top] == 1) {
        --top;
    }
    // The digits at positions top - centre … 0, then -1 … -(top - centre).
    std::string text;
    for (std::size_t i = top + 1; i-- > centre;) {
        text += symbol(i);
    }
    if (top > centre) {
        text += ',';
        for (std::size_t position = 1; position <= top - centre; ++position) {
            text += symbol(centre - position);
        }
    }
    return text;
}

}  // namespace trisym::test_support
