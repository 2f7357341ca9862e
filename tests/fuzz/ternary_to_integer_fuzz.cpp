// Ternary to integer: a text of 1, 0, I and i of at most 22 characters is a
// value whose decimal text reads back to it; any other character makes the
// text invalid; a longer valid text is too big. The value itself is checked
// against a second evaluation in 64 bits.
#include <charconv>
#include <cstdint>
#include <string_view>
#include <variant>

#include "core/ternary_to_integer.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.empty()) {
        return 0;  // the window never passes an empty text
    }
    const trisym::TernaryOutcome outcome = trisym::TernaryToInteger(text);

    const bool valid = text.find_first_not_of("10Ii") == std::string_view::npos;
    if (!valid) {
        FUZZ_CHECK(std::holds_alternative<trisym::InvalidCharacters>(outcome));
        return 0;
    }
    if (text.size() > trisym::WindowTernaryDigits) {
        FUZZ_CHECK(std::holds_alternative<trisym::TooBig>(outcome));
        return 0;
    }
    FUZZ_CHECK(std::holds_alternative<trisym::Value>(outcome));
    const auto& value = std::get<trisym::Value>(outcome);

    // Digit d at position k counts d * w_k (k >= 1) or d (k = 0), with
    // w_k = 3 w_(k-1) - w_(k-2), w_0 = 2, w_1 = 3.
    std::int64_t sum = 0;
    std::int64_t before = 2;
    std::int64_t weight = 3;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[text.size() - 1 - k];
        const int digit = c == '1' ? 1 : (c == '0' ? 0 : -1);
        if (k == 0) {
            sum += digit;
            continue;
        }
        sum += digit * weight;
        const std::int64_t next = 3 * weight - before;
        before = weight;
        weight = next;
    }
    FUZZ_CHECK(value.sum == sum);

    const std::string& decimal = value.text.ClipboardText;
    FUZZ_CHECK(value.text.ResultLine == "      " + decimal);
    std::int64_t readBack = 0;
    const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), readBack);
    FUZZ_CHECK(error == std::errc() && end == decimal.data() + decimal.size() && readBack == sum);
    return 0;
}
