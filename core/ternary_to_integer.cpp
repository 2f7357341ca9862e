// Ternary to integer. A digit at position k >= 1 counts b^k + b^-k, because
// the fractional part mirrors the integer part; these weights are the
// integers 2, 3, 7, 18, 47, ... with w_k = 3 w_(k-1) - w_(k-2).
#include "core/ternary_to_integer.h"

#include <array>
#include <string>

#include "core/conversion_limit.h"
#include "core/ternary_symbols.h"

namespace trisym {

TernaryOutcome TernaryToInteger(std::string_view text, DigitStore& store) {
    const std::size_t n = text.size();

    // Validation, right to left: position k is text[n - 1 - k].
    for (std::size_t k = 0; k < n; ++k) {
        const char symbol = text[n - 1 - k];
        if (!IsTernarySymbol(symbol)) {
            return InvalidCharacters{};
        }
        if (k < static_cast<std::size_t>(CellCount)) {
            store.SetCell(static_cast<int>(k), DigitOf(symbol));
        }
    }

    // Evaluation. Every text past WindowTernaryDigits stops at position 22,
    // whose weight is the first above the limit, so only recorded cells are
    // ever read.
    std::array<std::int32_t, WindowTernaryDigits + 1> weight{};
    std::int32_t sum = 0;
    for (std::size_t k = 0; k < n; ++k) {
        weight[k] = k == 0 ? 2 : (k == 1 ? 3 : 3 * weight[k - 1] - weight[k - 2]);
        if (weight[k] > ConversionLimit) {
            return TooBig{};
        }
        const int digit = store.CellDigit(static_cast<int>(k));
        sum += digit * (k == 0 ? 1 : weight[k]);
    }

    const std::string decimal = std::to_string(sum);
    return Value{sum, {DecimalLinePrefix + decimal, decimal}};
}

}  // namespace trisym
