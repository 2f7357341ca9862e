// The conversions of any size. The first byte chooses the direction and the
// form, the rest is the text. A text is accepted exactly when it has the
// syntax (checked here by a reading of its own) and fits the limits; an
// accepted decimal's ternary reads back to the same value, in every form; an
// accepted ternary text's decimal converts to a ternary text that reads back
// to the same decimal digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/any_size_conversion.h"
#include "core/big_integer.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using trisym::any_size::AppendDecimal;
using trisym::any_size::AppendTernary;
using trisym::any_size::InputError;
using trisym::any_size::TernaryForm;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::size_t SignificantDigits(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? 0 : digits.size() - first;
}

// The decimal of an integer text (no leading zeros, "-" when negative), or
// nullopt when it is not one or is too long.
std::optional<std::string> Normalised(std::string_view text, bool explained) {
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const bool hexadecimal = text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hexadecimal ? text.substr(2) : text;
    if (digits.empty() || digits.find_first_not_of(hexadecimal ? "0123456789abcdefABCDEF" : "0123456789") !=
                              std::string_view::npos) {
        return std::nullopt;
    }
    using namespace trisym::any_size;
    const std::size_t limit = hexadecimal ? (explained ? MaxExplainedHexadecimalDigits : MaxHexadecimalDigits)
                                          : (explained ? MaxExplainedDecimalDigits : MaxDecimalDigits);
    if (SignificantDigits(digits) > limit) {
        return std::nullopt;
    }
    // Without its leading zeros, which would make the library read octal.
    const std::string_view significant = digits.substr(digits.size() - SignificantDigits(digits));
    trisym::BigInteger value(
        significant.empty() ? std::string("0") : std::string(hexadecimal ? "0x" : "") + std::string(significant));
    if (negative) {
        value = -value;
    }
    return value.str();
}

std::string Decimal(std::string_view ternary) {
    std::string decimal;
    FUZZ_CHECK(!AppendDecimal(ternary, false, decimal));
    return decimal;
}

void CheckDecimalText(std::string_view text, TernaryForm form) {
    std::string out = "kept";
    const auto error = AppendTernary(text, form, out);
    const auto expected = Normalised(text, form == TernaryForm::Explained);
    FUZZ_CHECK(error.has_value() == !expected.has_value());
    if (error) {
        FUZZ_CHECK(out == "kept");
        return;
    }
    FUZZ_CHECK(out.rfind("kept", 0) == 0);
    const std::string result = out.substr(4);
    std::string whole;
    FUZZ_CHECK(!AppendTernary(text, TernaryForm::Whole, whole));
    FUZZ_CHECK(Decimal(whole) == *expected);
    const std::string before = whole.substr(0, whole.find(','));
    FUZZ_CHECK(Decimal(before) == *expected);
    if (form == TernaryForm::IntegerPart) {
        FUZZ_CHECK(result == before);
    } else if (form == TernaryForm::Whole) {
        FUZZ_CHECK(result == whole);
    } else {
        FUZZ_CHECK(result.rfind(whole + " = ", 0) == 0);
        const std::string end = " = " + *expected;
        FUZZ_CHECK(result.size() >= end.size() &&
                   result.compare(result.size() - end.size(), end.size(), end) == 0);
    }
}

void CheckTernaryText(std::string_view text, bool explained) {
    std::string out = "kept";
    const auto error = AppendDecimal(text, explained, out);
    const std::string_view trimmed = Trimmed(text);
    const std::string_view before = trimmed.substr(0, trimmed.find(','));
    if (before.empty() || trimmed.find_first_not_of("10Ii,") != std::string_view::npos ||
        trimmed.find(',', before.size() + 1) != std::string_view::npos) {
        FUZZ_CHECK(error == InputError::Syntax);
        return;
    }
    // Mirrored: after the comma, less its trailing zeros, the significant
    // digits before it except the last, reversed ('i' and 'I' alike).
    bool mirrored = true;
    if (before.size() < trimmed.size()) {
        std::string after(trimmed.substr(before.size() + 1));
        after.erase(after.find_last_not_of('0') + 1);
        std::string digits(before.substr(before.size() - SignificantDigits(before)));
        std::string mirror(digits.rbegin() + (digits.empty() ? 0 : 1), digits.rend());
        for (std::string* part : {&after, &mirror}) {
            for (char& c : *part) {
                c = c == 'i' ? 'I' : c;
            }
        }
        mirrored = after == mirror;
    }
    using trisym::any_size::CommandLineTernaryDigits;
    using trisym::any_size::MaxExplainedTernaryDigits;
    const bool tooLong =
        SignificantDigits(before) > (explained ? MaxExplainedTernaryDigits : CommandLineTernaryDigits);
    if (!mirrored) {
        FUZZ_CHECK(error == InputError::NotMirrored && out == "kept");
        return;
    }
    if (tooLong) {
        FUZZ_CHECK(error == InputError::TooLong && out == "kept");
        return;
    }
    FUZZ_CHECK(!error);
    // The digits before the comma alone give the same value.
    const std::string decimal = Decimal(before);
    if (explained) {
        const std::string end = " = " + decimal;
        FUZZ_CHECK(out.size() >= end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0);
    } else {
        FUZZ_CHECK(out == "kept" + decimal);
    }
    std::string ternary;
    if (decimal.size() <= trisym::any_size::MaxDecimalDigits) {
        FUZZ_CHECK(!AppendTernary(decimal, TernaryForm::IntegerPart, ternary));
        FUZZ_CHECK(Decimal(ternary) == decimal);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            CheckDecimalText(text, TernaryForm::Whole);
            break;
        case 1:
            CheckDecimalText(text, TernaryForm::IntegerPart);
            break;
        case 2:
            CheckDecimalText(text, TernaryForm::Explained);
            break;
        case 3:
            CheckTernaryText(text, false);
            break;
        default:
            CheckTernaryText(text, true);
            break;
    }
    return 0;
}
