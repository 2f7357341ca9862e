// Bulk counting against the reference: plain counting with the unit
// increment, compared over the whole store (stale PlusFlag bytes included).
#include "core/bulk_count.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/patterned_store.h"

namespace trisym {
namespace {

TEST(BulkCount, EqualsCountingForEveryCountUpToOneMillion) {
    DigitStore counted = test_support::PatternedStore();
    DigitStore bulk = test_support::PatternedStore();
    counted.ResetDigits();
    for (std::uint32_t n = 0; n <= 1'000'000; ++n) {
        if (n > 0) {
            counted.IncrementAt(0);
        }
        CountFromZero(bulk, n);
        ASSERT_EQ(bulk, counted) << "count " << n;
    }
}

TEST(BulkCount, FromAFreshStoreEqualsCounting) {
    for (const std::uint32_t n : {0U, 1U, 2U, 17U, 18U, 19U}) {
        DigitStore counted;
        DigitStore bulk;
        counted.ResetDigits();
        for (std::uint32_t i = 0; i < n; ++i) {
            counted.IncrementAt(0);
        }
        CountFromZero(bulk, n);
        EXPECT_EQ(bulk, counted) << "count " << n;
    }
}

}  // namespace
}  // namespace trisym
