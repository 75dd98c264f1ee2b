/*
 * Guides the player through the first season by darkening the screen around one control at a time.
 * Open queues an overlay, Init ties it to its target, and Place lays out the hole, the arrow and
 * the words, again from Arrange whenever the target has moved. A tap moves on according to the
 * step's type: it opens the pass, claims the first free reward and then points at the gold cell,
 * or opens the offer. The target may disappear meanwhile, so Init, Arrange and OnTargetTap test
 * its handle first.
 */
#include "liveops/season_pass/season_pass_tutorial_controller.h"

#include "core/localizes.h"
#include "core/user.h"
#include "liveops/season_pass/season_pass_controller.h"
#include "liveops/season_pass/season_pass_item.h"
#include "liveops/season_pass/season_pass_offer_controller.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "liveops/season_pass/season_pass_single_item.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kHolePadding = 12;
constexpr float kArrowGap = 160;
constexpr float kCellArrowGap = 220;
constexpr float kDescriptionLift = 200;
constexpr float kOfferDelay = 0.5f;

// Inactive screens are searched too, so a pass hidden beneath another screen is still found.
Handle<SeasonPassController> PassScreen() { return Scenes::Find<SeasonPassController>(Inactive::Include); }

}  // namespace

void SeasonPassTutorialController::Open(SeasonPassTutorialType type, Handle<Node> target, ScreenOptions options) {
  options.showAnimation = "FadeShow";
  options.hideAnimation = "FadeHide";
  // It darkens the screen itself, all but its target.
  options.hasShield = false;
  options.hideTopScreen = false;
  ScreenManager::Add<SeasonPassTutorialController>(
      std::move(options), [type, target](SeasonPassTutorialController& tutorial) { tutorial.Init(type, target); });
}

void SeasonPassTutorialController::Init(SeasonPassTutorialType seasonPassTutorialType, Handle<Node> targetRect) {
  m_Type = seasonPassTutorialType;
  m_Target = targetRect;
  // Without a target there is nothing to stand around. The step closes before it is marked as
  // shown or enlisted for Arrange.
  if (!m_Target) return ScreenManager::Close(*this);
  // The mark is made on showing, not on the tap, so leaving with the back key does not bring this
  // step back.
  if (m_Type == SeasonPassTutorialType::FirstEverUnlocked) {
    MarkSeasonPassFirstEverShown();
  }
  Enlist(*this);
  Place();
}

bool SeasonPassTutorialController::Arrange() {
  // Compares the exact rectangle, so an unmoved target costs no new layout. A target that is gone
  // leaves the overlay where it last stood.
  if (!m_Target || m_PlacedAround == m_Target->WorldRect()) return false;
  Place();
  return true;
}

void SeasonPassTutorialController::Place() {
  m_PlacedAround = m_Target->WorldRect();
  // Must come before the position is read: Highlight moves the holder that the arrow and the words
  // are measured from.
  Highlight(*m_Target);
  const Vec2 at = m_TargetTransformHolder->AnchoredPosition();
  switch (m_Type) {
    case SeasonPassTutorialType::FirstEverUnlocked: {
      // The arrow stands on the side of the screen that has room for it.
      const bool isOnTheLeft = at.x > 0;
      // A target at x = 300 gets its arrow at 140, one at -300 gets it at -140; both lie towards
      // the middle. A target at exactly 0 has it on the right.
      SetupArrow(isOnTheLeft, {at.x + (isOnTheLeft ? -kArrowGap : kArrowGap), at.y});
      break;
    }
    case SeasonPassTutorialType::FirstReceiveFreeReward:
      SetupDescription("MESSAGE_SEASON_PASS_FIRST_REWARD", {0, at.y + kDescriptionLift});
      SetupArrow(false, {at.x + kCellArrowGap, at.y});
      break;
    case SeasonPassTutorialType::FirstOpenOffer:
      SetupDescription("MESSAGE_SEASON_PASS_GOLD_OFFER", {0, at.y + kDescriptionLift});
      SetupArrow(true, {at.x - kCellArrowGap, at.y});
      break;
    case SeasonPassTutorialType::None: break;
  }
}

// The screen stays dark around the target, and a tap on the target takes the step.
void SeasonPassTutorialController::Highlight(const Node& target) {
  const Rect world = target.WorldRect();
  const Vec2 low = Vec2(node.ToLocal(Vec3(world.min, 0))) - Vec2(kHolePadding);
  const Vec2 high = Vec2(node.ToLocal(Vec3(world.max, 0))) + Vec2(kHolePadding);
  const Vec2 half = node.Size() * 0.5f;
  // Above, below, left and right of the hole. The first two span the full width and the side
  // pieces only the hole's height, so the four meet without overlapping.
  const std::array<Rect, 4> pieces{{{{-half.x, high.y}, {half.x, half.y}},
                                    {{-half.x, -half.y}, {half.x, low.y}},
                                    {{-half.x, low.y}, {low.x, high.y}},
                                    {{high.x, low.y}, {half.x, high.y}}}};
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Rect& piece = pieces[i];
    // Padding can push the hole past the screen's edge: with half.x at 500 and high.x at 512 the
    // right piece would be -12 wide, so sizes stop at zero.
    m_Dimmers[i]->At(piece.Center()).Sized(glm::max(piece.Size(), Vec2(0)));
  }
  m_TargetTransformHolder->SetName(target.Name());
  m_TargetTransformHolder->At((low + high) * 0.5f).Sized(high - low);
}

void SeasonPassTutorialController::SetupArrow(bool isOnTheLeft, Vec2 position) {
  m_ArrowHolder->SetActive(true);
  m_ArrowHolder->At(position);
  m_ArrowImage->node.Turned(0, 0, isOnTheLeft ? 90 : -90);
  // Placed again as its target moves, it swings on.
  const std::string_view swing = isOnTheLeft ? "PingPongRight" : "PingPongLeft";
  if (!m_ArrowAnimation->IsPlaying(swing)) m_ArrowAnimation->Play(swing);
}

void SeasonPassTutorialController::SetupDescription(const TextId& key, Vec2 position) {
  m_DescriptionTransform->SetActive(true);
  m_DescriptionText->SetText(Localizes::GetString(key));
  m_DescriptionTransform->At(position);
}

void SeasonPassTutorialController::OnTargetTap() {
  // The flag is set only if the target still exists, and it then stays set, so a quick second tap
  // cannot claim or open twice.
  if (!m_Target || std::exchange(m_IsTapped, true)) return;
  switch (m_Type) {
    case SeasonPassTutorialType::FirstEverUnlocked: return SeasonPassController::Open(true, -1, -1, true);
    case SeasonPassTutorialType::FirstReceiveFreeReward:
      // The real row claims, so that the pass below shows it.
      if (const auto cell = m_Target->Get<SeasonPassSingleItem>()) cell->ClaimButton().onClick();
      StartTask(CoAfterFirstClaim());
      return;
    case SeasonPassTutorialType::FirstOpenOffer: return SeasonPassOfferController::Open({.destroyTopScreen = true});
    case SeasonPassTutorialType::None: ScreenManager::Close(*this);
  }
}

// Gives the claim half a second to play, then looks the pass up afresh, because the screen may
// have closed during the wait. An empty list also ends the walk, as front() needs at least one
// row.
Routine SeasonPassTutorialController::CoAfterFirstClaim() {
  co_await Seconds(kOfferDelay);
  const auto pass = PassScreen();
  if (!pass || pass->seasonPassItems().empty()) {
    ScreenManager::Close(*this);
    co_return;
  }
  // The gold cell of the first row becomes the next target, and a tap on it leads to the offer.
  Open(SeasonPassTutorialType::FirstOpenOffer, pass->seasonPassItems().front()->GoldPassItem().node,
       {.destroyTopScreen = true});
}

void SeasonPassTutorialController::OnKeyBack() { ScreenManager::Close(*this); }

}  // namespace velmora
