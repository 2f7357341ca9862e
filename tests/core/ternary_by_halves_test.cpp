// The conversion by halves against the top-down steps of the conversions of
// any size (their public texts) and against counting in bulk: every small
// integer with cuts down to single positions, random integers to 10^3000, and
// the families whose remainders sit on the thresholds at many positions.
#include "core/ternary_by_halves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/any_size_conversion.h"
#include "core/big_integer.h"
#include "core/lucas_window.h"
#include "tests/support/bulk_counting.h"

namespace trisym {
namespace {

// The digits before the comma, from the top-down steps.
std::string TopDown(const BigInteger& magnitude) {
    auto result = any_size::DecimalToTernary(magnitude.str(), any_size::TernaryForm::IntegerPart);
    if (const auto* error = std::get_if<any_size::InputError>(&result)) {
        ADD_FAILURE() << "refused: " << static_cast<int>(*error);
        return {};
    }
    return std::get<std::string>(std::move(result));
}

// The top-down steps from position k with a signed remainder r, |r| <=
// L(2k + 1): `digit` receives d_k … d_0.
template <typename Digit>
void TopDownDigits(int k, std::int64_t r, Digit&& digit) {
    LucasWindow<std::int64_t> lucas;
    for (int i = k; i >= 1; --i) {
        const int d = r > lucas(2 * i - 1) ? 1 : (r <= -lucas(2 * i - 2) ? -1 : 0);
        r -= d * lucas(2 * i);
        digit(d);
    }
    digit(static_cast<int>(r > 0) - static_cast<int>(r < 0));
}

// Leaf sizes 1 … 44 by turns: the smallest ones cut at every position.
int LeafFor(std::size_t i) { return 1 + static_cast<int>(i % by_halves::LargestLeaf); }

// The digits by halves with leaf LeafFor(i), and one time in three every
// remainder wanted alone found modulo a Mersenne number, whatever the size
// (elsewhere only where the products go by the transform).
std::string ByHalvesFor(const BigInteger& n, std::size_t i) {
    const auto wrap = i % 3 == 0 ? by_halves::Wrap::Always : by_halves::Wrap::WhereQuicker;
    return TernaryDigitsByHalves(n, LeafFor(i), 0, by_halves::LargestMiddle, wrap);
}

TEST(TernaryByHalves, EveryIntegerBelow200000EqualsTheTopDownStepsWithCutsDownToOnePosition) {
    for (const int leaf : {1, 2, 7}) {
        for (std::int64_t n = 0; n < 200'000; ++n) {
            ASSERT_EQ(TernaryDigitsByHalves<std::int64_t>(n, leaf), TopDown(BigInteger(n)))
                << n << " leaf " << leaf;
        }
    }
}

TEST(TernaryByHalves, EqualsCountingInBulk) {
    std::mt19937_64 random(2025);
    std::vector<BigInteger> integers;
    for (int n = 0; n <= 2000; ++n) {
        integers.emplace_back(n);
    }
    for (int i = 0; i < 200; ++i) {
        integers.emplace_back(BigInteger(random()) * random());  // to 2^128
    }
    for (std::size_t i = 0; i < integers.size(); ++i) {
        const std::string whole = test_support::CountedRepresentation(integers[i]);
        EXPECT_EQ(TernaryDigitsByHalves(integers[i], LeafFor(i)), whole.substr(0, whole.find(','))) << integers[i];
    }
}

TEST(TernaryByHalves, RandomIntegersTo10To3000EqualTheTopDownSteps) {
    std::mt19937_64 random(20261225);
    for (std::size_t i = 0; i < 400; ++i) {
        const int digits = 1 + static_cast<int>(random() % 3000);
        std::string text(1, static_cast<char>('1' + random() % 9));
        for (int d = 1; d < digits; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        const BigInteger n(text);
        // The default leaf as the command line would use it, and others;
        // every remainder wanted alone found in full, and modulo a Mersenne
        // number.
        const int leaf = i % 2 == 0 ? by_halves::DefaultLeaf : LeafFor(i);
        const std::string expected = TopDown(n);
        for (const auto wrap : {by_halves::Wrap::Never, by_halves::Wrap::Always}) {
            ASSERT_EQ(TernaryDigitsByHalves(n, leaf, 0, by_halves::LargestMiddle, wrap), expected)
                << text.substr(0, 40) << "… leaf " << leaf << " wrap " << static_cast<int>(wrap);
        }
    }
}

// Near L(2k + 1), the largest value with top position k (k + 1 ones), and
// near L(2k), the remainders lie next to a threshold at every position: the
// digits above a cut then differ along the whole run between neighbouring
// tiles.
TEST(TernaryByHalves, NeighboursOfLucasNumbersEqualTheTopDownSteps) {
    LucasWindow<BigInteger> lucas;
    std::vector<int> indices;
    for (int k = 1; k < 160; ++k) {
        indices.push_back(k);
    }
    for (const int k : {255, 256, 257, 700, 1024, 2047}) {
        indices.push_back(k);
    }
    std::size_t i = 0;
    for (const int k : indices) {
        const BigInteger odd = lucas(2 * k + 1);
        const BigInteger even = lucas(2 * k);
        for (int c = -12; c <= 12; ++c) {
            for (const BigInteger& base : {odd, even}) {
                const BigInteger n = abs(base + c);
                ASSERT_EQ(ByHalvesFor(n, i++), TopDown(n)) << "k " << k << " c " << c;
            }
        }
    }
}

TEST(TernaryByHalves, PowersOfTwoAndTenAndTheirNeighboursEqualTheTopDownSteps) {
    BigInteger two = 1;
    BigInteger ten = 1;
    std::size_t i = 0;
    for (int e = 0; e < 700; ++e, two *= 2, ten *= 10) {
        for (const BigInteger& base : {two, ten}) {
            for (int c = -1; c <= 1; ++c) {
                const BigInteger n = abs(base + c);
                ASSERT_EQ(ByHalvesFor(n, i++), TopDown(n)) << "e " << e << " c " << c;
            }
        }
    }
}

// The values of digit strings made of long runs of one digit, and next to
// them: the runs the successor walks along.
TEST(TernaryByHalves, ValuesOfRunsAndTheirNeighboursEqualTheTopDownSteps) {
    std::mt19937_64 random(31);
    for (std::size_t i = 0; i < 1500; ++i) {
        std::string digits = "1";
        const std::size_t length = 2 + random() % 500;
        while (digits.size() < length) {
            digits.append(1 + random() % 120, "10I"[random() % 3]);
        }
        const BigInteger value(std::get<std::string>(any_size::TernaryToDecimal(digits)));
        for (int c = -2; c <= 2; ++c) {
            const BigInteger n = abs(value + c);
            ASSERT_EQ(ByHalvesFor(n, i + static_cast<std::size_t>(c + 2)), TopDown(n))
                << digits.substr(0, 40) << "… " << c;
        }
    }
}

// The tile test and the move to the next tile on their own, against the
// top-down steps: for every cut of every small top position, every top part
// (the digits k … p of some remainder) is tested with every remainder within
// three weights L(2p) of it, whose own top part, compared digit by digit,
// says where it lies; and the move from each top part must give the next one.
std::vector<signed char> TopDownCells(int k, std::int64_t r) {
    std::vector<signed char> cells;
    TopDownDigits(k, r, [&](int d) { cells.push_back(static_cast<signed char>(d)); });
    return cells;
}

TEST(TernaryByHalves, TileTestAndNextTileAgreeWithTheTopDownSteps) {
    LucasWindow<std::int64_t> lucas;
    for (int k = 2; k <= 9; ++k) {
        const std::int64_t range = lucas(2 * k + 1);
        for (int p = 1; p <= k; ++p) {
            const std::int64_t weight = lucas(2 * p);
            const std::int64_t upper = lucas(2 * p - 1);
            const std::int64_t lower = lucas(2 * p - 2);
            const auto count = static_cast<std::size_t>(k) - static_cast<std::size_t>(p) + 1;
            const auto topOf = [&](std::int64_t r) {
                auto cells = TopDownCells(k, r);
                cells.resize(count);
                return cells;
            };
            const auto valueOf = [&](const std::vector<signed char>& top) {
                std::int64_t value = 0;
                for (std::size_t i = 0; i < count; ++i) {
                    value += top[i] * lucas(2 * (k - static_cast<int>(i)));
                }
                return value;
            };
            std::vector<signed char> previous;
            for (std::int64_t r = -range; r <= range; ++r) {
                const std::vector<signed char> top = topOf(r);
                if (top == previous) {
                    continue;  // each top part once, from the lowest remainder of its tile
                }
                if (!previous.empty()) {
                    std::vector<signed char> moved = previous;
                    const by_halves::Move move = by_halves::NextTile(moved.data(), count);
                    ASSERT_EQ(moved, top) << "k " << k << " p " << p << " r " << r;
                    ASSERT_EQ(valueOf(top) - valueOf(previous), move == by_halves::Move::ByWeight ? weight : upper)
                        << "k " << k << " p " << p << " r " << r;
                }
                previous = top;
                const std::int64_t value = valueOf(top);
                for (std::int64_t other = std::max(-range, value - 3 * weight);
                     other <= std::min(range, value + 3 * weight); ++other) {
                    const std::vector<signed char> otherTop = topOf(other);
                    const by_halves::Place expected = otherTop < top    ? by_halves::Place::Below
                                                      : otherTop == top ? by_halves::Place::Inside
                                                                        : by_halves::Place::Above;
                    ASSERT_EQ(by_halves::PlaceInTile(top.data(), count, other - value, upper, lower), expected)
                        << "k " << k << " p " << p << " r " << other;
                }
            }
            ASSERT_FALSE(previous.empty());
            EXPECT_EQ(by_halves::NextTile(previous.data(), count), by_halves::Move::None);
        }
    }
}

// An estimate moved up lands above the right tile, and the candidate is
// taken again from a lower one; moved down, the walk up is longer. Either
// way the digits are those of the top-down steps.
TEST(TernaryByHalves, EstimatesOffTheirMarkGiveTheSameDigits) {
    std::vector<BigInteger> integers;
    integers.reserve(5'700);
    for (int n = 0; n < 5'000; ++n) {
        integers.emplace_back(n);
    }
    LucasWindow<BigInteger> lucas;
    for (int k = 30; k < 60; ++k) {
        const BigInteger odd = lucas(2 * k + 1);
        for (int c = -3; c <= 3; ++c) {
            integers.emplace_back(odd + c);
        }
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 150; ++i) {
        std::string digits = "1";
        const std::size_t length = 2 + random() % 200;
        while (digits.size() < length) {
            digits.append(1 + random() % 40, "10I"[random() % 3]);
        }
        const BigInteger value(std::get<std::string>(any_size::TernaryToDecimal(digits)));
        for (int c = -1; c <= 1; ++c) {
            integers.emplace_back(abs(value + c));
        }
    }
    // Beyond some 40 the walk gives up and the exact quotient is taken. By
    // turns the nodes of up to LargestMiddle positions run on the fixed
    // width, or on integers of any size like the rest.
    for (const int skew : {-1000, -30, -7, 1, 3, 6, 25, 200}) {
        for (std::size_t i = 0; i < integers.size(); ++i) {
            const int leaf = 1 + static_cast<int>(i % 3);
            const int middle = i % 2 == 0 ? by_halves::LargestMiddle : 0;
            ASSERT_EQ(TernaryDigitsByHalves(integers[i], leaf, skew, middle), TopDown(integers[i]))
                << integers[i] << " skew " << skew << " leaf " << leaf << " middle " << middle;
        }
    }
}

// The leaves at their widest, where the fixed-width steps meet their bound:
// the neighbours of L(2k + 1) and L(2k) for k around the largest leaf (one
// leaf, or one cut above it), and random integers of up to 130 bits.
TEST(TernaryByHalves, TheWidestLeavesEqualTheTopDownSteps) {
    LucasWindow<BigInteger> lucas;
    for (int k = by_halves::LargestLeaf - 3; k <= by_halves::LargestLeaf + 3; ++k) {
        for (int c = -12; c <= 12; ++c) {
            for (const BigInteger& base : {lucas(2 * k + 1), lucas(2 * k)}) {
                const BigInteger n = abs(base + c);
                ASSERT_EQ(TernaryDigitsByHalves(n, by_halves::LargestLeaf), TopDown(n)) << "k " << k << " c " << c;
            }
        }
    }
    std::mt19937_64 random(88);
    for (int i = 0; i < 2000; ++i) {
        const BigInteger n = ((BigInteger(random()) << 64) + random()) >> (random() % 64) << (random() % 3);
        ASSERT_EQ(TernaryDigitsByHalves(n, by_halves::LargestLeaf), TopDown(n)) << n;
    }
}

// The nodes on the fixed width at their widest: the neighbours of L(2k + 1)
// and L(2k) for k around LargestMiddle, whose remainders and products come
// nearest the width, with the estimates off their mark by far (the walk's
// candidates lowered by ever more) and on it, with the leaves at both ends
// of their sizes. One test for each k, so that they run side by side.
class TheWidestFixedWidthNodes : public testing::TestWithParam<int> {};

TEST_P(TheWidestFixedWidthNodes, EqualTheTopDownSteps) {
    LucasWindow<BigInteger> lucas;
    const int k = by_halves::LargestMiddle + GetParam();
    std::size_t i = 0;
    for (int c = -4; c <= 4; ++c) {
        for (const BigInteger& base : {lucas(2 * k + 1), lucas(2 * k)}) {
            const BigInteger n = abs(base + c);
            const std::string expected = TopDown(n);
            for (const int skew : {0, -1000, 200}) {
                const int leaf = i++ % 2 == 0 ? by_halves::LargestLeaf : 1;
                ASSERT_EQ(TernaryDigitsByHalves(n, leaf, skew), expected)
                    << "k " << k << " c " << c << " skew " << skew << " leaf " << leaf;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TernaryByHalves, TheWidestFixedWidthNodes, testing::Range(-3, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             const int offset = info.param;
                             const std::string size = std::to_string(offset < 0 ? -offset : offset);
                             return offset == 0 ? std::string("LargestMiddle")
                                                : (offset < 0 ? "LargestMiddleMinus" : "LargestMiddlePlus") + size;
                         });

// The reciprocal of a cut within 2 of the exact quotient, from Newton's
// steps alone (random divisors and precisions, and powers of two and their
// neighbours, where the cut bits matter most) and from the square of the
// reciprocal of the cut below it (L(4j) = L(2j)^2 - 2), as the weights of
// the cuts take it, with the precision they give each.
TEST(TernaryByHalves, ReciprocalsAreWithinTwoOfTheQuotientWithAndWithoutTheCutBelow) {
    const auto expectNear = [](const BigInteger& d, std::size_t m, const BigInteger& x) {
        const std::size_t n = boost::multiprecision::msb(d) + 1;
        const BigInteger error = x - (BigInteger(1) << (n + m)) / d;
        EXPECT_LE(abs(error), 2) << "d of " << n << " bits, m " << m << ", off by " << error;
    };
    std::mt19937_64 random(5);
    for (int i = 0; i < 600; ++i) {
        const std::size_t bits = 2 + random() % 5000;
        const std::size_t m = 1 + random() % 5000;
        BigInteger d = 1;
        for (std::size_t b = 1; b < bits; ++b) {
            d = d * 2 + (random() & 1);
        }
        const BigInteger power = BigInteger(1) << (bits - 1);
        for (const BigInteger& divisor : {d, power, BigInteger(power + 1), BigInteger(power * 2 - 1)}) {
            expectNear(divisor, m, by_halves::Reciprocal(divisor, m));
        }
    }
    LucasWindow<BigInteger> lucas;
    const auto precision = [&](int p) { return boost::multiprecision::msb(lucas(2 * p + 1)) + 13; };
    for (const int j : {5, 8, 12, 31, 32, 40, 41, 100, 333, 1000, 2047, 2048, 3001}) {
        const BigInteger& lower = lucas(2 * j);
        const BigInteger seed = by_halves::Reciprocal(lower, precision(j));
        const std::size_t exponent = boost::multiprecision::msb(lower) + 1 + precision(j);
        const BigInteger& d = lucas(4 * j);
        expectNear(d, precision(2 * j), by_halves::Reciprocal(d, precision(2 * j), {&seed, exponent}));
    }
}

// The walks within the note's bounds, which the digits cannot show: no
// candidate above r's tile (g >= 1), no walk given up, none longer than 7
// steps (g <= 3, cuts from position 2 on) or 13 (cuts at position 1), on
// random integers and on the neighbours of Lucas numbers.
TEST(TernaryByHalves, WalksStayWithinTheNotesBounds) {
    // The small ones first, and the default leaf before cuts of one
    // position: a reciprocal gone wrong makes every walk give up, and the
    // time then grows exponentially with the depth.
    std::vector<BigInteger> integers;
    LucasWindow<BigInteger> lucas;
    for (int k = 1; k < 400; k += 3) {
        for (int c = -3; c <= 3; ++c) {
            integers.push_back(abs(lucas(2 * k + 1) + c));
            integers.push_back(abs(lucas(2 * k) + c));
        }
    }
    std::mt19937_64 random(77);
    for (int i = 0; i < 300; ++i) {
        std::string text(1, static_cast<char>('1' + random() % 9));
        const std::size_t digits = 1 + random() % 3000;
        while (text.size() < digits) {
            text += static_cast<char>('0' + random() % 10);
        }
        integers.emplace_back(text);
    }
    // [0]: every node on integers of any size, whose estimates come from
    // reciprocals; [1]: those of up to LargestMiddle positions on the fixed
    // width, whose estimates come from the exact quotient. With the first,
    // every remainder wanted alone is found modulo a Mersenne number, and
    // none of them lies past the bound the candidates' remainders keep.
    std::uint64_t cuts[2] = {};
    std::uint64_t steps[2] = {};
    std::uint64_t wrapped = 0;
    for (std::size_t i = 0; i < integers.size(); ++i) {
        for (const int leaf : {by_halves::DefaultLeaf, 1}) {
            for (const int fixed : {0, 1}) {
                by_halves::Converter<BigInteger> converter(
                    leaf, 0, fixed == 1 ? by_halves::LargestMiddle : 0,
                    fixed == 1 ? by_halves::Wrap::Never : by_halves::Wrap::Always);
                ASSERT_EQ(converter.Digits(integers[i]), TopDown(integers[i])) << integers[i];
                const by_halves::WalkCounts& counts = converter.Counts();
                ASSERT_EQ(counts.lowered, 0U) << integers[i] << " leaf " << leaf << " fixed " << fixed;
                ASSERT_EQ(counts.restarted, 0U) << integers[i] << " leaf " << leaf << " fixed " << fixed;
                ASSERT_EQ(counts.unwrapped, 0U) << integers[i] << " leaf " << leaf << " fixed " << fixed;
                ASSERT_LE(counts.longest, leaf == 1 ? 13 : 7)
                    << integers[i] << " leaf " << leaf << " fixed " << fixed;
                cuts[fixed] += counts.cuts;
                steps[fixed] += counts.steps;
                wrapped += counts.wrapped;
            }
        }
    }
    // A remainder wanted alone at each cut of the right edge but the
    // fixed-width ones: some twenty thousand in all.
    EXPECT_GT(wrapped, 10'000U);
    // Some 2.7 steps a cut on average (g from 1 to 3): with the estimates
    // lowered by one more, some 4.3; by one less (g from 0, where a candidate
    // may lie above r's tile), some 2.1.
    EXPECT_LT(static_cast<double>(steps[0]), 3.2 * static_cast<double>(cuts[0]));
    EXPECT_GT(static_cast<double>(steps[0]), 2.4 * static_cast<double>(cuts[0]));
    // From the exact quotient lowered by 1 or 2 (rounded towards zero),
    // some 1.75.
    EXPECT_LT(static_cast<double>(steps[1]), 2.1 * static_cast<double>(cuts[1]));
    EXPECT_GT(static_cast<double>(steps[1]), 1.5 * static_cast<double>(cuts[1]));
}

TEST(TernaryByHalves, RefusesLeafSizesOutsideTheFixedWidthSteps) {
    EXPECT_THROW(TernaryDigitsByHalves(BigInteger(5), 0), std::invalid_argument);
    EXPECT_THROW(TernaryDigitsByHalves(BigInteger(5), by_halves::LargestLeaf + 1), std::invalid_argument);
    EXPECT_THROW(TernaryDigitsByHalves(BigInteger(5), 1, 0, -1), std::invalid_argument);
    EXPECT_THROW(TernaryDigitsByHalves(BigInteger(5), 1, 0, by_halves::LargestMiddle + 1), std::invalid_argument);
    EXPECT_EQ(TernaryDigitsByHalves(BigInteger(5), by_halves::LargestLeaf), "1I1");
}

}  // namespace
}  // namespace trisym
