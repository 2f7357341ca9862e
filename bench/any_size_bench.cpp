// The conversions of any size: 10^d for a doubling series of d in both
// directions, with a table of the times and the ratio of each to the time of
// half the size (about 4 for a cost that grows with the square of the
// digits), and 10^10000 on its own; then lines of 32-bit integers, as the
// command line converts them, beside a floor of std::from_chars and
// std::to_chars doing the least a conversion of such lines does.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/any_size_conversion.h"

namespace {

using trisym::any_size::AppendDecimal;
using trisym::any_size::AppendTernary;
using trisym::any_size::TernaryForm;

std::string PowerOfTen(int digits) { return "1" + std::string(static_cast<std::size_t>(digits), '0'); }

std::string DigitsBeforeTheComma(const std::string& decimal) {
    std::string digits;
    AppendTernary(decimal, TernaryForm::IntegerPart, digits);
    return digits;
}

void BM_ToTernary(benchmark::State& state) {
    const std::string decimal = PowerOfTen(static_cast<int>(state.range(0)));
    std::string out;
    for (auto _ : state) {
        out.clear();
        AppendTernary(decimal, TernaryForm::Whole, out);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_ToDecimal(benchmark::State& state) {
    const std::string digits = DigitsBeforeTheComma(PowerOfTen(static_cast<int>(state.range(0))));
    std::string out;
    for (auto _ : state) {
        out.clear();
        AppendDecimal(digits, false, out);
        benchmark::DoNotOptimize(out.data());
    }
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

// The real time per iteration, in milliseconds, of every run reported.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                milliseconds_[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
                nanosecondsPerItem_[run.benchmark_name()] = run.GetAdjustedRealTime() /
                                                            benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9 /
                                                            static_cast<double>(LineCount);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The doubling series with the ratio of each time to the one before,
    // then `alone`, then the lines against their floor.
    void PrintTables(const std::vector<int>& series, int alone) const {
        std::printf("\n%-12s %10s %12s %12s\n", "direction", "size", "time (ms)", "ratio");
        for (const char* direction : {"BM_ToTernary", "BM_ToDecimal"}) {
            double previous = 0;
            for (const int digits : series) {
                const double time = Milliseconds(direction, digits);
                if (previous > 0 && time > 0) {
                    std::printf("%-12s %10s %12.3f %12.2f\n", direction + 3, Size(digits).c_str(), time,
                                time / previous);
                } else if (time > 0) {
                    std::printf("%-12s %10s %12.3f\n", direction + 3, Size(digits).c_str(), time);
                }
                previous = time;
            }
        }
        for (const char* direction : {"BM_ToTernary", "BM_ToDecimal"}) {
            if (const double time = Milliseconds(direction, alone); time > 0) {
                std::printf("%-12s %10s %12.3f\n", direction + 3, Size(alone).c_str(), time);
            }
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

private:
    static std::string Size(int digits) { return "10^" + std::to_string(digits); }

    // 0 when it did not run.
    double Milliseconds(const char* direction, int digits) const {
        const auto found = milliseconds_.find(std::string(direction) + "/" + std::to_string(digits));
        return found == milliseconds_.end() ? 0 : found->second;
    }

    std::map<std::string, double> milliseconds_;
    std::map<std::string, double> nanosecondsPerItem_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<int> series{1'000, 2'000, 4'000, 8'000, 16'000, 32'000, 64'000};
    const int alone = 10'000;
    using Function = void (*)(benchmark::State&);
    for (const auto& [name, function] : {std::pair<const char*, Function>{"BM_ToTernary", BM_ToTernary},
                                         std::pair<const char*, Function>{"BM_ToDecimal", BM_ToDecimal}}) {
        auto* benchmark = benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
        for (const int digits : series) {
            benchmark->Arg(digits);
        }
        benchmark->Arg(alone);
    }
    benchmark::RegisterBenchmark("BM_Lines32FromCharsToChars", BM_Lines32FromCharsToChars);
    benchmark::RegisterBenchmark("BM_Lines32ToTernary", BM_Lines32ToTernary);
    benchmark::RegisterBenchmark("BM_Lines32ToDecimal", BM_Lines32ToDecimal);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTables(series, alone);
    benchmark::Shutdown();
    return 0;
}
