// The conversions of any size. Ternary to decimal and decimal to ternary
// at 10^1000, 10^10000, 10^100000 and 10^1000000 (where accepted) beside
// GMP's mpz_get_str and mpz_set_str on the same numbers, with a doubling
// series of ternary to decimal and the ratio of each time to the one before
// (about 2 for a cost of n log n, 4 for one that grows with the square of
// the digits); each of the ways chosen by size (the value by weights or by
// halves, the decimal digits and the value of a decimal text directly or by
// halves, the product by BigInteger or by thirds, on the limbs by schoolbook
// or as the programs take it) beside the other around its threshold; the
// products and squares of limb arrays of 32 to 2,000 limbs beside GMP's
// mpn_mul_n and mpn_sqr, and of 2,000 to 16,000 beside the transform alone,
// which also runs on each of its kernels the machine has side by side;
// then lines of 32-bit integers, as the command line converts them, beside a
// floor of std::from_chars and std::to_chars doing the least a conversion of
// such lines does. GMP is only here, never in the programs.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/any_size_conversion.h"
#include "core/any_size_input.h"
#include "core/big_integer.h"
#include "core/decimal_text.h"
#include "core/decimal_value.h"
#include "core/fast_multiplication.h"
#include "core/limb_multiplication.h"
#include "core/ternary_value.h"
#include "core/transform_multiplication.h"

namespace {

using trisym::any_size::TransformKernel;

// The kernels by name, for BM_TransformKernel's table and for
// TRISYM_TRANSFORM_KERNEL, which chooses the kernel every other benchmark
// runs on (where the machine has it).
const std::vector<std::pair<const char*, TransformKernel>> KernelNames{
    {"portable", TransformKernel::Portable}, {"avx512", TransformKernel::Avx512}, {"avx2", TransformKernel::Avx2}};

using trisym::BigInteger;
using trisym::any_size::AppendDecimal;
using trisym::any_size::AppendTernary;
using trisym::any_size::TernaryForm;

// The number of about `digits` decimal digits (below 10^digits) that every
// benchmark of that size converts: random ternary digits, as many as such a
// number has (log10(phi^2) = 0.41797), the top one 1.
const std::string& TernaryText(int digits) {
    static std::map<int, std::string> texts;
    std::string& text = texts[digits];
    if (text.empty()) {
        const auto length = static_cast<std::size_t>((digits - 1) / std::log10((3 + std::sqrt(5.0)) / 2));
        std::mt19937_64 random(static_cast<std::uint64_t>(digits));
        text.assign(length, '0');
        for (char& symbol : text) {
            symbol = "I01"[random() % 3];
        }
        text.front() = '1';
    }
    return text;
}

const std::string& DecimalText(int digits) {
    static std::map<int, std::string> texts;
    std::string& text = texts[digits];
    if (text.empty()) {
        AppendDecimal(TernaryText(digits), false, text);
    }
    return text;
}

bool DecimalAccepted(int digits) {
    return DecimalText(digits).size() - (DecimalText(digits)[0] == '-' ? 1 : 0) <=
           trisym::any_size::MaxDecimalDigits;
}

void BM_ToDecimal(benchmark::State& state) {
    const std::string& text = TernaryText(static_cast<int>(state.range(0)));
    std::string out;
    for (auto _ : state) {
        out.clear();
        AppendDecimal(text, false, out);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_ToTernary(benchmark::State& state) {
    const std::string& text = DecimalText(static_cast<int>(state.range(0)));
    std::string out;
    for (auto _ : state) {
        out.clear();
        AppendTernary(text, TernaryForm::Whole, out);
        benchmark::DoNotOptimize(out.data());
    }
}

// GMP writing the same number in decimal, and reading it.
void BM_GmpGetStr(benchmark::State& state) {
    const std::string& text = DecimalText(static_cast<int>(state.range(0)));
    mpz_t value;
    mpz_init_set_str(value, text.c_str(), 10);
    std::string out(text.size() + 2, '\0');
    for (auto _ : state) {
        mpz_get_str(out.data(), 10, value);
        benchmark::DoNotOptimize(out.data());
    }
    mpz_clear(value);
}

void BM_GmpSetStr(benchmark::State& state) {
    const std::string& text = DecimalText(static_cast<int>(state.range(0)));
    mpz_t value;
    mpz_init(value);
    for (auto _ : state) {
        mpz_set_str(value, text.c_str(), 10);
        benchmark::DoNotOptimize(value->_mp_d);
    }
    mpz_clear(value);
}

// The digits before the comma of a decimal text.
std::string DigitsBeforeTheComma(const std::string& decimal) {
    std::string digits;
    AppendTernary(decimal, TernaryForm::IntegerPart, digits);
    return digits;
}

// Each way around its threshold, on the number of that size.
BigInteger Magnitude(int digits) { return abs(BigInteger(DecimalText(digits))); }

// The value of the decimal text of that size, directly and by halves.
std::string_view DecimalDigits(int digits) {
    std::string_view text = DecimalText(digits);
    return text.substr(text.front() == '-' ? 1 : 0);
}

void BM_DecimalValueDirectly(benchmark::State& state) {
    const std::string_view digits = DecimalDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::any_size::DecimalValueDirectly(digits));
    }
}

void BM_DecimalValueByHalves(benchmark::State& state) {
    const std::string_view digits = DecimalDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::any_size::DecimalValueByHalves(digits));
    }
}

// The value of the decimal text of that size as the conversion reads it.
void BM_DecimalValue(benchmark::State& state) {
    const std::string_view digits = DecimalDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::any_size::DecimalValue(digits));
    }
}

// Products of BigIntegers of few limbs (random, of state.range(0) and
// state.range(1) limbs), as Multiply takes them.
void BM_SmallProduct(benchmark::State& state) {
    std::mt19937_64 random(static_cast<std::uint64_t>(state.range(0) * 100 + state.range(1)));
    const auto randomOf = [&](std::int64_t limbs) {
        BigInteger value = 0;
        for (std::int64_t i = 0; i < limbs; ++i) {
            value = (value << 64) | (random() | std::uint64_t{1} << 63U);
        }
        return value;
    };
    const BigInteger x = randomOf(state.range(0));
    const BigInteger y = randomOf(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::any_size::Multiply(x, y));
    }
}

void BM_ValueByWeights(benchmark::State& state) {
    const std::string& text = TernaryText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::any_size::TernaryValueByWeights(text));
    }
}

void BM_ValueByHalves(benchmark::State& state) {
    const std::string& text = TernaryText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::any_size::TernaryValueByHalves(text));
    }
}

void BM_DigitsDirectly(benchmark::State& state) {
    const BigInteger magnitude = Magnitude(static_cast<int>(state.range(0)));
    std::string out;
    for (auto _ : state) {
        out.clear();
        trisym::any_size::AppendDecimalDigitsDirectly(magnitude, out);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_DigitsByHalves(benchmark::State& state) {
    const BigInteger magnitude = Magnitude(static_cast<int>(state.range(0)));
    std::string out;
    for (auto _ : state) {
        out.clear();
        trisym::any_size::AppendDecimalDigitsByHalves(magnitude, out);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_ProductByBigInteger(benchmark::State& state) {
    const BigInteger magnitude = Magnitude(static_cast<int>(state.range(0)));
    const BigInteger other = magnitude + 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigInteger(magnitude * other));
    }
}

void BM_ProductByThirds(benchmark::State& state) {
    const BigInteger magnitude = Magnitude(static_cast<int>(state.range(0)));
    const BigInteger other = magnitude + 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::any_size::MultiplyByThirds(magnitude, other));
    }
}

// The same products on the limbs: by schoolbook rows alone, and as the
// programs take them (schoolbook, Karatsuba's halves or the transform, as
// their sizes have it).
std::vector<trisym::any_size::Limb> LimbsOf(const BigInteger& value) {
    return {value.backend().limbs(), value.backend().limbs() + value.backend().size()};
}

// One product of two magnitudes of about `state.range(0)` digits, again and
// again, by `multiply`.
template <typename Multiply>
void TimeProductOnLimbs(benchmark::State& state, Multiply multiply) {
    const BigInteger magnitude = Magnitude(static_cast<int>(state.range(0)));
    const auto x = LimbsOf(magnitude);
    const auto y = LimbsOf(magnitude + 1);
    std::vector<trisym::any_size::Limb> product(x.size() + y.size());
    for (auto _ : state) {
        multiply(product, x, y);
        benchmark::DoNotOptimize(product.data());
    }
}

void BM_ProductBySchoolbook(benchmark::State& state) {
    TimeProductOnLimbs(state, [](auto& product, const auto& x, const auto& y) {
        trisym::any_size::MultiplyLimbsBySchoolbook(product, x, y);
    });
}

void BM_ProductOnLimbs(benchmark::State& state) {
    TimeProductOnLimbs(state, [](auto& product, const auto& x, const auto& y) {
        trisym::any_size::MultiplyLimbs(product, x, y);
    });
}

// Products of `state.range(0)` random limbs by as many (and squares of
// them), as the programs take them and by GMP's mpn_mul and mpn_sqr, for
// the ratio of the two.
template <typename LimbType>
std::vector<LimbType> RandomLimbs(std::size_t size, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<LimbType> limbs(size);
    for (auto& limb : limbs) {
        limb = random();
    }
    return limbs;
}

template <typename LimbType, typename Multiply>
void TimeLimbProduct(benchmark::State& state, bool square, Multiply multiply) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const auto x = RandomLimbs<LimbType>(size, size);
    const auto y = square ? x : RandomLimbs<LimbType>(size, size + 1);
    std::vector<LimbType> product(2 * size);
    for (auto _ : state) {
        multiply(product, x, y);
        benchmark::DoNotOptimize(product.data());
    }
}

void BM_LimbProduct(benchmark::State& state) {
    TimeLimbProduct<trisym::any_size::Limb>(state, false, [](auto& product, const auto& x, const auto& y) {
        trisym::any_size::MultiplyLimbs(product, x, y);
    });
}

// A square passes the same limbs twice, as the programs do.
void BM_LimbSquare(benchmark::State& state) {
    TimeLimbProduct<trisym::any_size::Limb>(state, true, [](auto& product, const auto& x, const auto&) {
        trisym::any_size::MultiplyLimbs(product, x, x);
    });
}

// The transform whatever the size: beside BM_LimbProduct, where the
// halves and thirds give way to it (limb_multiplication.cpp's ByTransform).
void BM_LimbProductByTransform(benchmark::State& state) {
    TimeLimbProduct<trisym::any_size::Limb>(state, false, [](auto& product, const auto& x, const auto& y) {
        trisym::any_size::MultiplyLimbsByTransform(product, x, y);
    });
}

// The transform on each kernel the machine has side by side: the limbs
// range(0), the kernel range(1).
void BM_TransformKernel(benchmark::State& state) {
    const auto previous = trisym::any_size::UseTransformKernel(static_cast<TransformKernel>(state.range(1)));
    TimeLimbProduct<trisym::any_size::Limb>(state, false, [](auto& product, const auto& x, const auto& y) {
        trisym::any_size::MultiplyLimbsByTransform(product, x, y);
    });
    trisym::any_size::UseTransformKernel(previous);
}

void BM_GmpMpnMul(benchmark::State& state) {
    TimeLimbProduct<mp_limb_t>(state, false, [](auto& product, const auto& x, const auto& y) {
        mpn_mul_n(product.data(), x.data(), y.data(), static_cast<mp_size_t>(x.size()));
    });
}

void BM_GmpMpnSqr(benchmark::State& state) {
    TimeLimbProduct<mp_limb_t>(state, true, [](auto& product, const auto& x, const auto&) {
        mpn_sqr(product.data(), x.data(), static_cast<mp_size_t>(x.size()));
    });
}

// GMP's mpn_mul on the same limbs at the sizes the transform takes, for
// comparison only (GMP's limb is 64 bits here, as Boost's).
void BM_GmpTransformSizesProduct(benchmark::State& state) {
    static_assert(sizeof(mp_limb_t) == sizeof(trisym::any_size::Limb));
    TimeProductOnLimbs(state, [](auto& product, const auto& x, const auto& y) {
        mpn_mul(reinterpret_cast<mp_limb_t*>(product.data()), reinterpret_cast<const mp_limb_t*>(y.data()),
                static_cast<mp_size_t>(y.size()), reinterpret_cast<const mp_limb_t*>(x.data()),
                static_cast<mp_size_t>(x.size()));
    });
}

// Lines of random 32-bit integers, each ending in a line feed.
constexpr std::size_t LineCount = 1 << 16;

const std::vector<std::string>& DecimalLines() {
    static const std::vector<std::string> lines = [] {
        std::mt19937 random(32);
        std::vector<std::string> made;
        for (std::size_t i = 0; i < LineCount; ++i) {
            made.push_back(std::to_string(static_cast<std::int32_t>(random())));
        }
        return made;
    }();
    return lines;
}

const std::vector<std::string>& TernaryLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> made;
        for (const std::string& line : DecimalLines()) {
            made.push_back(DigitsBeforeTheComma(line));
        }
        return made;
    }();
    return lines;
}

template <typename Convert>
void ConvertLines(benchmark::State& state, const std::vector<std::string>& lines, Convert&& convert) {
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (const std::string& line : lines) {
            convert(line, out);
            out += '\n';
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.size()));
}

void BM_Lines32ToTernary(benchmark::State& state) {
    ConvertLines(state, DecimalLines(),
                 [](const std::string& line, std::string& out) { AppendTernary(line, TernaryForm::Whole, out); });
}

void BM_Lines32ToDecimal(benchmark::State& state) {
    ConvertLines(state, TernaryLines(),
                 [](const std::string& line, std::string& out) { AppendDecimal(line, false, out); });
}

// Reads each line as an integer and writes one back: the floor of any
// conversion of such lines.
void BM_Lines32FromCharsToChars(benchmark::State& state) {
    ConvertLines(state, DecimalLines(), [](const std::string& line, std::string& out) {
        std::int32_t value = 0;
        std::from_chars(line.data(), line.data() + line.size(), value);
        char text[16];
        out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    });
}

// The real time per iteration, in milliseconds, of every run reported (the
// median of the repetitions where --benchmark_repetitions asks for some).
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                milliseconds_[run.run_name.str()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            } else if (run.run_type == Run::RT_Iteration && run.repetition_index <= 0) {
                milliseconds_[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
                nanosecondsPerItem_[run.benchmark_name()] = run.GetAdjustedRealTime() /
                                                            benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9 /
                                                            static_cast<double>(LineCount);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintTables() const {
        std::printf("\n%-10s %14s %14s %8s %14s %14s %8s\n", "size", "to decimal", "mpz_get_str", "ratio",
                    "to ternary", "mpz_set_str", "ratio");
        for (const int digits : Headline) {
            const double toDecimal = Milliseconds("BM_ToDecimal", digits);
            const double getStr = Milliseconds("BM_GmpGetStr", digits);
            const double toTernary = Milliseconds("BM_ToTernary", digits);
            const double setStr = Milliseconds("BM_GmpSetStr", digits);
            std::printf("%-10s %11.3f ms %11.3f ms %8.1f", Size(digits).c_str(), toDecimal, getStr,
                        toDecimal / getStr);
            if (toTernary > 0) {
                std::printf(" %11.3f ms %11.3f ms %8.1f\n", toTernary, setStr, toTernary / setStr);
            } else {
                std::printf(" %14s %11.3f ms\n", "refused", setStr);
            }
        }
        std::printf("\n%-14s %10s %12s %12s\n", "doubling", "size", "time (ms)", "ratio");
        for (const char* name : {"BM_ToDecimal", "BM_ToTernary"}) {
            double previous = 0;
            for (const int digits : Doubling) {
                const double time = Milliseconds(name, digits);
                if (time > 0 && previous > 0) {
                    std::printf("%-14s %10s %12.3f %12.2f\n", name + 3, Size(digits).c_str(), time,
                                time / previous);
                } else if (time > 0) {
                    std::printf("%-14s %10s %12.3f\n", name + 3, Size(digits).c_str(), time);
                }
                previous = time;
            }
        }
        std::printf("\n%-34s %10s %12s %12s %8s\n", "threshold: former / new way", "size", "former (ms)",
                    "new (ms)", "ratio");
        for (const auto& [former, now, sizes] : Thresholds) {
            for (const int digits : sizes) {
                const double a = Milliseconds(former, digits);
                const double b = Milliseconds(now, digits);
                std::printf("%-34s %10s %12.3f %12.3f %8.2f\n",
                            (std::string(former + 3) + " / " + (now + 3)).c_str(), Size(digits).c_str(), a, b,
                            a / b);
            }
        }
        std::printf("\n%-8s %13s %13s %7s %13s %13s %7s\n", "limbs", "product (us)", "mpn_mul (us)", "ratio",
                    "square (us)", "mpn_sqr (us)", "ratio");
        for (const int limbs : LimbSizes) {
            const double product = Milliseconds("BM_LimbProduct", limbs) * 1e3;
            const double mul = Milliseconds("BM_GmpMpnMul", limbs) * 1e3;
            const double square = Milliseconds("BM_LimbSquare", limbs) * 1e3;
            const double sqr = Milliseconds("BM_GmpMpnSqr", limbs) * 1e3;
            if (product > 0 || square > 0) {
                std::printf("%-8d %13.3f %13.3f %7.2f %13.3f %13.3f %7.2f\n", limbs, product, mul,
                            mul > 0 ? product / mul : 0, square, sqr, sqr > 0 ? square / sqr : 0);
            }
        }
        PrintLimbRatios({"product (us)", "BM_LimbProduct"}, {"transform (us)", "BM_LimbProductByTransform"});
        PrintLimbRatios({"transform (us)", "BM_LimbProductByTransform"}, {"mpn_mul (us)", "BM_GmpMpnMul"});
        std::printf("\n%-8s", "limbs");
        for (const auto& [name, kernel] : KernelNames) {
            std::printf(" %13s", (std::string(name) + " (us)").c_str());
        }
        std::printf(" %16s %14s\n", "portable / avx2", "avx2 / avx512");
        for (const int limbs : TransformSizes) {
            std::vector<double> times;
            times.reserve(KernelNames.size());
            for (const auto& [name, kernel] : KernelNames) {
                times.push_back(
                    Milliseconds("BM_TransformKernel", limbs, "/" + std::to_string(static_cast<int>(kernel))) *
                    1e3);
            }
            std::printf("%-8d %13.3f %13.3f %13.3f %16.2f %14.2f\n", limbs, times[0], times[1], times[2],
                        times[2] > 0 ? times[0] / times[2] : 0, times[1] > 0 ? times[2] / times[1] : 0);
        }
        const auto floor = nanosecondsPerItem_.find("BM_Lines32FromCharsToChars");
        for (const char* lines : {"BM_Lines32ToTernary", "BM_Lines32ToDecimal"}) {
            const auto found = nanosecondsPerItem_.find(lines);
            if (found != nanosecondsPerItem_.end() && floor != nanosecondsPerItem_.end()) {
                std::printf("%-20s %7.1f ns a line, %5.2f times from_chars/to_chars (%.1f ns)\n", lines + 3,
                            found->second, found->second / floor->second, floor->second);
            }
        }
    }

    static inline const std::vector<int> LimbSizes{32, 100, 300, 1'000, 2'000};
    static inline const std::vector<int> TransformSizes{2'000, 4'000, 8'000, 12'000, 16'000};
    static inline const std::vector<int> Headline{1'000, 10'000, 100'000, 1'000'000};
    static inline const std::vector<int> Doubling{1'000,  2'000,  4'000,   8'000,   16'000,
                                                  32'000, 64'000, 128'000, 256'000, 512'000};
    struct Threshold {
        const char* former;
        const char* now;
        std::vector<int> sizes;
    };
    static inline const std::vector<Threshold> Thresholds{
        {"BM_ValueByWeights", "BM_ValueByHalves", {20, 25, 30, 40, 50, 100}},
        {"BM_DecimalValueDirectly", "BM_DecimalValueByHalves", {2'000, 4'000, 8'000, 16'000, 32'000}},
        {"BM_DigitsDirectly", "BM_DigitsByHalves", {1'000, 2'000, 4'000, 8'000, 16'000, 32'000}},
        {"BM_ProductByBigInteger", "BM_ProductByThirds", {2'500, 5'000, 10'000, 20'000, 40'000}},
        {"BM_ProductBySchoolbook", "BM_ProductOnLimbs", {300, 600, 1'200, 2'400, 40'000, 80'000, 160'000}},
    };

private:
    static std::string Size(int digits) { return "10^" + std::to_string(digits); }

    // 0 when it did not run.
    // A column of the limb tables: its heading and the benchmark it shows.
    struct LimbColumn {
        const char* heading;
        const char* benchmark;
    };

    // The times of two benchmarks at the transform's sizes, and the first's
    // over the second's, where both ran.
    void PrintLimbRatios(LimbColumn first, LimbColumn second) const {
        std::printf("\n%-8s %15s %15s %7s\n", "limbs", first.heading, second.heading, "ratio");
        for (const int limbs : TransformSizes) {
            const double a = Milliseconds(first.benchmark, limbs) * 1e3;
            const double b = Milliseconds(second.benchmark, limbs) * 1e3;
            if (a > 0 && b > 0) {
                std::printf("%-8d %15.3f %15.3f %7.2f\n", limbs, a, b, a / b);
            }
        }
    }

    double Milliseconds(const std::string& direction, int digits, const std::string& suffix = "") const {
        const auto found = milliseconds_.find(direction + "/" + std::to_string(digits) + suffix);
        return found == milliseconds_.end() ? 0 : found->second;
    }

    std::map<std::string, double> milliseconds_;
    std::map<std::string, double> nanosecondsPerItem_;
};

}  // namespace

int main(int argc, char** argv) {
    using Function = void (*)(benchmark::State&);
    const auto add = [](const char* name, Function function, const std::vector<int>& sizes, bool accepted) {
        auto* benchmark = benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
        for (const int digits : sizes) {
            if (!accepted || DecimalAccepted(digits)) {
                benchmark->Arg(digits);
            }
        }
    };
    std::vector<int> sizes = TableReporter::Doubling;
    sizes.insert(sizes.end(), TableReporter::Headline.begin(), TableReporter::Headline.end());
    add("BM_ToDecimal", BM_ToDecimal, sizes, false);
    add("BM_ToTernary", BM_ToTernary, sizes, true);
    add("BM_GmpGetStr", BM_GmpGetStr, TableReporter::Headline, false);
    add("BM_GmpSetStr", BM_GmpSetStr, TableReporter::Headline, false);
    const std::vector<std::pair<Function, Function>> pairs{{BM_ValueByWeights, BM_ValueByHalves},
                                                           {BM_DecimalValueDirectly, BM_DecimalValueByHalves},
                                                           {BM_DigitsDirectly, BM_DigitsByHalves},
                                                           {BM_ProductByBigInteger, BM_ProductByThirds},
                                                           {BM_ProductBySchoolbook, BM_ProductOnLimbs}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& threshold = TableReporter::Thresholds[i];
        add(threshold.former, pairs[i].first, threshold.sizes, false);
        add(threshold.now, pairs[i].second, threshold.sizes, false);
    }
    for (const auto& [name, function] :
         std::vector<std::pair<const char*, Function>>{{"BM_LimbProduct", BM_LimbProduct},
                                                       {"BM_GmpMpnMul", BM_GmpMpnMul},
                                                       {"BM_LimbSquare", BM_LimbSquare},
                                                       {"BM_GmpMpnSqr", BM_GmpMpnSqr}}) {
        auto* benchmark = benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMicrosecond);
        for (const int limbs : TableReporter::LimbSizes) {
            benchmark->Arg(limbs);
        }
        if (function == BM_LimbProduct || function == BM_GmpMpnMul) {
            for (const int limbs : TableReporter::TransformSizes) {
                if (limbs > TableReporter::LimbSizes.back()) {
                    benchmark->Arg(limbs);
                }
            }
        }
    }
    auto* byTransform = benchmark::RegisterBenchmark("BM_LimbProductByTransform", BM_LimbProductByTransform)
                            ->Unit(benchmark::kMicrosecond);
    for (const int limbs : TableReporter::TransformSizes) {
        byTransform->Arg(limbs);
    }
    auto* byKernel =
        benchmark::RegisterBenchmark("BM_TransformKernel", BM_TransformKernel)->Unit(benchmark::kMicrosecond);
    for (const auto& [name, kernel] : KernelNames) {
        if (trisym::any_size::TransformKernelAvailable(kernel)) {
            for (const int limbs : TableReporter::TransformSizes) {
                byKernel->Args({limbs, static_cast<int>(kernel)});
            }
        }
    }
    add("BM_GmpTransformSizesProduct", BM_GmpTransformSizesProduct, {40'000, 80'000, 160'000}, false);
    add("BM_DecimalValue", BM_DecimalValue, TableReporter::Headline, false);
    auto* smallProduct = benchmark::RegisterBenchmark("BM_SmallProduct", BM_SmallProduct);
    for (const int xLimbs : {1, 2, 3, 4, 6, 8, 12, 16, 23}) {
        for (const int yLimbs : {1, 2, 4, 8, 16, 23, 40}) {
            if (yLimbs >= xLimbs) {
                smallProduct->Args({xLimbs, yLimbs});
            }
        }
    }
    benchmark::RegisterBenchmark("BM_Lines32FromCharsToChars", BM_Lines32FromCharsToChars);
    benchmark::RegisterBenchmark("BM_Lines32ToTernary", BM_Lines32ToTernary);
    benchmark::RegisterBenchmark("BM_Lines32ToDecimal", BM_Lines32ToDecimal);

    if (const char* chosen = std::getenv("TRISYM_TRANSFORM_KERNEL")) {
        for (const auto& [name, kernel] : KernelNames) {
            if (std::string_view(chosen) == name) {
                if (!trisym::any_size::TransformKernelAvailable(kernel)) {
                    std::fprintf(stderr, "TRISYM_TRANSFORM_KERNEL=%s: not on this machine\n", chosen);
                    return 1;
                }
                trisym::any_size::UseTransformKernel(kernel);
                std::fprintf(stderr, "transform kernel: %s\n", name);
                chosen = nullptr;
                break;
            }
        }
        if (chosen != nullptr) {
            std::fprintf(stderr, "TRISYM_TRANSFORM_KERNEL=%s: portable, avx512 or avx2\n", chosen);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTables();
    benchmark::Shutdown();
    return 0;
}
