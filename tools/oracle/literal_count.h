// Literal counting, what the conversion of an integer is defined by: a
// reset, then one unit increment at position 0 per unit; the texts read
// straight off the counted store, and its bytes as text for a mismatch. The
// oracle of the conversion's tests, its fuzz target and tools/verify_all.
#pragma once

#include <cstdint>
#include <string>

#include "core/conversion_text.h"
#include "core/digit_store.h"
#include "core/integer_to_ternary.h"

namespace trisym::oracle {

// A store counted up from zero, one unit at a time; counts on from where it
// stands.
class LiteralCount {
public:
    // The store starts with `start`'s bytes, then is reset.
    explicit LiteralCount(const DigitStore& start = DigitStore{}) : store_(start) { store_.ResetDigits(); }

    void To(std::uint64_t count) {
        for (; count_ < count; ++count_) {
            store_.IncrementAt(0);
        }
    }

    [[nodiscard]] const DigitStore& Store() const { return store_; }
    [[nodiscard]] std::uint64_t Count() const { return count_; }

private:
    DigitStore store_;
    std::uint64_t count_ = 0;
};

// The highest non-zero position of a counted store; -1 when it holds 0.
inline int CountedTop(const DigitStore& counted) {
    int top = HighestPosition;
    while (top >= 0 && counted.DigitAt(top) == 0) {
        --top;
    }
    return top;
}

// The texts of the value whose magnitude `counted` holds: positions top..0,
// then the fraction -1..-top, digits negated for a negative value.
inline ConversionText CountedText(const DigitStore& counted, bool negative) {
    const int sign = negative ? -1 : 1;
    const auto symbol = [](int digit) { return digit == 0 ? '0' : (digit > 0 ? '1' : 'I'); };
    const int top = CountedTop(counted);
    std::string integer;
    std::string fraction;
    for (int p = top; p >= 0; --p) {
        integer += symbol(sign * counted.DigitAt(p));
    }
    for (int p = -1; p >= -top; --p) {
        fraction += symbol(sign * counted.DigitAt(p));
    }
    if (integer.empty()) {
        integer.push_back('0');
    }
    ConversionText text;
    text.ClipboardText = integer;
    text.ResultLine = std::string(TernaryLinePrefix) + integer;
    if (!fraction.empty()) {
        text.ResultLine += "," + fraction;
    }
    return text;
}

// Every byte of a store, ZeroFlag then PlusFlag.
inline std::string StoreBytes(const DigitStore& store) {
    std::string out = "zero ";
    for (const auto b : store.ZeroFlag) {
        out += std::to_string(b);
    }
    out += " plus ";
    for (const auto b : store.PlusFlag) {
        out += std::to_string(b);
    }
    return out;
}

}  // namespace trisym::oracle
