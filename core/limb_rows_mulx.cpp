// Schoolbook rows by MULX, ADCX and ADOX, four limbs a round in one asm
// block (the flags live across the whole loop, which no intrinsic can
// promise): in each limb the low half of a m plus the high half of the limb
// before on the carry flag's chain, plus the result's limb on the overflow
// flag's; the loop counts a negative index up to zero by lea and jrcxz, which
// leave both flags alone. A row of n limbs enters its first round n mod 4
// steps from the end.
#include "core/limb_rows_mulx.h"

#include <atomic>

#if defined(TRISYM_MULX_ROWS)
#include <cpuid.h>
#endif

namespace trisym::any_size {

namespace {

#if defined(TRISYM_MULX_ROWS)

bool ProcessorHasMulxRows() {
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) {
        return false;
    }
    constexpr unsigned Bmi2 = 1U << 8;
    constexpr unsigned Adx = 1U << 19;
    return (ebx & Bmi2) != 0 && (ebx & Adx) != 0;
}

#else

bool ProcessorHasMulxRows() { return false; }

#endif

std::atomic<bool>& Chosen() {
    static std::atomic<bool> chosen{MulxRowsSupported()};
    return chosen;
}

#if defined(TRISYM_MULX_ROWS)

// The first round of a row enters at step n mod 4 from its end, so that the
// index, from -(n + skip) up to 0 over the ends of the rows, meets limb 0 at
// the first step taken; the high limb before it is 0 in either register the
// entry reads. The entry jumps to the step labelled 1 to 4 by the skip (the
// steps' labels in each row's round), zeroing the register `zero` on the
// way.
constexpr std::size_t EntrySkip(std::size_t n) { return (4 - n % 4) % 4; }

#define TRISYM_ROW_ENTRY          \
    "cmpq $1, %[skip]\n\t"        \
    "jb 10f\n\t"                  \
    "je 11f\n\t"                  \
    "cmpq $2, %[skip]\n\t"        \
    "je 12f\n\t"                  \
    "xorl %k[zero], %k[zero]\n\t" \
    "jmp 4f\n\t"                  \
    "12:\n\t"                     \
    "xorl %k[zero], %k[zero]\n\t" \
    "jmp 3f\n\t"                  \
    "11:\n\t"                     \
    "xorl %k[zero], %k[zero]\n\t" \
    "jmp 2f\n\t"                  \
    "10:\n\t"                     \
    "xorl %k[zero], %k[zero]\n\t"

// r[0, n) = a[0, n) m; returns the limb above.
[[gnu::always_inline]] inline Limb MultiplyRow(Limb* r, const Limb* a, std::size_t n, Limb m) {
    if (n == 0) {
        return 0;
    }
    const std::size_t skip = EntrySkip(n);
    auto index = -static_cast<std::ptrdiff_t>(n + skip);
    Limb carry = 0;
    Limb high0 = 0;
    Limb low0 = 0;
    Limb low1 = 0;
    Limb zero = 0;
    asm volatile(TRISYM_ROW_ENTRY
                 "1:\n\t"
                 "mulx (%[a],%[i],8), %[low0], %[high0]\n\t"
                 "adcx %[carry], %[low0]\n\t"
                 "movq %[low0], (%[r],%[i],8)\n\t"
                 "2:\n\t"
                 "mulx 8(%[a],%[i],8), %[low1], %[carry]\n\t"
                 "adcx %[high0], %[low1]\n\t"
                 "movq %[low1], 8(%[r],%[i],8)\n\t"
                 "3:\n\t"
                 "mulx 16(%[a],%[i],8), %[low0], %[high0]\n\t"
                 "adcx %[carry], %[low0]\n\t"
                 "movq %[low0], 16(%[r],%[i],8)\n\t"
                 "4:\n\t"
                 "mulx 24(%[a],%[i],8), %[low1], %[carry]\n\t"
                 "adcx %[high0], %[low1]\n\t"
                 "movq %[low1], 24(%[r],%[i],8)\n\t"
                 "leaq 4(%[i]), %[i]\n\t"
                 "jrcxz 9f\n\t"
                 "jmp 1b\n\t"
                 "9:\n\t"
                 "adcx %[zero], %[carry]"
                 : [carry] "+&r"(carry), [high0] "+&r"(high0), [i] "+&c"(index), [low0] "=&r"(low0),
                   [low1] "=&r"(low1), [zero] "=&r"(zero)
                 : [a] "r"(a + n), [r] "r"(r + n), [skip] "r"(skip), "d"(m)
                 : "cc", "memory");
    return carry;
}

// r[0, n) += a[0, n) m; returns the limb above.
[[gnu::always_inline]] inline Limb AddMultipliedRow(Limb* r, const Limb* a, std::size_t n, Limb m) {
    if (n == 0) {
        return 0;
    }
    const std::size_t skip = EntrySkip(n);
    auto index = -static_cast<std::ptrdiff_t>(n + skip);
    Limb carry = 0;
    Limb high0 = 0;
    Limb low0 = 0;
    Limb low1 = 0;
    Limb zero = 0;
    asm volatile(TRISYM_ROW_ENTRY
                 "1:\n\t"
                 "mulx (%[a],%[i],8), %[low0], %[high0]\n\t"
                 "adcx %[carry], %[low0]\n\t"
                 "adox (%[r],%[i],8), %[low0]\n\t"
                 "movq %[low0], (%[r],%[i],8)\n\t"
                 "2:\n\t"
                 "mulx 8(%[a],%[i],8), %[low1], %[carry]\n\t"
                 "adcx %[high0], %[low1]\n\t"
                 "adox 8(%[r],%[i],8), %[low1]\n\t"
                 "movq %[low1], 8(%[r],%[i],8)\n\t"
                 "3:\n\t"
                 "mulx 16(%[a],%[i],8), %[low0], %[high0]\n\t"
                 "adcx %[carry], %[low0]\n\t"
                 "adox 16(%[r],%[i],8), %[low0]\n\t"
                 "movq %[low0], 16(%[r],%[i],8)\n\t"
                 "4:\n\t"
                 "mulx 24(%[a],%[i],8), %[low1], %[carry]\n\t"
                 "adcx %[high0], %[low1]\n\t"
                 "adox 24(%[r],%[i],8), %[low1]\n\t"
                 "movq %[low1], 24(%[r],%[i],8)\n\t"
                 "leaq 4(%[i]), %[i]\n\t"
                 "jrcxz 9f\n\t"
                 "jmp 1b\n\t"
                 "9:\n\t"
                 "adcx %[zero], %[carry]\n\t"
                 "adox %[zero], %[carry]"
                 : [carry] "+&r"(carry), [high0] "+&r"(high0), [i] "+&c"(index), [low0] "=&r"(low0),
                   [low1] "=&r"(low1), [zero] "=&r"(zero)
                 : [a] "r"(a + n), [r] "r"(r + n), [skip] "r"(skip), "d"(m)
                 : "cc", "memory");
    return carry;
}

#endif

}  // namespace

bool MulxRowsSupported() {
    static const bool supported = ProcessorHasMulxRows();
    return supported;
}

bool MulxRowsChosen() { return Chosen().load(std::memory_order_relaxed); }

void ChooseMulxRows(bool chosen) { Chosen().store(chosen && MulxRowsSupported(), std::memory_order_relaxed); }

#if defined(TRISYM_MULX_ROWS)

Limb MultiplyRowByMulx(Limb* r, const Limb* a, std::size_t n, Limb m) { return MultiplyRow(r, a, n, m); }

Limb AddMultipliedRowByMulx(Limb* r, const Limb* a, std::size_t n, Limb m) { return AddMultipliedRow(r, a, n, m); }

void SchoolbookByMulx(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
    r[an] = MultiplyRow(r, a, an, b[0]);
    for (std::size_t j = 1; j < bn; ++j) {
        r[an + j] = AddMultipliedRow(r + j, a, an, b[j]);
    }
}

void SquareBySchoolbookByMulx(Limb* r, const Limb* a, std::size_t n) {
    // The triangle, a_i a[i + 1, n) at 2i + 1, below B^(2n - 1) / 2.
    r[n] = MultiplyRow(r + 1, a + 1, n - 1, a[0]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        r[n + i] = AddMultipliedRow(r + 2 * i + 1, a + i + 1, n - i - 1, a[i]);
    }
    r[0] = 0;
    r[2 * n - 1] = 0;
    // Doubled on the carry flag's chain (each limb added to itself), the
    // squares a_k^2 added at 2k on the overflow flag's; neither carries out
    // of r, which a^2 fits.
    Limb* at = r;
    const Limb* limb = a;
    auto count = static_cast<std::ptrdiff_t>(n);
    Limb low = 0;
    Limb high = 0;
    Limb r0 = 0;
    Limb r1 = 0;
    Limb square = 0;
    asm volatile(
        "xorl %k[r0], %k[r0]\n\t"
        "1:\n\t"
        "movq (%[limb]), %[square]\n\t"
        "mulx %[square], %[low], %[high]\n\t"
        "movq (%[at]), %[r0]\n\t"
        "movq 8(%[at]), %[r1]\n\t"
        "adcx %[r0], %[r0]\n\t"
        "adcx %[r1], %[r1]\n\t"
        "adox %[low], %[r0]\n\t"
        "adox %[high], %[r1]\n\t"
        "movq %[r0], (%[at])\n\t"
        "movq %[r1], 8(%[at])\n\t"
        "leaq 8(%[limb]), %[limb]\n\t"
        "leaq 16(%[at]), %[at]\n\t"
        "leaq -1(%[count]), %[count]\n\t"
        "jrcxz 2f\n\t"
        "jmp 1b\n\t"
        "2:"
        : [at] "+&r"(at), [limb] "+&r"(limb), [count] "+&c"(count), [low] "=&r"(low), [high] "=&r"(high),
          [r0] "=&r"(r0), [r1] "=&r"(r1), [square] "=&d"(square)
        :
        : "cc", "memory");
}

#endif

}  // namespace trisym::any_size
