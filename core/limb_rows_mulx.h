// The schoolbook rows of the limb products by the x86-64 instructions MULX
// (BMI2: a product that leaves the flags alone) and ADCX/ADOX (ADX: adds on
// the carry flag alone and on the overflow flag alone), so that a row of
// products runs two independent carry chains, one for the low limbs of the
// products plus the high limbs before them, one for the sum into the result,
// with no flag saved or restored between limbs: about twice the speed of the
// mulq and adc rows. Not every x86-64 processor has them: the products ask
// once at run time (cpuid) and take the portable rows otherwise, as every
// other compiler and processor does (TRISYM_MULX_ROWS is defined where these
// rows are compiled at all: GCC or Clang on x86-64, mingw-w64 among them).
#pragma once

#include <cstddef>

#include "core/limb_multiplication.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define TRISYM_MULX_ROWS 1
#endif

namespace trisym::any_size {

// Whether the processor has BMI2 and ADX (false where the rows are not
// compiled).
bool MulxRowsSupported();

// Whether the products take these rows: where supported, unless a test
// chose the portable ones.
bool MulxRowsChosen();

// Test hook: the products take these rows (where supported) or the portable
// ones.
void ChooseMulxRows(bool chosen);

#if defined(TRISYM_MULX_ROWS)

// r[0, n) = a[0, n) m; returns the limb above. n may be 0.
Limb MultiplyRowByMulx(Limb* r, const Limb* a, std::size_t n, Limb m);

// r[0, n) += a[0, n) m; returns the limb above. n may be 0.
Limb AddMultipliedRowByMulx(Limb* r, const Limb* a, std::size_t n, Limb m);

// r[0, an + bn) = a[0, an) b[0, bn), an >= bn >= 1, by rows of an limbs.
void SchoolbookByMulx(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn);

// r[0, 2n) = a[0, n)^2, n >= 1: the triangle of products a_i a_j, i < j, by
// rows, doubled, and the squares a_i^2 added on the diagonal.
void SquareBySchoolbookByMulx(Limb* r, const Limb* a, std::size_t n);

#endif

}  // namespace trisym::any_size
