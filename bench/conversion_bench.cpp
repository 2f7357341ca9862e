// Integer to ternary through bulk counting, beside plain counting with the
// unit increment that it replaces.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "core/digit_store.h"
#include "core/integer_to_ternary.h"
#include "core/ternary_to_integer.h"

namespace {

void BM_IntegerToTernary(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    trisym::DigitStore store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::IntegerToTernary(n, store));
    }
}
BENCHMARK(BM_IntegerToTernary)->Arg(1'000)->Arg(1'000'000)->Arg(1'000'000'000)->Arg(INT32_MIN);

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
