// The integer field's syntax: decimal or hexadecimal 32-bit integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace trisym {

// Reads the whole text as one integer, or gives nullopt (a parse error):
// - leading spaces (code 32 only) are skipped; tabs and trailing spaces fail;
// - "-" or "+" may follow, and then only decimal digits;
// - without a sign, "$", "x", "X", "0x" or "0X" introduces hexadecimal
//   digits (at least one);
// - otherwise decimal digits, at least one, to the end (leading zeros too);
// - decimal values lie in -2147483648..2147483647;
// - hexadecimal values use up to 32 bits; the top bit set reads as the
//   negative number of the same bit pattern.
std::optional<std::int32_t> ParseInteger(std::string_view text);

}  // namespace trisym
