#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

#include "drive/board_view.h"
#include "drive/driver.h"
#include "engine/render/screenshot.h"
#include "levels/level_json.h"
#include "puzzle/geometry.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

constexpr int kLayers = 4;
constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr int kFramesPerTap = 20;
constexpr int kFramesPerDraw = 10;

/// 60 trays of six, whose cups come in the order of the trays, so that the belt never rests.
DataLevel FullBoard() {
  DataLevel level{.noRand = true,
                  .allTrans = {{0, 0, geometry::kBoardCentreZ}, kNoRotation, Vec3(geometry::kReferenceScale)}};
  for (int layer = 0; layer < kLayers; ++layer) {
    const Vec3 origin{layer % 2 == 0 ? -0.7f : 0.7f, geometry::kLayerDistance * float(kLayers - 1 - layer), 0};
    LayerData& data = level.layers.emplace_back(LayerData{.trans = {origin, kNoRotation, kOne}});
    for (int i = 0; i < kColumns * kRows; ++i) {
      const Vec3 position{float(i % kColumns - kColumns / 2) * 3.6f, 0, float(i / kColumns - kRows / 2) * 4.3f};
      data.packs.push_back({.trans = LocalTransformData(position, kNoRotation, kOne),
                            .packType = PackType::sixSlots,
                            .colors = std::vector(6, kCupColors[(i + 3 * layer) % kCupColors.size()])});
    }
    level.groupLayers.push_back({.idLayers = {layer}, .ratioBlend = 1});
  }
  return level;
}

double Milliseconds(const Callback& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A full board from its first tap to its win. The budget: 1 ms of logic at the 99th percentile, 60 draw calls, 30,000
/// triangles, and 30 frames a second on software GL.
void PlayFullBoard(benchmark::State& state) {
  const ScratchFolder folder;
  Driver driver;
  driver.Open(
      {.dataFolder = folder / "data", .now = DateTime::ParseIso("2025-03-12T10:00:00"), .seed = 1, .size = {540, 960}});
  driver.Boot();
  driver.LoadLevel(LevelToJson(FullBoard()));
  driver.UntilReady();
  DrawOffscreen();

  std::vector<double> logic, drawing;
  RenderStats worst;
  for ([[maybe_unused]] auto _ : state) {
    for (BoardView board = BoardView::Read(); !board.over; board = BoardView::Read()) {
      if (!board.trays.empty() && board.trays.front().tappable) {
        Input::QueuePress(Driver::Flip(board.trays.front().point));
        Input::QueueRelease();
      }
      for (int frame = 0; frame < kFramesPerTap; ++frame) {
        logic.push_back(Milliseconds([&] { driver.Step(); }));
        if (frame % kFramesPerDraw != 0) continue;
        drawing.push_back(Milliseconds([&] {
          const RenderStats stats = DrawOffscreen();
          worst.drawCalls = std::max(worst.drawCalls, stats.drawCalls);
          worst.triangles = std::max(worst.triangles, stats.triangles);
        }));
      }
    }
  }
  if (BoardView::Read().cups > 0 || !driver.Errors().empty()) state.SkipWithError("the board was not played out");
  driver.Quit();

  std::ranges::sort(logic);
  state.counters["logic_p99_ms"] = logic[logic.size() * 99 / 100];
  state.counters["draw_calls"] = double(worst.drawCalls);
  state.counters["triangles"] = double(worst.triangles);
  state.counters["fps"] = 1000 / (std::reduce(logic.begin(), logic.end()) / double(logic.size()) +
                                  std::reduce(drawing.begin(), drawing.end()) / double(drawing.size()));
}
// The game's state is static, so it can be booted only once.
BENCHMARK(PlayFullBoard)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora
