// The value of a decimal text directly and by halves. The bytes are digits
// (each one's value modulo 10, the first the top one): both ways, and the
// way chosen by size, equal BigInteger's reading of the same digits
// (leading zeros included).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/big_integer.h"
#include "core/decimal_value.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string digits(size, '0');
    for (std::size_t i = 0; i < size; ++i) {
        digits[i] = static_cast<char>('0' + data[i] % 10);
    }
    // BigInteger reads a leading zero as the mark of octal: its oracle gets
    // the significant digits alone.
    const std::size_t first = digits.find_first_not_of('0');
    const trisym::BigInteger expected =
        first == std::string::npos ? trisym::BigInteger(0) : trisym::BigInteger(digits.substr(first));
    FUZZ_CHECK(trisym::any_size::DecimalValueDirectly(digits) == expected);
    FUZZ_CHECK(trisym::any_size::DecimalValueByHalves(digits) == expected);
    FUZZ_CHECK(trisym::any_size::DecimalValue(digits) == expected);
    return 0;
}
