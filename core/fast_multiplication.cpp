// Multiplication by thirds: Toom and Cook's method of degree 3, with
// Bodrato's evaluation points and interpolation sequence.
#include "core/fast_multiplication.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

#include "core/limb_multiplication.h"

namespace trisym::any_size {

BigInteger MultiplyByThirds(const BigInteger& x, const BigInteger& y) {
    if (x == 0 || y == 0) {
        return 0;
    }
    const BigInteger xMagnitude = abs(x);
    const BigInteger yMagnitude = abs(y);
    // x = x2 B^2 + x1 B + x0 (y alike), B = 2^piece; the product, a
    // polynomial of degree 4 in B, from its values at 0, 1, -1, -2 and
    // infinity, interpolated by Bodrato's sequence of exact steps.
    const std::size_t piece = (std::max(msb(xMagnitude), msb(yMagnitude)) + 3) / 3;
    const BigInteger mask = (BigInteger(1) << piece) - 1;
    const auto parts = [&](const BigInteger& v) {
        return std::array<BigInteger, 3>{BigInteger(v & mask), BigInteger((v >> piece) & mask),
                                         BigInteger(v >> (2 * piece))};
    };
    const auto [x0, x1, x2] = parts(xMagnitude);
    const auto [y0, y1, y2] = parts(yMagnitude);
    const BigInteger xSum = x0 + x2;
    const BigInteger ySum = y0 + y2;
    const BigInteger xMinusOne = xSum - x1;
    const BigInteger yMinusOne = ySum - y1;
    const BigInteger r0 = Multiply(x0, y0);
    BigInteger r1 = Multiply(BigInteger(xSum + x1), BigInteger(ySum + y1));
    const BigInteger rMinusOne = Multiply(xMinusOne, yMinusOne);
    const BigInteger rMinusTwo =
        Multiply(BigInteger((xMinusOne + x2) * 2 - x0), BigInteger((yMinusOne + y2) * 2 - y0));
    const BigInteger r4 = Multiply(x2, y2);
    BigInteger r3 = (rMinusTwo - r1) / 3;
    r1 = (r1 - rMinusOne) / 2;
    BigInteger r2 = rMinusOne - r0;
    r3 = (r2 - r3) / 2 + 2 * r4;
    r2 += r1 - r4;
    r1 -= r3;
    BigInteger product = r4;
    product <<= piece;
    product += r3;
    product <<= piece;
    product += r2;
    product <<= piece;
    product += r1;
    product <<= piece;
    product += r0;
    return (x < 0) != (y < 0) ? BigInteger(-product) : product;
}

namespace {

// x y on the limbs into a BigInteger of their sizes: by `multiply`
// (MultiplyLimbs, or the schoolbook where that is what it would take).
template <typename Kernel>
BigInteger MultiplyByLimbs(const BigInteger& x, const BigInteger& y, Kernel multiply) {
    const auto& xBackend = x.backend();
    const auto& yBackend = y.backend();
    const std::size_t size = std::size_t{xBackend.size()} + yBackend.size();
    BigInteger product;
    auto& backend = product.backend();
    backend.resize(static_cast<unsigned>(size), static_cast<unsigned>(size));
    const std::span<const Limb> xLimbs(xBackend.limbs(), xBackend.size());
    // A square passes the same limbs twice: one transform fewer.
    const std::span<const Limb> yLimbs =
        &x == &y ? xLimbs : std::span<const Limb>(yBackend.limbs(), yBackend.size());
    multiply(std::span<Limb>(backend.limbs(), size), xLimbs, yLimbs);
    backend.normalize();
    backend.sign(xBackend.sign() != yBackend.sign());
    return product;
}

// x y on the limbs, by MultiplyLimbs or straight by its schoolbook. Kept out
// of Multiply, so that the products BigInteger takes pay for none of it.
[[gnu::noinline]] BigInteger MultiplyOnLimbs(const BigInteger& x, const BigInteger& y) {
    const std::size_t shorter = std::min(x.backend().size(), y.backend().size());
    if (shorter >= KaratsubaLimbs || (&x == &y && shorter >= SmallSquareLimbs)) {
        return MultiplyByLimbs(x, y, MultiplyLimbs);
    }
    return MultiplyByLimbs(x, y, MultiplyLimbsBySchoolbook);
}

}  // namespace

BigInteger Multiply(const BigInteger& x, const BigInteger& y) {
    if constexpr (std::is_same_v<boost::multiprecision::limb_type, Limb>) {
        if (std::min(x.backend().size(), y.backend().size()) >= SmallProductLimbs) {
            return MultiplyOnLimbs(x, y);
        }
    }
    return x * y;
}

FixedFactor::FixedFactor(BigInteger value) : value_(std::move(value)) {
    if constexpr (std::is_same_v<boost::multiprecision::limb_type, Limb>) {
        if (value_.backend().size() >= TransformedFactorLimbs) {
            transformed_.emplace(std::span<const Limb>(value_.backend().limbs(), value_.backend().size()));
        }
    }
}

BigInteger FixedFactor::Times(const BigInteger& x) const {
    if constexpr (std::is_same_v<boost::multiprecision::limb_type, Limb>) {
        const auto& xBackend = x.backend();
        const std::size_t factorSize = value_.backend().size();
        const std::size_t xSize = xBackend.size();
        if (transformed_ && TransformIsQuicker(xSize, factorSize)) {
            const std::size_t size = xSize + factorSize;
            BigInteger product;
            auto& backend = product.backend();
            backend.resize(static_cast<unsigned>(size), static_cast<unsigned>(size));
            transformed_->Multiply(std::span<Limb>(backend.limbs(), size),
                                   std::span<const Limb>(xBackend.limbs(), xBackend.size()));
            backend.normalize();
            backend.sign(xBackend.sign() != value_.backend().sign());
            return product;
        }
    }
    return Multiply(x, value_);
}

}  // namespace trisym::any_size
