// One plain count all the way to 2^31 (about 6.4e9 unit increments),
// compared with bulk counting at checkpoints spread over the range and at
// its notable counts. Takes tens of seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/bulk_count.h"
#include "tests/support/patterned_store.h"

namespace trisym {
namespace {

TEST(BulkCountSlow, EqualsCountingAtCheckpointsUpTo2Pow31) {
    std::vector<std::uint32_t> checkpoints;
    for (std::uint32_t c = 1'000'003; c < 2'147'483'648U; c += 16'777'259) {
        checkpoints.push_back(c);
    }
    checkpoints.insert(checkpoints.end(), {999'999'999U, 1'000'000'000U, 1'000'000'001U});
    checkpoints.insert(checkpoints.end(), {2'147'483'646U, 2'147'483'647U, 2'147'483'648U});
    std::sort(checkpoints.begin(), checkpoints.end());

    DigitStore counted = test_support::PatternedStore();
    DigitStore bulk = test_support::PatternedStore();
    counted.ResetDigits();
    std::uint32_t n = 0;
    for (const std::uint32_t checkpoint : checkpoints) {
        for (; n < checkpoint; ++n) {
            counted.IncrementAt(0);
        }
        CountFromZero(bulk, checkpoint);
        ASSERT_EQ(bulk, counted) << "count " << checkpoint;
    }
}

}  // namespace
}  // namespace trisym
