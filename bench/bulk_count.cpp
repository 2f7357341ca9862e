// Bulk counting, the conversion benchmark's baseline. Seen as counters
// holding digit + 1 units, an increment adds one unit to a counter, and a
// counter reaching 3 empties and passes one unit to each neighbour. The
// final state does not depend on the order in which overflows are resolved,
// so all units go to position 0 at once and each counter sheds all its
// triples in one step. Counting from zero keeps the state mirror-symmetric,
// so only positions 0 and up are tracked.
//
// A head start makes the sweeps few: let x_p be how often position p sheds a
// triple in all. At the end every counter holds at most 2, so on positions
// 0..HeadStartSpan-1 the vector x satisfies A x >= c - 2, where A is the
// tridiagonal matrix of "3 on the diagonal, -1 for each neighbour" and c the
// starting counters. A^-1 has no negative entries, so x >= A^-1 (c - 2).
// Shedding that many triples up front, even where it is not yet allowed,
// and then resolving what overflows as usual gives the same final state
// (the least-action property of such carry systems), with the sweeps left
// working on a few units instead of a thousand million.
#include "bench/bulk_count.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/integer_to_ternary.h"

namespace trisym::bench {

namespace {

constexpr int HeadStartSpan = 25;  // positions 0..24, past any count's top
constexpr int TrackedTop = 25;
using Column = std::array<double, HeadStartSpan>;

// Solves A x = rhs on the mirrored positions 0..HeadStartSpan-1 (position 0
// has both neighbours at +1 and -1, hence -2 on its row) by elimination.
constexpr Column SolveMirrored(const Column& rhs) {
    Column upper{};
    Column reduced{};
    upper[0] = -2.0 / 3.0;
    reduced[0] = rhs[0] / 3.0;
    for (int p = 1; p < HeadStartSpan; ++p) {
        const double pivot = 3.0 + upper[p - 1];
        upper[p] = (p + 1 < HeadStartSpan ? -1.0 : 0.0) / pivot;
        reduced[p] = (rhs[p] + reduced[p - 1]) / pivot;
    }
    Column x{};
    x[HeadStartSpan - 1] = reduced[HeadStartSpan - 1];
    for (int p = HeadStartSpan - 2; p >= 0; --p) {
        x[p] = reduced[p] - upper[p] * x[p + 1];
    }
    return x;
}

// c - 2 is (count - 1, -1, -1, ...), so the bound is count * PerUnit + Offset.
constexpr Column UnitAtZero() {
    Column e{};
    e[0] = 1.0;
    return e;
}
constexpr Column AllMinusOne() {
    Column m{};
    m.fill(-1.0);
    return m;
}
constexpr Column PerUnit = SolveMirrored(UnitAtZero());
constexpr Column Offset = SolveMirrored(AllMinusOne());

// Units each mirrored position receives when every position p sheds
// `triples[p]` triples.
template <typename Array>
std::int64_t Received(const Array& triples, int p) {
    if (p == 0) {
        return 2 * triples[1];
    }
    return triples[p - 1] + triples[p + 1];
}

// Counter of position p (and of -p). A 32-bit count tops out at position
// 23; one slot past the tracked top keeps a carry in bounds.
using Counters = std::array<std::int64_t, TrackedTop + 2>;

// Every counter at 1 (digit 0), then all `count` units at position 0.
Counters StartCounting(std::uint32_t count) {
    Counters units;
    units.fill(1);
    units[0] += count;
    return units;
}

// Sheds the head start, one less than the bound so that rounding in the
// solution (far below 1e-3 here) can never take it past x. Returns the
// highest position that has received a unit so far; -1 while none has.
int ShedHeadStart(Counters& units, std::uint32_t count) {
    int reach = count == 0 ? -1 : 0;
    std::array<std::int64_t, HeadStartSpan + 1> headStart;
    headStart.fill(0);
    for (int p = 0; p < HeadStartSpan; ++p) {
        const double bound = count * PerUnit[p] + Offset[p] - 1.0;
        if (bound < 1.0) {
            break;  // the bound falls with p
        }
        headStart[p] = static_cast<std::int64_t>(bound);  // floor, as bound > 0
        reach = p + 1;
    }
    for (int p = 0; p <= reach; ++p) {
        units[p] += Received(headStart, p) - 3 * headStart[p];
    }
    return reach;
}

// Sweeps positions 0..reach until no counter holds 3 or more, each counter
// shedding all its triples at once. Returns the new reach.
int ResolveOverflows(Counters& units, int reach) {
    for (bool moved = true; moved;) {
        moved = false;
        for (int p = 0; p <= reach; ++p) {
            if (units[p] < 3) {  // after the head start a counter may even be below 0
                continue;
            }
            const std::int64_t triples = units[p] / 3;
            moved = true;
            units[p] -= 3 * triples;
            units[p + 1] += triples;
            if (p == 0) {
                // -1 is the mirror of +1: its share is the same, not stored.
            } else if (p == 1) {
                units[0] += 2 * triples;  // from +1 and from -1
            } else {
                units[p - 1] += triples;
            }
            if (p + 1 > reach) {
                reach = p + 1;
                if (reach > TrackedTop) {
                    throw std::out_of_range("count carries past the digit store");
                }
            }
        }
    }
    return reach;
}

// Writes the settled counters of positions 0..reach to both halves of the
// store, as the unit increments would have left it.
void StoreDigits(const Counters& units, int reach, DigitStore& store) {
    store.ResetDigits();
    for (int p = 0; p <= reach; ++p) {
        const int digit = static_cast<int>(units[p]) - 1;
        for (const int position : {p, -p}) {
            const int cell = position + PositionBias;
            store.SetCell(cell, digit);
            // A touched cell that reads 0 came there from -1, so its
            // PlusFlag was last written as 0.
            if (digit == 0) {
                store.PlusFlag[cell] = 0;
            }
        }
    }
}

}  // namespace

void CountFromZero(DigitStore& store, std::uint32_t count) {
    Counters units = StartCounting(count);
    const int headStartReach = ShedHeadStart(units, count);
    const int reach = ResolveOverflows(units, headStartReach);
    StoreDigits(units, reach, store);
}

namespace {

// Positions 0..ReadOutTop are read; nothing counted by the program gets
// past position 22.
constexpr int ReadOutTop = 25;

char SymbolOf(int digit) {
    if (digit == 0) {
        return '0';
    }
    return digit > 0 ? '1' : 'I';
}

}  // namespace

ConversionText BulkCountIntegerToTernary(std::int32_t n, DigitStore& store) {
    const bool negative = n < 0;
    const auto magnitude = static_cast<std::uint32_t>(negative ? -static_cast<std::int64_t>(n) : n);

    CountFromZero(store, magnitude);

    if (n == 0 || n == 1 || n == -1) {
        const char* single = n == 0 ? "0" : (n == 1 ? "1" : "I");
        return {TernaryLinePrefix + std::string(single), single};
    }

    // Positions 25..0, leading zeros stripped, digits negated for negative N.
    std::array<char, ReadOutTop + 1> digits{};
    std::size_t length = 0;
    for (int position = ReadOutTop; position >= 0; --position) {
        const int digit = store.DigitAt(position) * (negative ? -1 : 1);
        if (length == 0 && digit == 0) {
            continue;
        }
        digits[length++] = SymbolOf(digit);
    }
    const std::string_view digitText(digits.data(), length);

    ConversionText text;
    text.ClipboardText = digitText;
    text.ResultLine += TernaryLinePrefix;
    text.ResultLine += digitText;
    text.ResultLine += ',';
    text.ResultLine.append(digitText.rbegin() + 1, digitText.rend());  // the mirror
    return text;
}

}  // namespace trisym::bench
