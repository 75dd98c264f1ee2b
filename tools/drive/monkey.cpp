/*
 * Plays at random: each round draws an action by weight, runs it, turns a few frames and notes the
 * open screens. The draws come from the game's own Random, so a seed governs them too.
 */
#include "drive/driver.h"
#include "engine/base/random.h"

namespace velmora {
namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr std::array kClockJumps{10 * kMinute, 2 * kHour, kDay, 8 * kDay, -kHour, -2 * kDay};

Vec2 RandomPoint() { return Display::Size() * Vec2(Random::Value(), Random::Value()); }

}  // namespace

std::set<std::string> Driver::Monkey(int actions) {
  struct Action {
    int weight;
    Callback run;
  };
  const std::vector<Action> repertoire{
      {50,
       [this] {
         const std::vector<ReachableControl> controls = ReachableControls();
         Tap(controls.empty() ? RandomPoint() : Flip(Random::Pick(controls).point));
       }},
      {25, [this] { Tap(RandomPoint()); }},
      {5, [this] { Swipe(RandomPoint(), RandomPoint()); }},
      {7, [this] { Back(); }},
      {10, [this] { Wait(Random::Range(0.2f, 3.f)); }},
      {2,
       [this] {
         // No frame runs between these calls, so the game meets the whole jump, up to an hour,
         // when it resumes.
         Pause();
         Skip(Random::Range(1, int(kHour)));
         Resume();
       }},
      {1, [this] { Skip(Random::Pick(kClockJumps)); }},
  };
  int totalWeight = 0;
  for (const Action& action : repertoire) totalWeight += action.weight;

  std::set<std::string> seen;
  for (int i = 0; i < actions; ++i) {
    int roll = Random::Range(0, totalWeight);
    // Subtracts weights until the roll falls below zero: 80 becomes 30, 5, 0 and then -7, which
    // picks Back. The roll must stay below the total, or no action would be found.
    std::ranges::find_if(repertoire, [&](const Action& action) { return (roll -= action.weight) < 0; })->run();
    // Often too soon for an animation to have ended: that is where the faults are.
    Step(Random::Range(0, 25));
    for (std::string& screen : Screens()) seen.insert(std::move(screen));
  }
  return seen;
}

}  // namespace velmora
