// A paste into the edit fields, beside QLineEdit's own paste that the field
// replaces (quadratic in the length limit once a paste is cut there), and
// the conversion command that Enter then runs on a full field. Runs on Qt's
// offscreen platform, whose clipboard lives in the process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <string>

#include "ui/qt/input_field.h"
#include "ui/shared/conversion_commands.h"
#include "ui/shared/input_limits.h"

namespace {

constexpr qsizetype Mebibyte = 1 << 20;

// Pastes range(1) characters into an empty field limited to range(0).
template <typename Field, typename Paste>
void PasteCut(benchmark::State& state, Paste paste) {
    Field field;
    field.setMaxLength(static_cast<int>(state.range(0)));
    QApplication::clipboard()->setText(QString(state.range(1), u'7'));
    for (auto _ : state) {
        state.PauseTiming();
        field.clear();
        state.ResumeTiming();
        paste(field);
    }
    if (field.text().size() != state.range(0)) {
        state.SkipWithError("the paste was not cut at the limit");
    }
}

void BM_InputFieldPaste(benchmark::State& state) {
    PasteCut<trisym::qt::InputField>(
        state, [](trisym::qt::InputField& field) { field.PasteFrom(QClipboard::Clipboard); });
}
void BM_QLineEditPaste(benchmark::State& state) {
    PasteCut<QLineEdit>(state, [](QLineEdit& field) { field.paste(); });
}

constexpr long Limit = trisym::ui::FieldMaxLength;
BENCHMARK(BM_InputFieldPaste)
    ->Args({16L * 1024, 16L * 1024 + 1})
    ->Args({64L * 1024, 64L * 1024 + 1})
    ->Args({Limit, Limit + 1})
    ->Args({Limit, 64 * Mebibyte})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QLineEditPaste)
    ->Args({16L * 1024, 16L * 1024 + 1})
    ->Args({64L * 1024, 64L * 1024 + 1})
    ->Unit(benchmark::kMillisecond);

// Enter on a field filled to its limit: the text as the window hands it over.
void BM_DecimalCommandOnFullField(benchmark::State& state) {
    const std::string text = QString(Limit, u'7').toStdString();
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::ui::DecimalToTernaryCommand(text));
    }
}
void BM_TernaryCommandOnFullField(benchmark::State& state) {
    const std::string text = QString(Limit, u'1').toStdString();
    for (auto _ : state) {
        benchmark::DoNotOptimize(trisym::ui::TernaryToDecimalCommand(text));
    }
}
BENCHMARK(BM_DecimalCommandOnFullField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TernaryCommandOnFullField)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
