// Integer to ternary against literal counting, up to magnitude 10^6: the
// store it leaves equals, byte for byte, a reset followed by |n| unit
// increments at position 0 (PlusFlag of the cells counting never touches
// included), and its texts are those read off the counted store.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "core/digit_store.h"
#include "tests/support/converts_as_counted.h"
#include "tools/oracle/literal_count.h"
#include "tools/oracle/patterned_store.h"

namespace trisym {
namespace {

using oracle::LiteralCount;
using test_support::ConvertsAsCounted;

TEST(IntegerToTernaryStore, EveryMagnitudeUpToOneMillionOfBothSignsEqualsCounting) {
    LiteralCount counting(oracle::PatternedStore());
    // Reused, as the window's one store is: the cells a larger count touches
    // include those a smaller one did, so stale bytes stay the pattern's.
    DigitStore store = oracle::PatternedStore();
    for (std::int32_t m = 0; m <= 1'000'000; ++m) {
        counting.To(static_cast<std::uint64_t>(m));
        ASSERT_TRUE(ConvertsAsCounted(m, counting.Store(), store));
        ASSERT_TRUE(ConvertsAsCounted(-m, counting.Store(), store));
    }
}

// The program's store starts with every byte zero (every cell reads -1);
// stores of ones and of 0xFF tell a stale PlusFlag from one written as 0.
TEST(IntegerToTernaryStore, FromUniformStoresEqualsCounting) {
    for (const std::uint8_t byte : {0x00, 0x01, 0xFF}) {
        DigitStore start;
        start.ZeroFlag.fill(byte);
        start.PlusFlag.fill(byte);
        for (const std::int32_t n : {0, 1, -1, 2, -2, 4, 5, -5, 11, 17, 18, 19}) {
            LiteralCount counting(start);
            counting.To(static_cast<std::uint64_t>(n < 0 ? -n : n));
            DigitStore store = start;
            EXPECT_TRUE(ConvertsAsCounted(n, counting.Store(), store)) << "every byte " << int{byte};
        }
    }
}

// Each conversion starts from bytes of any value, and counting from the same
// bytes is the reference: the cells counting does not touch keep theirs.
TEST(IntegerToTernaryStore, FromRandomBytesEqualsCounting) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> value(-999'999, 999'999);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 240; ++i) {
        DigitStore start;
        for (int cell = 0; cell < CellCount; ++cell) {
            start.ZeroFlag[cell] = static_cast<std::uint8_t>(byte(random));
            start.PlusFlag[cell] = static_cast<std::uint8_t>(byte(random));
        }
        // The first values, which leave most cells untouched, several times.
        const std::int32_t n = i < 40 ? i % 5 - 2 : value(random);
        LiteralCount counting(start);
        counting.To(static_cast<std::uint64_t>(n < 0 ? -n : n));
        DigitStore store = start;
        ASSERT_TRUE(ConvertsAsCounted(n, counting.Store(), store));
    }
}

}  // namespace
}  // namespace trisym
