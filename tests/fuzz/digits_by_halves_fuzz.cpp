// The digits by halves against the top-down steps. The first byte chooses the
// leaf size and whether the remainders wanted alone come modulo a Mersenne
// number, the second the skew of the estimates and whether the nodes of up
// to LargestMiddle positions run on the fixed width, the third how the rest
// makes the integer: its bytes as a number in base 256, a Lucas number
// L(2k + 1) or L(2k) with an offset (the remainders on a threshold at every
// position), or the value of a digit string built from runs (the runs the
// walk to the next tile follows), each of either sign.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/big_integer.h"
#include "core/direct_digits.h"
#include "core/lucas_window.h"
#include "core/ternary_by_halves.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Kept below the sizes where the top-down oracle's square cost shows.
constexpr std::size_t MaxBytes = 160;

trisym::BigInteger IntegerOf(int kind, const std::uint8_t* data, std::size_t size,
                             trisym::LucasWindow<trisym::BigInteger>& lucas) {
    trisym::BigInteger n = 0;
    if (kind == 0) {
        for (std::size_t i = 0; i < size; ++i) {
            n = (n << 8) + data[i];
        }
    } else if (kind == 1) {
        const int k = size > 1 ? (data[0] << 8 | data[1]) % 700 : 1;
        const int offset = size > 2 ? data[2] % 41 - 20 : 0;
        n = lucas(2 * k + (size > 3 && data[3] % 2 != 0 ? 1 : 0)) + offset;
    } else {
        // Each byte a run: its digit and its length; the top digit first.
        int position = 0;
        for (std::size_t i = 0; i < size; ++i) {
            position += 1 + (data[i] / 3) % 40;
        }
        for (std::size_t i = 0; i < size; ++i) {
            const int digit = data[i] % 3 - 1;
            for (int run = 1 + (data[i] / 3) % 40; run > 0; --run) {
                --position;
                n += digit * (position == 0 ? trisym::BigInteger(1) : lucas(2 * position));
            }
        }
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > MaxBytes) {
        return 0;
    }
    const int leaf = 1 + data[0] % trisym::by_halves::LargestLeaf;
    const int skew = data[1] % 61 - 30;
    trisym::LucasWindow<trisym::BigInteger> lucas;
    const trisym::BigInteger n = IntegerOf(data[2] % 3, data + 3, size - 3, lucas);
    const trisym::BigInteger magnitude = abs(n);

    std::string topDown;
    trisym::DirectDigits(magnitude, lucas, [&](int, int d) { topDown += "I01"[d + 1]; });
    const std::size_t first = topDown.find_first_not_of('0');
    topDown = first == std::string::npos ? "0" : topDown.substr(first);

    const int middle = (data[1] / 61) % 2 == 0 ? trisym::by_halves::LargestMiddle : 0;
    const auto wrap = (data[0] / 88) % 2 == 0 ? trisym::by_halves::Wrap::Always : trisym::by_halves::Wrap::Never;
    FUZZ_CHECK(trisym::TernaryDigitsByHalves(magnitude, leaf, skew, middle, wrap) == topDown);
    return 0;
}
