// The integer syntax against a plain reading of its rules: spaces, an
// optional sign and decimal digits within range give their value; the
// hexadecimal prefixes give the 32-bit pattern; every other text fails.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/integer_syntax.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Reads the input bytes as text twice, through ParseInteger and through Reference, and demands the
// same optional from both: empty, or an equal value. Reference drops leading spaces, takes off a
// sign or a hexadecimal prefix, has AllOf vet what remains, and only then converts it with the
// standard library.
bool AllOf(std::string_view text, bool (*accept)(char)) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!accept(c)) {
            return false;
        }
    }
    return true;
}

bool Decimal(char c) { return c >= '0' && c <= '9'; }
bool Hex(char c) { return Decimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The rules read independently, with std::stoll / std::stoull on the parts.
std::optional<std::int32_t> Reference(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    std::string_view digits = text;
    bool negative = false;
    bool hex = false;
    // A sign rules out a prefix: "-0x1F" leaves "0x1F" as decimal digits and fails at the x.
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        digits = text.substr(1);
    } else if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') {
        hex = true;
        digits = text.substr(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        digits = text.substr(2);
    }
    // AllOf refuses empty text, so "-", "$" or "0x" alone fails here, as do trailing spaces.
    if (!AllOf(digits, hex ? Hex : Decimal)) {
        return std::nullopt;
    }
    const auto significant = digits.find_first_not_of('0');
    const std::string_view value = significant == std::string_view::npos ? "0" : digits.substr(significant);
    if (hex) {
        // Leading zeros are already gone; eight digits fill 32 bits, so "FFFFFFFF" gives -1.
        if (value.size() > 8) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoull(std::string(value), nullptr, 16)));
    }
    // Ten digits always fit long long, so stoll cannot throw. Testing the range after the sign
    // admits -2147483648 but not 2147483648.
    if (value.size() > 10) {
        return std::nullopt;
    }
    const long long magnitude = std::stoll(std::string(value));
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(signedValue);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(trisym::ParseInteger(text) == Reference(text));
    return 0;
}
