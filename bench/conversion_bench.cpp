// Integer to ternary by its digits found top down, beside the bulk count
// it replaced (the baseline) and plain counting with the unit increment,
// which defines the result.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "bench/bulk_count.h"
#include "core/conversion_limit.h"
#include "core/digit_store.h"
#include "core/integer_to_ternary.h"
#include "core/ternary_to_integer.h"

namespace {

// 10^3 to 10^9 (the largest the window accepts) and INT32_MIN, whose
// magnitude 2^31 is the largest converted.
void ConvertedValues(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t n : {1'000, 1'000'000, 1'000'000'000, INT32_MIN}) {
        benchmark->Arg(n);
    }
}

// A conversion timed: the one in use, or the baseline, the conversion as it
// was through the bulk count.
using Conversion = trisym::ConversionText (*)(std::int32_t, trisym::DigitStore&);

// Each timed conversion must give what IntegerToTernary gives, store
// included, or the comparison says nothing.
bool AgreesWithTheConversion(Conversion convert, std::int32_t n) {
    trisym::DigitStore timed;
    trisym::DigitStore reference;
    return convert(n, timed) == trisym::IntegerToTernary(n, reference) && timed == reference;
}

void BM_Convert(benchmark::State& state, Conversion convert) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    if (!AgreesWithTheConversion(convert, n)) {
        state.SkipWithError("disagrees with IntegerToTernary");
        return;
    }
    trisym::DigitStore store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(n, store));
    }
}
BENCHMARK_CAPTURE(BM_Convert, IntegerToTernary, &trisym::IntegerToTernary)->Apply(ConvertedValues);
BENCHMARK_CAPTURE(BM_Convert, BulkCountBaseline, &trisym::bench::BulkCountIntegerToTernary)
    ->Apply(ConvertedValues);

// Values spread over the window's range, a new one each time, so no branch
// learns the digits of the last.
void BM_ConvertSpread(benchmark::State& state, Conversion convert) {
    std::vector<std::int32_t> values(4096);
    std::mt19937 random(1);
    std::uniform_int_distribution<std::int32_t> value(INT32_MIN, trisym::ConversionLimit);
    for (auto& n : values) {
        n = value(random);
        if (!AgreesWithTheConversion(convert, n)) {
            state.SkipWithError("disagrees with IntegerToTernary");
            return;
        }
    }
    trisym::DigitStore store;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(values[i++ % values.size()], store));
    }
}
BENCHMARK_CAPTURE(BM_ConvertSpread, IntegerToTernary, &trisym::IntegerToTernary);
BENCHMARK_CAPTURE(BM_ConvertSpread, BulkCountBaseline, &trisym::bench::BulkCountIntegerToTernary);

// The bulk count of |N| alone: the store and no text.
void BM_BulkCountAlone(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    const auto magnitude = static_cast<std::uint32_t>(n < 0 ? -static_cast<std::int64_t>(n) : n);
    trisym::DigitStore store;
    for (auto _ : state) {
        trisym::bench::CountFromZero(store, magnitude);
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_BulkCountAlone)->Apply(ConvertedValues);

void BM_PlainCounting(benchmark::State& state) {
    const auto count = static_cast<std::uint32_t>(state.range(0));
    trisym::DigitStore store;
    for (auto _ : state) {
        store.ResetDigits();
        for (std::uint32_t i = 0; i < count; ++i) {
            store.IncrementAt(0);
        }
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_PlainCounting)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_TernaryToInteger(benchmark::State& state) {
    trisym::DigitStore store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::TernaryToInteger("1I0010I10101I100100100", store));
    }
}
BENCHMARK(BM_TernaryToInteger);

}  // namespace

// Plain counting to 10^9 takes seconds for one iteration, so it runs only
// when asked for with --with-billion.
int main(int argc, char** argv) {
    bool withBillion = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--with-billion") {
            withBillion = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (withBillion) {
        benchmark::RegisterBenchmark("BM_PlainCounting/1000000000", BM_PlainCounting)
            ->Arg(1'000'000'000)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
