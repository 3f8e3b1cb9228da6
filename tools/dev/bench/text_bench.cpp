#include <benchmark/benchmark.h>

#include <string>

#include "engine/drawing/fonts.h"

namespace gorvik {
namespace {

// Shaping a wrapped line of dialogue that no cache holds yet. In Japanese and Chinese a dictionary also
// finds where the line may break.
void WrappedDialogue(benchmark::State& state, const char* language, const char* line) {
  Fonts fonts;
  fonts.SetLanguage(language);
  const TextStyle style = TextStyle{.size = 30}.Wrapped();
  int serial = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fonts.Layout(line + std::to_string(++serial), true, "", style, {560, 200}));
  }
}
BENCHMARK_CAPTURE(WrappedDialogue, en, "en", "Tap SELL, and my wagon carries the whole load off to market. ")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WrappedDialogue, jp, "jp",
                  "売るをタップすれば、わしのワゴンが運んでいく。ゴミ箱は勝ち取るものだ。")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WrappedDialogue, zh_hans, "zh_hans", "点击出售，我的货车就会把垃圾运走。垃圾桶是要赢来的。")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gorvik
