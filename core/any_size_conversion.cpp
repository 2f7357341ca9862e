// Conversions of any size: the text is read and measured first, then the
// value is converted: for a 64-bit magnitude in the kernel of
// small_conversion.h; above, to ternary by halves (ternary_by_halves.h, the
// digits of the top-down steps of direct_digits.h) and to decimal by halves
// (ternary_value.h, decimal_text.h).
#include "core/any_size_conversion.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "core/big_integer.h"
#include "core/byte_swap.h"
#include "core/decimal_text.h"
#include "core/decimal_value.h"
#include "core/lucas.h"
#include "core/lucas_window.h"
#include "core/small_conversion.h"
#include "core/ternary_by_halves.h"
#include "core/ternary_symbols.h"
#include "core/ternary_value.h"

namespace trisym::any_size {

namespace {

void AppendMagnitude(std::int64_t magnitude, std::string& out) {
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 1> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), magnitude).ptr;
    out.append(text.data(), end);
}

void AppendMagnitude(const BigInteger& magnitude, std::string& out) { AppendDecimalDigits(magnitude, out); }

template <typename Integer>
void AppendSigned(const Integer& magnitude, bool negative, std::string& out) {
    if (negative && magnitude != 0) {
        out += '-';
    }
    AppendMagnitude(magnitude, out);
}

// Writes a comma and the mirror after the `count` digits before the comma at
// `text` (room for 2 * count characters): those digits except the last,
// reversed; nothing for one digit. Returns the length of the whole text.
std::size_t WriteMirror(char* text, std::size_t count) {
    if (count < 2) {
        return count;
    }
    text[count] = ',';
    // Eight at a time: a word read from the end of what is left, its bytes
    // turned round (whatever the machine's byte order), is the next eight
    // of the mirror.
    const char* from = text + count - 1;  // one past what is left to mirror
    char* to = text + count + 1;
    std::size_t left = count - 1;
    for (; left >= 8; left -= 8, from -= 8, to += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, from - 8, sizeof word);
        word = ByteSwapped(word);
        std::memcpy(to, &word, sizeof word);
    }
    for (std::size_t i = 0; i < left; ++i) {
        to[i] = from[-1 - static_cast<std::ptrdiff_t>(i)];
    }
    return 2 * count;
}

// The same after the digits that end `out` from `start`.
void AppendMirror(std::size_t start, std::string& out) {
    const std::size_t count = out.size() - start;
    out.resize(start + 2 * count);
    out.resize(start + WriteMirror(out.data() + start, count));
}

// " = ", the weights of the non-zero digits of `digits` (the digits before
// the comma, the top first) with their signs, " = ". Zero: " = ".
void AppendWeights(std::string_view digits, std::string& out) {
    out += " = ";
    const int top = static_cast<int>(digits.size()) - 1;
    bool first = true;
    const auto weigh = [&](auto&& lucas) {
        for (int k = top; k >= 0; --k) {
            const int digit = DigitOf(digits[static_cast<std::size_t>(top - k)]);
            if (digit == 0) {
                continue;
            }
            if (first) {
                out += digit < 0 ? "-" : "";
            } else {
                out += digit < 0 ? " - " : " + ";
            }
            first = false;
            if (k == 0) {
                out += '1';
            } else {
                AppendMagnitude(lucas(2 * k), out);
            }
        }
    };
    if (digits.size() <= SmallTernaryDigits) {
        weigh(SmallLucasOf);
    } else {
        weigh(LucasWindow<BigInteger>{});
    }
    if (!first) {
        out += " = ";
    }
}

// The digits of ±magnitude in `form`, appended: for a 64-bit magnitude in a
// buffer of its own first, so that the output grows once.
template <typename Integer>
void AppendRepresentation(const Integer& magnitude, bool negative, TernaryForm form, std::string& out) {
    const std::size_t start = out.size();
    const int sign = negative ? -1 : 1;
    std::size_t count = 0;
    if constexpr (std::is_integral_v<Integer>) {
        std::array<char, 2 * SmallTernaryDigits + 8> text;  // written before it is read
        count = SmallDigits(magnitude, negative, text.data());
        out.append(text.data(), form == TernaryForm::IntegerPart ? count : WriteMirror(text.data(), count));
    } else {
        // By halves: the digits of the top-down steps, at the cost of a few
        // products per level.
        const std::string digits = TernaryDigitsByHalves(magnitude);
        out += digits;
        if (sign < 0) {
            for (std::size_t i = start; i < out.size(); ++i) {
                out[i] = SymbolOf(-DigitOf(out[i]));
            }
        }
        count = out.size() - start;
        if (form != TernaryForm::IntegerPart) {
            AppendMirror(start, out);
        }
    }
    if (form == TernaryForm::Explained) {
        const std::string digits = out.substr(start, count);
        AppendWeights(digits, out);
        AppendSigned(magnitude, negative, out);
    }
}

BigInteger BigMagnitude(const IntegerText& integer) {
    if (!integer.hexadecimal) {
        return DecimalValue(integer.digits);
    }
    std::string text;
    text.reserve(integer.digits.size() + 2);
    text += "0x";
    text += integer.digits;
    return BigInteger(text);
}

template <typename Integer>
void AppendValue(const Integer& value, std::string_view digits, bool explained, std::string& out) {
    if (explained) {
        const std::size_t start = out.size();
        if (digits.empty()) {
            out += '0';
        }
        for (const char c : digits) {
            out += SymbolOf(DigitOf(c));
        }
        AppendMirror(start, out);
        AppendWeights(digits, out);
    }
    if (value < 0) {
        out += '-';
        AppendMagnitude(Integer(-value), out);
    } else {
        AppendMagnitude(value, out);
    }
}

}  // namespace

std::optional<InputError> AppendTernary(std::string_view text, TernaryForm form, std::string& out) {
    // Nearly every line of a stream: read in one pass.
    if (const auto plain = ReadPlainInteger(text)) {
        AppendRepresentation(plain->magnitude, plain->negative, form, out);
        return std::nullopt;
    }
    const auto read = ReadIntegerText(text, form == TernaryForm::Explained);
    if (const auto* error = std::get_if<InputError>(&read)) {
        return *error;
    }
    const auto& integer = std::get<IntegerText>(read);
    if (const auto small = SmallMagnitude(integer)) {
        AppendRepresentation(*small, integer.negative, form, out);
    } else {
        AppendRepresentation(BigMagnitude(integer), integer.negative, form, out);
    }
    return std::nullopt;
}

std::optional<InputError> AppendDecimal(std::string_view text, bool explained, std::string& out) {
    // Nearly every line of a stream: digits alone, their leading zeros
    // weighing nothing.
    if (!explained) {
        if (const auto value = PlainSmallValue(text)) {
            AppendValue(*value, text, false, out);
            return std::nullopt;
        }
    }
    const auto read = ReadTernaryText(text, explained);
    if (const auto* error = std::get_if<InputError>(&read)) {
        return *error;
    }
    const std::string_view digits = std::get<TernaryText>(read).digits;
    if (digits.size() <= SmallTernaryDigits) {
        AppendValue(SmallValueOf(digits), digits, explained, out);
    } else {
        AppendValue(TernaryValue(digits), digits, explained, out);
    }
    return std::nullopt;
}

std::variant<std::string, InputError> DecimalToTernary(std::string_view text, TernaryForm form) {
    std::string out;
    if (const auto error = AppendTernary(text, form, out)) {
        return *error;
    }
    return out;
}

std::variant<std::string, InputError> TernaryToDecimal(std::string_view text, bool explained) {
    std::string out;
    if (const auto error = AppendDecimal(text, explained, out)) {
        return *error;
    }
    return out;
}

}  // namespace trisym::any_size
