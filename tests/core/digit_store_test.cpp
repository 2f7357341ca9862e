// The digit store and counting with the unit increment, checked against
// exact values in Z[phi].
#include "core/digit_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "tests/support/zphi.h"

namespace trisym {
namespace {

using test_support::ValueOf;
using test_support::ZPhi;

std::map<int, int> Digits(const DigitStore& store) {
    std::map<int, int> digits;
    for (int d = LowestPosition; d <= HighestPosition; ++d) {
        if (store.DigitAt(d) != 0) {
            digits[d] = store.DigitAt(d);
        }
    }
    return digits;
}

int HighestNonZero(const DigitStore& store) {
    for (int d = HighestPosition; d >= LowestPosition; --d) {
        if (store.DigitAt(d) != 0) {
            return d;
        }
    }
    return LowestPosition - 1;
}

DigitStore ResetStore() {
    DigitStore store;
    store.ResetDigits();
    return store;
}

// The module store as a program finds it before it is used: every flag 0,
// every position reading -1. Says which cells are not.
bool ModuleStoreAsStarted() {
    const DigitStore& store = ModuleDigitStore();
    bool asStarted = true;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (store.ZeroFlag[cell] != 0 || store.PlusFlag[cell] != 0) {
            std::fprintf(stderr, "cell %d holds %d/%d\n", cell, store.ZeroFlag[cell], store.PlusFlag[cell]);
            asStarted = false;
        }
    }
    for (int d = LowestPosition; d <= HighestPosition; ++d) {
        if (store.DigitAt(d) != -1) {
            std::fprintf(stderr, "position %d reads %d\n", d, store.DigitAt(d));
            asStarted = false;
        }
    }
    return asStarted;
}

// The store's first state shows only in a process that has not used it, so
// it is read in a freshly started copy of this program ("threadsafe"
// re-executes it; Windows always does), whatever ran before in this one.
// Where a program cannot start a copy of itself (WebAssembly under Node.js),
// the test runs alone in a program of its own (tests/CMakeLists.txt).
TEST(DigitStoreDeathTest, ModuleStoreStartsZeroedAndReadsMinusOneEverywhere) {
#if GTEST_HAS_DEATH_TEST
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(ModuleStoreAsStarted() ? 0 : 1), ::testing::ExitedWithCode(0), "");
#else
    EXPECT_TRUE(ModuleStoreAsStarted());
#endif
}

// Uses the module store in this process, so that running every test in one
// process shows the test above does not depend on the order.
TEST(DigitStore, ModuleStoreIsOneStoreForTheWholeProgram) {
    ASSERT_EQ(&ModuleDigitStore(), &ModuleDigitStore());
    ModuleDigitStore().ResetDigits();
    ModuleDigitStore().IncrementAt(0);
    EXPECT_EQ(ModuleDigitStore().DigitAt(0), 1);
    EXPECT_EQ(ModuleDigitStore().DigitAt(1), 0);
}

TEST(DigitStore, ResetZeroesEveryPositionAndKeepsPlusFlags) {
    DigitStore store;
    store.PlusFlag.fill(1);
    store.ResetDigits();
    for (int d = LowestPosition; d <= HighestPosition; ++d) {
        EXPECT_EQ(store.DigitAt(d), 0);
    }
    for (const auto flag : store.PlusFlag) {
        EXPECT_EQ(flag, 1);
    }
}

TEST(DigitStore, FirstIncrementsFollowTheCarryRule) {
    DigitStore store = ResetStore();
    store.IncrementAt(0);
    EXPECT_EQ(Digits(store), (std::map<int, int>{{0, 1}}));
    store.IncrementAt(0);  // 1 + 1 = 1I,1
    EXPECT_EQ(Digits(store), (std::map<int, int>{{1, 1}, {0, -1}, {-1, 1}}));
    store.IncrementAt(0);  // 10,1
    EXPECT_EQ(Digits(store), (std::map<int, int>{{1, 1}, {-1, 1}}));
}

TEST(DigitStore, IncrementAddsOnePowerOfTheBaseAnywhere) {
    DigitStore store = ResetStore();
    ZPhi expected;
    for (int round = 0; round < 3; ++round) {
        for (int d = -10; d <= 10; d += 3) {
            store.IncrementAt(d);
            expected = expected + test_support::BasePower(d);
            ASSERT_EQ(ValueOf(Digits(store)), expected) << "after IncrementAt(" << d << ")";
        }
    }
}

TEST(DigitStore, CellsSetDirectlyReadBack) {
    DigitStore store;
    store.SetCell(0, 1);
    store.SetCell(1, -1);
    store.SetCell(99, 0);
    EXPECT_EQ(store.CellDigit(0), 1);
    EXPECT_EQ(store.CellDigit(1), -1);
    EXPECT_EQ(store.CellDigit(99), 0);
    EXPECT_EQ(store.DigitAt(-50), 1);  // cell 0 is position -50
    EXPECT_THROW(store.SetCell(100, 1), std::out_of_range);
    EXPECT_THROW((void)store.CellDigit(-1), std::out_of_range);
}

TEST(DigitStore, PositionsOutsideTheStoreAreRejected) {
    DigitStore store = ResetStore();
    EXPECT_THROW(store.IncrementAt(50), std::out_of_range);
    EXPECT_THROW(store.IncrementAt(-51), std::out_of_range);
    EXPECT_THROW((void)store.DigitAt(50), std::out_of_range);
    store.SetCell(99, 1);  // position 49 holds 1: its carry would run off the top
    EXPECT_THROW(store.IncrementAt(49), std::out_of_range);
}

// Largest count whose highest position is k: 1 + w_1 + ... + w_k, with the
// weights w = 3, 7, 18, 47, ... of b^k + b^-k.
std::int64_t LastCountWithTop(int k) {
    if (k < 0) {
        return 0;
    }
    std::int64_t previous = 2;
    std::int64_t weight = 3;
    std::int64_t total = 1;
    for (int i = 1; i <= k; ++i) {
        total += weight;
        const std::int64_t next = 3 * weight - previous;
        previous = weight;
        weight = next;
    }
    return total;
}

TEST(DigitStore, CountingKeepsMirrorSymmetryValueAndHighestPosition) {
    DigitStore store;
    store.PlusFlag.fill(1);  // shows which cells the count touches
    store.ResetDigits();
    for (std::int64_t n = 1; n <= 60'000; ++n) {
        store.IncrementAt(0);
        const auto digits = Digits(store);
        ASSERT_EQ(ValueOf(digits), (ZPhi{n, 0})) << "count " << n;
        for (int d = 1; d <= 25; ++d) {
            ASSERT_EQ(store.DigitAt(d), store.DigitAt(-d)) << "count " << n << " position " << d;
        }
        const int top = HighestNonZero(store);
        ASSERT_EQ(store.DigitAt(top), 1) << "count " << n;
        ASSERT_GT(n, LastCountWithTop(top - 1)) << "count " << n;
        ASSERT_LE(n, LastCountWithTop(top)) << "count " << n;
        // Cells are touched exactly over -top..top; a touched cell reading 0
        // came from -1, so its PlusFlag reads 0.
        for (int d = LowestPosition; d <= HighestPosition; ++d) {
            const bool touched = d >= -top && d <= top;
            const int cell = d + PositionBias;
            if (!touched || store.DigitAt(d) == 0) {
                ASSERT_EQ(store.PlusFlag[cell], touched ? 0 : 1) << "count " << n << " position " << d;
            }
        }
    }
}

TEST(DigitStore, LastCountOfEachTopIsAllOnesAndTheNextMovesUp) {
    for (int k = 0; k <= 9; ++k) {
        DigitStore store = ResetStore();
        const std::int64_t last = LastCountWithTop(k);
        for (std::int64_t i = 0; i < last; ++i) {
            store.IncrementAt(0);
        }
        for (int d = -k; d <= k; ++d) {
            EXPECT_EQ(store.DigitAt(d), 1) << "k " << k << " position " << d;
        }
        EXPECT_EQ(HighestNonZero(store), k);
        store.IncrementAt(0);
        EXPECT_EQ(HighestNonZero(store), k + 1);
    }
}

}  // namespace
}  // namespace trisym
