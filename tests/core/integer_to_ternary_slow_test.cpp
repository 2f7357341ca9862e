// Integer to ternary against one literal count all the way to 2^31 (about
// 6.4e9 unit increments): at checkpoints spread over the range, and at the
// notable magnitudes, among them the last count of every top position. Each
// test takes seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/conversion_limit.h"
#include "core/digit_store.h"
#include "tests/support/converts_as_counted.h"
#include "tools/oracle/literal_count.h"
#include "tools/oracle/patterned_store.h"

namespace trisym {
namespace {

using oracle::LiteralCount;
using test_support::ConvertsAsCounted;

constexpr std::uint64_t TopMagnitude = std::uint64_t{1} << 31;  // |INT32_MIN|

// Counts up through the magnitudes (those up to 2^31) and converts each at
// its count, as -m and, where the window takes it, as +m, into one reused
// store.
void ExpectCountedAt(std::vector<std::uint64_t> magnitudes) {
    std::sort(magnitudes.begin(), magnitudes.end());
    magnitudes.erase(std::unique(magnitudes.begin(), magnitudes.end()), magnitudes.end());
    magnitudes.erase(std::upper_bound(magnitudes.begin(), magnitudes.end(), TopMagnitude), magnitudes.end());
    LiteralCount counting(oracle::PatternedStore());
    DigitStore store = oracle::PatternedStore();
    for (const std::uint64_t m : magnitudes) {
        counting.To(m);
        const auto negative = static_cast<std::int32_t>(-static_cast<std::int64_t>(m));
        ASSERT_TRUE(ConvertsAsCounted(negative, counting.Store(), store));
        if (m <= static_cast<std::uint64_t>(ConversionLimit)) {
            ASSERT_TRUE(ConvertsAsCounted(static_cast<std::int32_t>(m), counting.Store(), store));
        }
    }
}

TEST(IntegerToTernarySlow, EqualsCountingAtCheckpointsUpTo2Pow31) {
    std::vector<std::uint64_t> checkpoints;
    for (std::uint64_t c = 1'000'003; c < TopMagnitude; c += 16'777'259) {
        checkpoints.push_back(c);
    }
    checkpoints.insert(checkpoints.end(), {999'999'999, 1'000'000'000, 1'000'000'001});
    checkpoints.insert(checkpoints.end(), {TopMagnitude - 2, TopMagnitude - 1, TopMagnitude});
    ExpectCountedAt(checkpoints);
}

// The counts where the top position grows: with Lucas numbers L(0) = 2,
// L(1) = 1, L(j) = L(j-1) + L(j-2), counting to L(2m+1) ends with the top
// digit at position m, one unit more carries it to m + 1. Those up to 2^31.
std::vector<std::uint64_t> LastCountsOfEachTop() {
    std::vector<std::uint64_t> lastCounts;
    std::uint64_t previous = 2;
    std::uint64_t current = 1;
    for (int j = 1; current <= TopMagnitude; ++j) {
        if (j % 2 == 1) {
            lastCounts.push_back(current);
        }
        const std::uint64_t next = previous + current;
        previous = current;
        current = next;
    }
    return lastCounts;
}

TEST(IntegerToTernarySlow, EqualsCountingAtTheNotableMagnitudes) {
    const std::vector<std::uint64_t> lastCounts = LastCountsOfEachTop();
    // Tops 0..21; top 22 ends past 2^31, which takes 23 integer digits.
    ASSERT_EQ(lastCounts.size(), 22U);
    std::vector<std::uint64_t> notable = {0, 1, 2, 4, 5, 11, 1'000'000'000, TopMagnitude};
    for (const std::uint64_t last : lastCounts) {
        notable.push_back(last);
        notable.push_back(last + 1);  // the first count of the next top position
    }
    ExpectCountedAt(notable);

    // That they are the last counts: counting shows it.
    LiteralCount counting;
    for (std::size_t top = 0; top < lastCounts.size(); ++top) {
        counting.To(lastCounts[top]);
        EXPECT_EQ(oracle::CountedTop(counting.Store()), static_cast<int>(top)) << lastCounts[top];
        counting.To(lastCounts[top] + 1);
        EXPECT_EQ(oracle::CountedTop(counting.Store()), static_cast<int>(top) + 1) << lastCounts[top] + 1;
    }
}

}  // namespace
}  // namespace trisym
