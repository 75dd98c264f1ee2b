/*
 * Measures the bomb bridge scene while it plays the end of a duel, in a forked process. The duel
 * is written into the user record before the boot; the scene is then entered by way of home and
 * stepped for a fixed number of frames, of which every tenth is drawn. The figures that
 * DrawnFrames writes return to the parent, which shows them as counters and reports four of them.
 */
#include <benchmark/benchmark.h>

#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"
#include "core/user.h"
#include "drawn_frames.h"
#include "drive/driver.h"
#include "engine/render/screenshot.h"
#include "figures.h"
#include "game_setup.h"
#include "home/home_controller.h"
#include "measure.h"
#include "support/scratch_folder.h"
#include "ui/screens/screen_manager.h"

namespace velmora::bench {
namespace {

const Target kDuelLogic{"logic per frame on the bomb bridge, p99", "ms", Bound::AtMost, 1};
const Target kDuelDrawCalls{"draw calls of the bomb bridge", "calls", Bound::AtMost, 60};
const Target kDuelTriangles{"triangles of the bomb bridge", "triangles", Bound::AtMost, 30'000};
const Target kDuelFramesPerSecond{"bomb bridge on software GL at 540x960", "fps", Bound::AtLeast, 30};

// The run does not stop when the duel ends, so this must be long enough for all of it; the check
// after the loop fails the benchmark otherwise. At one drawing in ten frames it gives 90 drawings.
constexpr int kFrames = 900;
constexpr int kFramesPerDraw = 10;

/// A duel whose time is up with points to replay: the bridges are built, the bomb hops, a bridge bursts and the chest
/// comes, all within the level's budgets.
void PlayOutADuel(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Guarded(state, {&kDuelLogic, &kDuelDrawCalls, &kDuelTriangles, &kDuelFramesPerSecond}, [&] {
      const ChildResult result = InChild([](Figures& figures) {
        const ScratchFolder folder;
        Driver driver;
        // A Sunday, in the duels' days.
        driver.Open({.dataFolder = folder / "data",
                     .now = DateTime::ParseIso("2025-03-16T10:00:00"),
                     .seed = 1,
                     .size = {540, 960}});
        // Saved between Open, which sets the data folder and the time, and Boot, so that the game
        // starts with the duel already in its record.
        driver.SaveRecord([](UserData& record) {
          record.level = 24;
          record.SetLevelToShow(24);
          record.tutorial_completed = true;
          record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
          record.in_bomb_time = true;
          // The score of 700 against a last score of 400 leaves 300 points to replay. The rival's
          // two scores are both 100, so it has none.
          record.bomb_score = 700;
          record.bomb_offset = 400;
          record.last_bomb_score = 400;
          LiveOpsBombBridgeUserData rival;
          rival.userName = "Marisol";
          rival.score = rival.lastScore = 100;
          record.bomb_op_data = rival;
          // Five seconds in the past, so the duel is already over when the game boots.
          record.last_bombTime = record.bome_endTime = Clock::Now().AddSeconds(-5);
        });
        driver.Boot();
        // The boot passes through the main scene, whose managers a load from there would take with it.
        driver.UntilScene("Home");
        SettleIfAtHome(driver);
        ScreenManager::Load(LiveOpsBombBridgeController::NAME);
        driver.UntilScene(LiveOpsBombBridgeController::NAME);
        DrawOffscreen();

        // Created only once the scene is loaded and drawn once, so neither the boot nor the
        // loading counts among the samples.
        DrawnFrames frames(kFramesPerDraw);
        for (int frame = 0; frame < kFrames; ++frame) frames.Step(driver);
        // The record was saved with this flag set. If it still is, the duel did not reach its end
        // within the frames, and the figures would lack its last part.
        if (User::data->in_bomb_time) throw std::runtime_error("the duel was not played out");
        if (!driver.Errors().empty()) throw std::runtime_error("an error was logged: " + driver.Errors().front());
        driver.Quit();

        frames.Write(figures);
      });
      for (const auto& [name, value] : result.figures) state.counters[name] = value;
      Report(kDuelLogic, result.figures.at("logic_p99_ms"));
      Report(kDuelDrawCalls, result.figures.at("draw_calls"));
      Report(kDuelTriangles, result.figures.at("triangles"));
      Report(kDuelFramesPerSecond, result.figures.at("fps"));
    });
  }
}
BENCHMARK(PlayOutADuel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora::bench
