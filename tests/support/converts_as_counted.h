// The check every test of the conversion against literal counting makes:
// IntegerToTernary(n) leaves the store byte for byte as counting |n| did,
// and its texts are those read off the counted store.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/digit_store.h"
#include "core/integer_to_ternary.h"
#include "tools/oracle/literal_count.h"

namespace trisym::test_support {

// Converts n into `store` (whatever it holds) and compares with `counted`,
// the store counted up to |n|.
inline ::testing::AssertionResult ConvertsAsCounted(std::int32_t n, const DigitStore& counted, DigitStore& store) {
    const ConversionText text = IntegerToTernary(n, store);
    const ConversionText expected = oracle::CountedText(counted, n < 0);
    if (!(store == counted)) {
        return ::testing::AssertionFailure() << n << ": store\n  counted: " << oracle::StoreBytes(counted)
                                             << "\n  direct:  " << oracle::StoreBytes(store);
    }
    if (!(text == expected)) {
        return ::testing::AssertionFailure()
               << n << ": \"" << text.ResultLine << "\" / \"" << text.ClipboardText << "\", counting reads \""
               << expected.ResultLine << "\" / \"" << expected.ClipboardText << "\"";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace trisym::test_support
