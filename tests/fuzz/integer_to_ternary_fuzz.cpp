// Integer to ternary over arbitrary 32-bit inputs, into a store holding
// whatever bytes follow the first four: the line is the prefix, the digits,
// a comma and their mirror (no comma for 0, 1 and -1), the leading digit
// carries the sign, the copied digits, when at most 22, evaluate back to N,
// and the store reads as the text. Up to magnitude 2^16, where counting is
// cheap, store and texts equal those of literal counting from the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

#include "core/digit_store.h"
#include "core/integer_to_ternary.h"
#include "core/ternary_to_integer.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/oracle/literal_count.h"

namespace {

constexpr std::int64_t CountedUpTo = std::int64_t{1} << 16;

// ZeroFlag, then PlusFlag, from the bytes after N; zero past their end.
trisym::DigitStore StartingStore(const std::uint8_t* bytes, std::size_t size) {
    trisym::DigitStore store;
    const std::size_t zeroBytes = std::min(size, store.ZeroFlag.size());
    std::memcpy(store.ZeroFlag.data(), bytes, zeroBytes);
    const std::size_t plusBytes = std::min(size - zeroBytes, store.PlusFlag.size());
    std::memcpy(store.PlusFlag.data(), bytes + zeroBytes, plusBytes);
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int32_t)) {
        return 0;
    }
    std::int32_t n = 0;
    std::memcpy(&n, data, sizeof n);
    if (n > 1'000'000'000) {
        return 0;  // the window rejects these before converting
    }
    const trisym::DigitStore start = StartingStore(data + sizeof n, size - sizeof n);
    trisym::DigitStore store = start;
    const trisym::ConversionText text = trisym::IntegerToTernary(n, store);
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
    if (digits.size() <= trisym::WindowTernaryDigits) {
        const trisym::TernaryOutcome back = trisym::TernaryToInteger(digits);
        FUZZ_CHECK(std::holds_alternative<trisym::Value>(back));
        FUZZ_CHECK(std::get<trisym::Value>(back).sum == n);
    } else {
        FUZZ_CHECK(std::holds_alternative<trisym::TooBig>(trisym::TernaryToInteger(digits)));
    }
    FUZZ_CHECK(trisym::oracle::CountedText(store, n < 0) == text);

    const std::int64_t magnitude = n < 0 ? -static_cast<std::int64_t>(n) : n;
    if (magnitude <= CountedUpTo) {
        trisym::oracle::LiteralCount counting(start);
        counting.To(static_cast<std::uint64_t>(magnitude));
        FUZZ_CHECK(store == counting.Store());
        FUZZ_CHECK(trisym::oracle::CountedText(counting.Store(), n < 0) == text);
    }
    return 0;
}
