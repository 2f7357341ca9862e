// The decimal digits by halves and the arithmetic under them. The bytes are
// a magnitude (the first byte lowest): its digits by halves equal
// BigInteger's own; its product by thirds with itself and with its upper
// half equals BigInteger's; Newton's division by its upper half of that
// half's square less one, and of the magnitude modulo that square, gives
// BigInteger's quotient and remainder; the transform's product of its limbs
// cut in two (at these sizes pieces of every width, lengths 2^k and 3 2^k)
// equals BigInteger's.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/big_integer.h"
#include "core/decimal_text.h"
#include "core/fast_multiplication.h"
#include "core/newton_division.h"
#include "core/transform_multiplication.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trisym::BigInteger magnitude;
    if (size != 0) {  // Boost's import reads a byte of an empty range
        import_bits(magnitude, data, data + size, 8, false);
    }

    std::string byHalves;
    trisym::any_size::AppendDecimalDigitsByHalves(magnitude, byHalves);
    FUZZ_CHECK(byHalves == magnitude.str());
    std::string chosen;
    trisym::any_size::AppendDecimalDigits(magnitude, chosen);
    FUZZ_CHECK(chosen == byHalves);

    const trisym::BigInteger upper = magnitude >> (4 * size);
    FUZZ_CHECK(trisym::any_size::MultiplyByThirds(magnitude, magnitude) == magnitude * magnitude);
    FUZZ_CHECK(trisym::any_size::MultiplyByThirds(magnitude, -upper) == -(magnitude * upper));

    if (upper != 0) {
        const trisym::any_size::NewtonDivisor divisor(upper);
        const trisym::BigInteger dividend = upper * upper - 1;
        trisym::BigInteger quotient;
        trisym::BigInteger remainder;
        divisor.Divide(dividend, quotient, remainder);
        FUZZ_CHECK(quotient == dividend / upper);
        FUZZ_CHECK(remainder == dividend % upper);
        const trisym::BigInteger below = magnitude % (upper * upper);
        divisor.Divide(below, quotient, remainder);
        FUZZ_CHECK(quotient == below / upper);
        FUZZ_CHECK(remainder == below % upper);
    }

    using trisym::any_size::Limb;
    if constexpr (std::is_same_v<boost::multiprecision::limb_type, Limb>) {
        const std::span<const Limb> limbs(magnitude.backend().limbs(), magnitude.backend().size());
        if (limbs.size() >= 2) {
            const std::size_t cut = 1 + data[0] % (limbs.size() - 1);
            std::vector<Limb> product(limbs.size());
            trisym::any_size::MultiplyLimbsByTransform(product, limbs.first(cut), limbs.subspan(cut));
            trisym::BigInteger transformed;
            import_bits(transformed, product.rbegin(), product.rend(), 64);
            const trisym::BigInteger low = magnitude & ((trisym::BigInteger(1) << (64 * cut)) - 1);
            FUZZ_CHECK(transformed == low * (magnitude >> (64 * cut)));
        }
    }
    return 0;
}
