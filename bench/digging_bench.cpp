/*
 * Takes two figures from the digging stages, in a forked process that has booted to home. One pass
 * over the stages finds the one with the most blocks and the highest triangle count of any
 * display; the stage found is then laid out fifty times and the slowest layout kept. The parent
 * reports both.
 */
#include <benchmark/benchmark.h>

#include "daily/digging/digging_item_3d.h"
#include "daily/digging/digging_rules.h"
#include "daily/digging/digging_stage_data.h"
#include "figures.h"
#include "game_setup.h"
#include "measure.h"
#include "support/scratch_folder.h"

namespace velmora::bench {
namespace {

const Target kLargestStage{"laying out the largest digging stage, slowest", "ms", Bound::AtMost, 33};
const Target kDisplayTriangles{"triangles of a digging display, most", "triangles", Bound::AtMost, 3000};

constexpr int kLayouts = 50;

/// In a digging window, at home: the largest stage laid out many times. The screen's opening is timed with every
/// other screen's.
void LargestDiggingStage(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kLargestStage, &kDisplayTriangles}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        BootAtHome(driver, folder / "data");
        const DiggingStageData& stages = DiggingStageData::Get();
        const DiggingStageMasterData* largest = nullptr;
        for (const auto& stage : stages.diggingStageDataList) {
          // Points into the stage list, which is held by reference and not copied. On a tie the
          // earlier stage stays.
          if (!largest || stage.BlockCount() > largest->BlockCount()) largest = &stage;
          // A figure read for the first time is created as 0, so the maximum needs no starting
          // value.
          figures["triangles"] = std::max(figures["triangles"], double(DiggingDisplayTriangles(stage)));
        }
        for (int layout = 0; layout < kLayouts; ++layout) {
          // Each layout gets empty data, made outside the timing, so none starts from the items of
          // the one before.
          DiggingData data;
          const double spent = Milliseconds([&] { PlaceDiggingItems(*largest, data); });
          figures["layout_ms"] = std::max(figures["layout_ms"], spent);
        }
        driver.Quit();
      });
      for (const auto& [name, value] : result.figures) state.counters[name] = value;
      Report(kLargestStage, result.figures.at("layout_ms"));
      Report(kDisplayTriangles, result.figures.at("triangles"));
    });
  }
}
BENCHMARK(LargestDiggingStage)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
