/*
 * Draws the small animated scenes that explain the obstacles. The entry point makes a storyboard,
 * picks one scene function by kind and returns the stage. A scene places its pieces on it and
 * gives them start times in seconds, so cause and effect are linked only by matching numbers: move
 * one cue and those that answer it must move too. Pour and Pair hold what two scenes have in
 * common.
 */
#include "obstacles/element_picture.h"

#include "obstacles/storyboard.h"

namespace velmora {
namespace {

using enum ElementColor;

// The latest time used below is 2.6, in Lock; a cue added to a scene has to stay under this
// length.
constexpr float kLength = 3.6f;
constexpr float kBar = Storyboard::kBarY;
constexpr float kTable = Storyboard::kTableY;

// The covering tray leaves at 0.9, then the box goes at 1.45 and the pink tray shows at 1.6, in
// the place the box held.
void Mystery(const Storyboard& story) {
  const Vec2 hidden{-40, kTable + 8}, cover{40, kTable - 12};
  story.Slot(0);
  story.Appear(story.Tray(Pink, hidden), 1.6f);
  story.Vanish(story.Thing("obstacles/mystery_box", hidden), 1.45f);
  story.Fly(story.Tray(Green, cover), {0, kBar}, 0.9f);
  story.Tap(cover, 0.9f);
  story.Sparkle(hidden, 1.6f);
}

// Four cups leave the belt for the tray below it.
void Pour(const Storyboard& story, Vec2 tray, ElementColor first, ElementColor second) {
  story.Thing("obstacles/belt", {0, kBar}, 1);
  for (int place = 0; place < 4; ++place) {
    const auto step = static_cast<float>(place);
    // Places 0 to 3 give x = -120, -40, 40, 120 and times 0.7, 1.1, 1.5, 1.9. The first two cups
    // take the first colour, and the caller's tray sparkles after the last.
    story.Fill(story.Cup(place < 2 ? first : second, {-120 + 80 * step, kBar + 14}), tray, place, 0.7f + 0.4f * step);
  }
  story.Sparkle(tray, 2.35f);
}

void TwoColours(const Storyboard& story) {
  story.Thing("obstacles/tray_two_colours", {0, kTable});
  Pour(story, {0, kTable}, Yellow, Blue);
}

void Express(const Storyboard& story) {
  story.Tray(ED, {70, kTable});
  Node& watch = story.Thing("obstacles/stopwatch", {-90, kTable}, 1);
  // The swing ends at angle 0, where it began, so the loop restarts without a jump.
  story.Tracks().Rotation(watch, Axis::Z,
                          {{0, 0}, {0.4f, 12}, {0.8f, -12}, {1.2f, 12}, {1.6f, -12}, {2, 12}, {2.3f, 0}});
  story.Appear(story.Icon("icons/check", {-48, kTable - 34}, 72), 2.35f);
  Pour(story, {70, kTable}, ED, ED);
}

void Spawner(const Storyboard& story) {
  const Vec2 machine{-90, kTable + 4}, exit{70, kTable};
  story.Slot(exit.x);
  story.Fly(story.Tray(Purple, machine + Vec2(36, -4)), exit, 1.5f);
  story.Counter(story.Thing("obstacles/spawner", machine), {-20, 10}, 3, {1.6f});
  // The waiting tray clears the exit at 0.9, before the spawned one sets off for it at 1.5.
  story.Fly(story.Tray(Yellow, exit), {exit.x, kBar}, 0.9f);
  story.Tap(exit, 0.9f);
}

void Ice(const Storyboard& story) {
  const Vec2 frozen{145, kTable};
  story.Tray(Red, frozen);
  Node& ice = story.Thing("obstacles/ice", frozen);
  // The count steps at 1 and 2, each 0.2 after a tray is tapped below, and the ice goes with the
  // second step.
  story.Counter(ice, {0, 8}, 2, {1, 2});
  story.Vanish(ice, 2);
  story.Sparkle(frozen, 2.15f);
  for (const auto& [color, x, time] : {std::tuple{Green, -145.f, 0.8f}, {Yellow, -5.f, 1.8f}}) {
    story.Slot(x);
    story.Fly(story.Tray(color, {x, kTable}), {x, kBar}, time);
    story.Tap({x, kTable}, time);
  }
}

// Two trays that one tap sends to two slots. Gives what joins them.
Node& Pair(const Storyboard& story, float x, Picture bond, float scale) {
  constexpr float kSlotX = 75;
  // The sides mirror x: 56 puts the trays at -56 and 56, bound for slots at -75 and 75. Trays and
  // bond share the start time 1.1 so that they move as one.
  for (const auto& [color, side] : {std::pair{Blue, -1.f}, {Red, 1.f}}) {
    story.Slot(side * kSlotX);
    story.Fly(story.Tray(color, {side * x, kTable}), {side * kSlotX, kBar}, 1.1f);
  }
  Node& link = story.Thing(bond, {0, kTable + 6}, scale);
  story.Fly(link, {0, kBar + 6}, 1.1f);
  story.Tap({x + 15, kTable - 15}, 1.1f);
  // Handed back so that the caller can end the bond on its own; the glue vanishes at 1.3, after
  // take-off, while the rope stays.
  return link;
}

void Lock(const Storyboard& story) {
  const Vec2 carrier{-100, kTable}, slot{-100, kBar}, locked{100, kTable};
  story.Slot(slot.x);
  Node& tray = story.Tray(Cyan, carrier);
  story.Fly(tray, slot, 0.8f);
  story.Vanish(tray, 1.45f);
  const auto held = story.Tray(Purple, locked).Get<Image>();
  story.Tracks().Tint(held, {{2.4f, held->Tint().Shaded(0.55f)}, {2.6f, held->Tint()}});
  story.Vanish(story.Thing("obstacles/lock", locked + Vec2(0, 8)), 2.3f);
  Node& key = story.Thing("obstacles/key_gold", carrier);
  // The key rests on its tray until 0.8, rides with it to the slot by 1.15, waits there until 1.7
  // and reaches the lock at 2.2. The lock goes at 2.3, and the tray brightens from 2.4 to 2.6.
  story.Tracks().Anchored(key, {{0.8f, carrier}, {1.15f, slot}, {1.7f, slot}, {2.2f, locked + Vec2(-30, 24)}});
  story.Vanish(key, 2.2f);
  story.Tap(carrier, 0.8f);
  story.Sparkle(locked, 2.45f);
}

}  // namespace

Node& BuildElementPicture(Node& parent, GameElementType type) {
  const Storyboard story(parent, kLength);
  switch (type) {
    case GameElementType::TRAY_SPAWNER: Spawner(story); break;
    case GameElementType::MULTICOLOR_TRAY: TwoColours(story); break;
    case GameElementType::STICKING_TRAY: story.Vanish(Pair(story, 56, "obstacles/glue", 0.7f), 1.3f); break;
    case GameElementType::MYSTERY_TRAY: Mystery(story); break;
    case GameElementType::ROPE_TRAY: Pair(story, 75, "obstacles/rope", 1); break;
    case GameElementType::ICE_TRAY: Ice(story); break;
    case GameElementType::ED: Express(story); break;
    case GameElementType::LOCKED_TRAY: Lock(story); break;
    // A plain tray has nothing to explain and leaves the stage empty.
    case GameElementType::TRAY: break;
  }
  return story.Stage();
}

}  // namespace velmora
