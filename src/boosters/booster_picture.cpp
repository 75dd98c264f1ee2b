/*
 * Stages a small looping scene for a booster: its button is tapped at `kUse`, and the effect on
 * slots, trays and cups follows. `BuildBoosterPicture` sets up the storyboard and the button, then
 * lets one function per type add its own actors. Times are seconds from the start of the loop.
 */
#include "boosters/booster_layout.h"
#include "boosters/booster_supply.h"
#include "obstacles/storyboard.h"

namespace velmora {
namespace {

using enum ElementColor;

constexpr float kBar = Storyboard::kBarY;
constexpr float kTable = Storyboard::kTableY;
constexpr Vec2 kButton{-150, kTable};
/// When the booster's button is tapped.
constexpr float kUse = 0.8f;

void AddSlot(const Storyboard& story) {
  for (const auto& [color, x] : {std::pair{Pink, -140.f}, {Blue, 0.f}}) {
    story.Slot(x);
    story.Tray(color, {x, kBar});
  }
  story.Appear(story.Slot(140), kUse + 0.2f);
  story.Sparkle({140, kBar}, kUse + 0.25f);
  story.Fly(story.Tray(Green, {70, kTable}), {140, kBar}, 2);
  story.Tap({70, kTable}, 2);
}

void Sort(const Storyboard& story) {
  const Vec2 tray{70, kTable};
  const auto beltPoint = [](int index) { return Vec2(-175 + 50 * index, kBar + 14); };
  story.Thing("obstacles/belt", {0, kBar}, 1);
  story.Tray(Green, tray);
  const std::array mixed{Red, Green, Purple, Green, Red, Green, Purple, Green};
  // The same cups as in `mixed`: four green, two red, two purple. With the greens in front,
  // indices 0 to 3 fill the tray, starting at 1.8, 1.95, 2.1 and 2.25 s.
  const std::array sorted{Green, Green, Green, Green, Red, Red, Purple, Purple};
  for (int i = 0; i < std::ssize(mixed); ++i) {
    story.Vanish(story.Cup(mixed[i], beltPoint(i)), kUse);
    Node& cup = story.Cup(sorted[i], beltPoint(i));
    story.Appear(cup, kUse + 0.3f);
    if (sorted[i] == Green) story.Fill(cup, tray, i, 1.8f + 0.15f * static_cast<float>(i));
  }
  story.Sparkle(tray, 2.65f);
}

void Undo(const Storyboard& story) {
  story.Slot(-70);
  story.Slot(70);
  story.Tray(Yellow, {-70, kBar});
  story.Fly(story.Tray(Red, {70, kBar}), {70, kTable}, kUse + 0.3f);
  story.Sparkle({70, kTable}, kUse + 0.65f);
}

void MagicWand(const Storyboard& story) {
  const Vec2 buried{50, kTable + 4}, lifted{20, kTable + 40};
  story.Thing("obstacles/belt", {0, kBar + 20}, 1);
  // Two purple trays share one spot. The shaded one shows until 1.6 s; then the bright one, made
  // after the yellow tray that covers the spot, takes over and flies out.
  Node& below = story.Tray(Purple, buried);
  below.Get<Image>()->SetTint(below.Get<Image>()->Tint().Shaded(0.55f));
  story.Tracks().Active(below, {{0, true}, {1.6f, false}});
  story.Tray(Yellow, buried + Vec2(75, -14));
  Node& above = story.Tray(Purple, buried);
  story.Tracks().Active(above, {{0, false}, {1.6f, true}});
  story.Fly(above, lifted, 1.6f);
  story.Sparkle(buried, 1.6f);
  for (int i = 0; i < 8; ++i) {
    const std::array others{Red, Cyan, Green, Red};
    Node& cup = story.Cup(i % 2 == 1 ? Purple : others[i / 2], {-175 + 50 * i, kBar + 34});
    // Odd cups are purple: i = 1, 3, 5, 7 gives the indices 0 to 3 and starts at 2.07, 2.21, 2.35
    // and 2.49 s.
    if (i % 2 == 1) story.Fill(cup, lifted, i / 2, 2 + 0.07f * static_cast<float>(i));
  }
  story.Tap(buried - Vec2(20, 0), 1.6f);
}

}  // namespace

Node& BuildBoosterPicture(Node& parent, BoosterType type) {
  const Storyboard story(parent, 3.6f);
  Node& button = story.Icon(BoosterSupply::MasterData(type).icon, kButton, 112);
  story.Tracks().Scale(button, {{kUse - 0.15f, 1}, {kUse, 0.8f}, {kUse + 0.3f, 1, Ease::OutBack}});
  // A type without a case here would show just its button being tapped.
  switch (type) {
    case BoosterType::AddSlots: AddSlot(story); break;
    case BoosterType::Sort: Sort(story); break;
    case BoosterType::Undo: Undo(story); break;
    case BoosterType::MagicWand: MagicWand(story); break;
  }
  story.Tap(kButton, kUse);
  return story.Stage();
}

}  // namespace velmora
