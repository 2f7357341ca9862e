// Reading a group's plain lines, their digits all at once, and
// writing each one's result.
#include "cli/line_group.h"

namespace trisym::cli {

// The order of the tests matters: explain turns the plain path off whatever the direction, and
// integerPart counts only when converting to ternary.
LineGroup::LineGroup(const Options& options)
    : plain_(options.explain                             ? Plain::None
             : options.direction == Direction::ToDecimal ? Plain::Decimal
             : options.integerPart                       ? Plain::Before
                                                         : Plain::Ternary) {}

// Fills only the entries of plain lines; the others keep plain = false from the caller's fresh
// Values, which sends them to the caller's conversion.
void LineGroup::Read(std::span<const std::string_view> texts, Values& values) const {
    if (plain_ == Plain::None) {
        return;
    }
    if (plain_ == Plain::Decimal) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (const auto value = any_size::PlainSmallValue(texts[i])) {
                values.plain[i] = true;
                values.numbers[i] = *value;
            }
        }
        // Decimal output is written from the numbers themselves, so no digit planes are needed.
        return;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (const auto integer = any_size::ReadPlainInteger(texts[i])) {
            values.plain[i] = true;
            values.negative[i] = integer->negative;
            values.numbers[i] = integer->magnitude;
        }
    }
    // The lanes past the last line, and those of lines not plain, hold 0.
    any_size::SmallDigitPlanes(values.numbers, values.planes);
}

// Needs Room bytes at `at`, which Convert has set aside for each line of the run. Returns the
// place just after the LF, where the next line's result starts.
char* LineGroup::Write(const Values& values, std::size_t i, char* at) const {
    if (plain_ == Plain::Decimal) {
        at += any_size::WriteSmallDecimal(values.numbers[i], at);
    } else {
        at += any_size::WriteSmallText(values.planes[i], values.negative[i], plain_ == Plain::Ternary, at);
    }
    *at = '\n';
    return at + 1;
}

}  // namespace trisym::cli
