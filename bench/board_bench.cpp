/*
 * Measures logic and drawing over a whole level that is made in code rather than read from the
 * shipped ones. FullBoard lays out the trays, and PlayFullBoardOnce plays them in a forked process
 * by tapping the first tray of the board's view until the board is over. DrawnFrames gathers the
 * samples there, and they come back to PlayFullBoard as named figures. Only the parent process
 * reports them.
 */
#include <benchmark/benchmark.h>

#include "drawn_frames.h"
#include "drive/board_view.h"
#include "drive/driver.h"
#include "engine/render/screenshot.h"
#include "figures.h"
#include "game_setup.h"
#include "levels/level_json.h"
#include "measure.h"
#include "puzzle/geometry.h"
#include "support/scratch_folder.h"

namespace velmora::bench {
namespace {

const Target kLevelLogic{"logic per frame in a full level, p99", "ms", Bound::AtMost, 0.6};
const Target kLevelLogicCpu{"logic per frame in a full level, p99, processor time", "ms", Bound::AtMost, 0.6};
const Target kDrawnLevelLogic{"logic per frame in a full level drawn on software GL, p99", "ms", Bound::AtMost, 0.6};
const Target kDrawCalls{"draw calls of a full level", "calls", Bound::AtMost, 60};
const Target kTriangles{"triangles of a full level", "triangles", Bound::AtMost, 30'000};
const Target kFramesPerSecond{"full level on software GL at 540x960", "fps", Bound::AtLeast, 30};

constexpr int kLayers = 4;
constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr int kFramesPerTap = 20;
// Half of kFramesPerTap, so a drawn run draws twice between two taps.
constexpr int kFramesPerDraw = 10;

/// 60 trays of six, whose cups come in the order of the trays, so that the belt never rests.
DataLevel FullBoard() {
  DataLevel level{.noRand = true,
                  .allTrans = {{0, 0, geometry::kBoardCentreZ}, kNoRotation, Vec3(geometry::kReferenceScale)}};
  for (int layer = 0; layer < kLayers; ++layer) {
    // Layer 0 lies highest, three layer distances up, and the last layer at height 0. Even layers
    // shift 0.7 to one side and odd ones 0.7 to the other, so trays do not lie exactly above those
    // of the next layer.
    const Vec3 origin{layer % 2 == 0 ? -0.7f : 0.7f, geometry::kLayerDistance * float(kLayers - 1 - layer), 0};
    LayerData& data = level.layers.emplace_back(LayerData{.trans = {origin, kNoRotation, kOne}});
    for (int i = 0; i < kColumns * kRows; ++i) {
      // Centres the grid on the layer's origin: the columns give x from -7.2 to 7.2 and the rows z
      // from -4.3 to 4.3. Tray 7 is in column 2 and row 1, which is the middle, at 0, 0.
      const Vec3 position{float(i % kColumns - kColumns / 2) * 3.6f, 0, float(i / kColumns - kRows / 2) * 4.3f};
      // A tray's six cups share one colour. The next tray takes the next colour, and each layer
      // starts three colours further on: tray 2 of layer 1 takes index 5, wrapped to the number of
      // colours.
      data.packs.push_back({.trans = LocalTransformData(position, kNoRotation, kOne),
                            .packType = PackType::sixSlots,
                            .colors = std::vector(6, kCupColors[(i + 3 * layer) % kCupColors.size()])});
    }
    level.groupLayers.push_back({.idLayers = {layer}, .ratioBlend = 1});
  }
  return level;
}

// Plays a full board from its first tap to its win, every event running, drawing every so many frames (0: never).
Figures PlayFullBoardOnce(int framesPerDraw) {
  return InChild([framesPerDraw](Figures& figures) {
           // Declared before the driver and so destroyed after it: the folder outlives the game
           // that uses it.
           const ScratchFolder folder;
           Driver driver;
           BootAtHome(driver, folder / "data");
           SettleIfAtHome(driver);
           driver.LoadLevel(LevelToJson(FullBoard()));
           driver.UntilReady();
           // This first drawing happens before the frames are sampled, so whatever it costs to set
           // up stays out of the figures.
           if (framesPerDraw > 0) DrawOffscreen();

           DrawnFrames frames(framesPerDraw);
           for (BoardView board = BoardView::Read(); !board.over; board = BoardView::Read()) {
             // When the first tray cannot be tapped yet, nothing is pressed, but the frames below
             // still run and give the board time to move on.
             if (!board.trays.empty() && board.trays.front().tappable) {
               Input::QueuePress(Driver::Flip(board.trays.front().point));
               Input::QueueRelease();
             }
             for (int frame = 0; frame < kFramesPerTap; ++frame) frames.Step(driver);
           }
           // A board can be over with cups left, and its figures would then cover only part of a
           // level.
           if (BoardView::Read().cups > 0) throw std::runtime_error("the board was not played out");
           if (!driver.Errors().empty()) throw std::runtime_error("an error was logged: " + driver.Errors().front());
           driver.Quit();
           frames.Write(figures);
         })
      .figures;
}

/// A full board, played twice: once without drawing, for the logic's budget of 0.6 ms at the 99th percentile, and once
/// drawn, for 60 draw calls, 30,000 triangles and 30 frames a second on software GL.
void PlayFullBoard(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kLevelLogic, &kLevelLogicCpu, &kDrawnLevelLogic, &kDrawCalls, &kTriangles, &kFramesPerSecond},
            [&] {
              const Figures logic = PlayFullBoardOnce(0);
              const Figures drawn = PlayFullBoardOnce(kFramesPerDraw);
              // Both runs use the same figure names, so only the drawn run's become counters; the
              // undrawn run's reach the report alone.
              for (const auto& [name, value] : drawn) state.counters[name] = value;
              Report(kLevelLogic, logic.at("logic_p99_ms"));
              Report(kLevelLogicCpu, logic.at("logic_cpu_p99_ms"));
              Report(kDrawnLevelLogic, drawn.at("logic_p99_ms"));
              Report(kDrawCalls, drawn.at("draw_calls"));
              Report(kTriangles, drawn.at("triangles"));
              Report(kFramesPerSecond, drawn.at("fps"));
            });
  }
}
BENCHMARK(PlayFullBoard)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
