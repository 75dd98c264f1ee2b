#include <benchmark/benchmark.h>

#include "config/registry/so_manager.h"
#include "daily/digging/digging_event_controller.h"
#include "daily/digging/digging_item_3d.h"
#include "daily/digging/digging_stage.h"
#include "daily/digging/digging_stage_data.h"
#include "figures.h"
#include "game_setup.h"
#include "measure.h"
#include "support/scratch_folder.h"
#include "ui/screens/screen_manager.h"

namespace velmora::bench {
namespace {

const Target kLargestStage{"laying out the largest digging stage, slowest", "ms", Bound::AtMost, 33};
const Target kDiggingOpening{"opening the digging screen, logic only", "ms", Bound::AtMost, 33};
const Target kDisplayTriangles{"triangles of a digging display, most", "triangles", Bound::AtMost, 3000};

constexpr int kLayouts = 50;
constexpr int kPatientFrames = 600;

/// In a digging window, at home: the largest stage laid out many times, then the screen opened from the home's
/// button, counting the logic from the tap until it takes input.
void DiggingScreen(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kLargestStage, &kDiggingOpening, &kDisplayTriangles}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        BootAtHome(driver, folder / "data", Const::LEVEL_UNLOCK_DIGGING_EVENT);
        // The event's intro and an offer come first.
        driver.Wait(3);
        for (int tries = 0; !driver.TopScreen().empty() && tries < 20; ++tries) {
          driver.Back();
          driver.Wait(0.5f);
        }
        const DiggingStageData& stages = *SOManager::instance->m_DiggingStageData;
        const DiggingStageMasterData* largest = nullptr;
        for (const auto& stage : stages.diggingStageDataList) {
          if (!largest || stage.BlockCount() > largest->BlockCount()) largest = &stage;
          figures["triangles"] = std::max(figures["triangles"], double(DiggingDisplayTriangles(stage)));
        }
        for (int layout = 0; layout < kLayouts; ++layout) {
          DiggingData data;
          const double spent = Milliseconds([&] { DiggingStage::PlaceItems(*largest, data); });
          figures["layout_ms"] = std::max(figures["layout_ms"], spent);
        }
        User::data->is_digging_event_tutorial_completed = true;
        driver.WaitUntil("the digging button", [&] { return driver.CanTap("DiggingEvent"); });
        // The tap's own frames build the screen.
        double opening = Milliseconds([&] { driver.Tap("DiggingEvent"); });
        for (int frame = 0; driver.TopScreen() != DiggingEventController::NAME || !ScreenManager::TakesInput();
             ++frame) {
          if (frame > kPatientFrames) throw std::runtime_error("the digging screen did not open");
          opening += Milliseconds([&] { driver.Step(); });
        }
        figures["open_ms"] = opening;
        driver.Quit();
      });
      for (const auto& [name, value] : result.figures) state.counters[name] = value;
      Report(kLargestStage, result.figures.at("layout_ms"));
      Report(kDiggingOpening, result.figures.at("open_ms"));
      Report(kDisplayTriangles, result.figures.at("triangles"));
    });
  }
}
BENCHMARK(DiggingScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
