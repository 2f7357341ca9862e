// Integer to ternary over arbitrary 32-bit inputs: the line is the prefix,
// the digits, a comma and their mirror (no comma for 0, 1 and -1), the
// leading digit carries the sign, and the copied digits, when at most 22,
// evaluate back to N.
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

#include "core/integer_to_ternary.h"
#include "core/ternary_to_integer.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int32_t)) {
        return 0;
    }
    std::int32_t n = 0;
    std::memcpy(&n, data, sizeof n);
    if (n > 1'000'000'000) {
        return 0;  // the window rejects these before converting
    }
    const trisym::ConversionText text = trisym::IntegerToTernary(n);
    const std::string& digits = text.ClipboardText;

    FUZZ_CHECK(!digits.empty() && digits.size() <= 23);
    FUZZ_CHECK(digits.find_first_not_of("10I") == std::string::npos);
    if (n >= -1 && n <= 1) {
        FUZZ_CHECK(text.ResultLine == "  =   " + digits);
    } else {
        FUZZ_CHECK(digits[0] == (n > 0 ? '1' : 'I'));
        const std::string mirror(digits.rbegin() + 1, digits.rend());
        FUZZ_CHECK(text.ResultLine == "  =   " + digits + "," + mirror);
    }
    if (digits.size() <= trisym::MaxTernaryDigits) {
        const trisym::TernaryOutcome back = trisym::TernaryToInteger(digits);
        FUZZ_CHECK(std::holds_alternative<trisym::Value>(back));
        FUZZ_CHECK(std::get<trisym::Value>(back).Sum == n);
    } else {
        FUZZ_CHECK(std::holds_alternative<trisym::TooBig>(trisym::TernaryToInteger(digits)));
    }
    return 0;
}
