// The product of two BigIntegers by the limb kernels (limb_multiplication.h)
// whatever their sizes. fast_multiplication.h's Multiply leaves products of
// fewer than KaratsubaLimbs limbs to BigInteger's own schoolbook, which
// takes more instructions than the limb kernels' from two limbs on; the
// conversion by halves makes thousands of such products at the lower cuts.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

#include "core/big_integer.h"
#include "core/limb_multiplication.h"

namespace trisym::any_size {

// x y, on the limbs where BigInteger's limb is the kernels' Limb.
inline BigInteger ProductOnLimbs(const BigInteger& x, const BigInteger& y) {
    if constexpr (std::is_same_v<boost::multiprecision::limb_type, Limb>) {
        const auto& xBackend = x.backend();
        const auto& yBackend = y.backend();
        const std::size_t size = std::size_t{xBackend.size()} + yBackend.size();
        BigInteger product;
        auto& backend = product.backend();
        backend.resize(static_cast<unsigned>(size), static_cast<unsigned>(size));
        MultiplyLimbs(std::span<Limb>(backend.limbs(), size),
                      std::span<const Limb>(xBackend.limbs(), xBackend.size()),
                      std::span<const Limb>(yBackend.limbs(), yBackend.size()));
        backend.normalize();
        backend.sign(xBackend.sign() != yBackend.sign());
        return product;
    } else {
        return x * y;
    }
}

}  // namespace trisym::any_size
