// The ternary value by halves. Each byte gives a digit (its value modulo 3:
// I, 0 or 1, the symbol written in either case): the value by halves equals
// the sum of the weights one by one, and Horner's rule in Z[phi] on the
// whole text (the digits, a comma and their mirror) gives it with no phi.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/big_integer.h"
#include "core/ternary_value.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/zphi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string digits;
    std::string upper;
    for (std::size_t i = 0; i < size; ++i) {
        const int digit = data[i] % 3 - 1;
        digits += digit == 0 ? '0' : (digit > 0 ? '1' : ((data[i] & 0x80U) != 0 ? 'i' : 'I'));
        upper += digit == 0 ? '0' : (digit > 0 ? '1' : 'I');
    }
    const std::size_t first = digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? std::string() : digits.substr(first);
    const std::string significantUpper = first == std::string::npos ? std::string() : upper.substr(first);

    const trisym::BigInteger byHalves = trisym::any_size::TernaryValueByHalves(significant);
    FUZZ_CHECK(byHalves == trisym::any_size::TernaryValueByWeights(significant));
    FUZZ_CHECK(byHalves == trisym::any_size::TernaryValue(significant));

    std::string whole = significantUpper.empty() ? "0" : significantUpper;
    if (whole.size() > 1) {
        whole += ',';
        whole.append(significantUpper.rbegin() + 1, significantUpper.rend());
    }
    const auto exact = trisym::test_support::ValueOfText<trisym::BigInteger>(whole);
    FUZZ_CHECK(exact.b == 0);
    FUZZ_CHECK(exact.a == byHalves);
    return 0;
}
