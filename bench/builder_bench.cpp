/*
 * Measures the level builder's frames in two modes, with the pointer circling over the largest
 * shipped level. A forked process boots straight into the builder's scene, types the level's
 * number, creates and imports it, and taps EditLevel to drag a tray. A second tap on EditLevel
 * goes back to placing, which is measured in the same way. Each mode has its own samples and its
 * own 99th percentile.
 */
#include <benchmark/benchmark.h>

#include "config/registry/so_manager.h"
#include "devtools/builder/create_level_manager.h"
#include "drive/driver.h"
#include "figures.h"
#include "levels/level_files.h"
#include "measure.h"
#include "puzzle/tray/pack_coffee.h"
#include "support/scratch_folder.h"

namespace velmora::bench {
namespace {

const Target kBuilderLogic{"logic per frame in the level builder, largest level, p99", "ms", Bound::AtMost, 1};
const Target kBuilderPointer{"logic per frame in the level builder, the placement pointer moving, p99", "ms",
                             Bound::AtMost, 1};

// Counts for each mode: at 120 frames a turn, the pointer makes five circles.
constexpr int kFrames = 600;
constexpr float kDragRadius = 150;

/// The shipped level with the most trays, by its number in the level list.
int LargestLevel() {
  // The list comes from SOManager's instance, so this is called only after the boot.
  const std::vector<std::string>& names = SOManager::instance->m_Levels;
  int largest = 1;
  std::size_t most = 0;
  // Numbers start at 1 and the list at 0: level 1 is names[0]. The number is what the builder's
  // field is given.
  for (int number = 1; number <= std::ssize(names); ++number) {
    const std::size_t trays = ReadShippedLevel(names[number - 1])->AllTrays().size();
    // The strict comparison keeps the earlier level on a tie: with 40, 52 and 52 trays the answer
    // is 2. An empty list gives 1.
    if (trays > most) std::tie(largest, most) = std::pair(number, trays);
  }
  return largest;
}

/// The builder with the largest level open and imported, while a tray is dragged round over the tiles.
void EditLargestLevel(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kBuilderLogic, &kBuilderPointer}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        driver.Open({.dataFolder = folder / "data",
                     .now = DateTime::ParseIso("2025-03-12T10:00:00"),
                     .seed = 1,
                     .scene = std::string(CreateLevelManager::SCENE_NAME)});
        driver.Boot();
        driver.UntilScene(CreateLevelManager::SCENE_NAME);
        driver.Tap("numLevel");
        driver.Type(std::to_string(LargestLevel()));
        driver.Key("Return");
        driver.Tap("CreateLevel");
        // Lets a frame pass between creating the level and importing it.
        driver.Step();
        driver.Tap("ImportLevel");
        driver.Wait(0.5f);
        driver.Tap("EditLevel");

        // The first tray found in the current layer is the one dragged, so that layer must hold at
        // least one.
        const auto tray = CreateLevelManager::instance->CurrentLayer()->FindInChildren<PackCoffee>();
        const Vec2 start = Driver::Flip(Vec2(Camera::Main()->WorldToScreen(tray->node.Position())));
        driver.Press(start);
        std::vector<double> logic;
        for (int frame = 0; frame < kFrames; ++frame) {
          // 6.2832 is a full turn in radians. Frame 0 puts the pointer 150 to the right of the
          // start, and frame 30, a quarter turn on, 150 along the other axis.
          const float angle = 6.2832f * float(frame) / 120;
          driver.Move(start + kDragRadius * Vec2(std::cos(angle), std::sin(angle)));
          // Only the step is timed; the call that moves the pointer is left out.
          logic.push_back(Milliseconds([&] { driver.Step(); }));
        }
        // Ends the drag before the mode changes, so the second pass moves the pointer with nothing
        // held.
        driver.Release();
        figures["builder_logic_p99_ms"] = Percentile(logic, 0.99);

        // Back to placing: the ghost follows the tiles and tests what it would touch, every frame.
        driver.Tap("EditLevel");
        // Without this the second percentile would mix in the frames of the drag.
        logic.clear();
        for (int frame = 0; frame < kFrames; ++frame) {
          const float angle = 6.2832f * float(frame) / 120;
          // The same centre as before with twice the radius, 300, so the ghost sweeps a wider part
          // of the board.
          driver.Move(start + 2 * kDragRadius * Vec2(std::cos(angle), std::sin(angle)));
          logic.push_back(Milliseconds([&] { driver.Step(); }));
        }
        figures["builder_pointer_p99_ms"] = Percentile(logic, 0.99);
        if (!driver.Errors().empty()) throw std::runtime_error("an error was logged: " + driver.Errors().front());
        driver.Quit();
      });
      for (const auto& [name, value] : result.figures) state.counters[name] = value;
      Report(kBuilderLogic, result.figures.at("builder_logic_p99_ms"));
      Report(kBuilderPointer, result.figures.at("builder_pointer_p99_ms"));
    });
  }
}
BENCHMARK(EditLargestLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
