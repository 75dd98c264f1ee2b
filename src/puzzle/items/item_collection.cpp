/*
 * Collects the coins and event tokens that ride the belt. CollectItem starts Jump, which hops the
 * item off the belt and hands over to ClaimItem; there a flat picture takes the item's place,
 * flies to a counter and credits the gain on landing. The subclasses supply the counter and the
 * credit. BuildFace has to come first, because the flight starts at the node's first child.
 */
#include "puzzle/items/item_collection.h"

#include "boosters/hud/token_status.h"
#include "engine/base/random.h"
#include "home/widgets/coin_status.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/tools.h"
#include "ui/rewards/reward_manager.h"

namespace velmora {
namespace {

constexpr float kCollectInterval = 0.12f;
constexpr float kHopTime = 0.5f;
// The flight begins just before the hop has ended.
constexpr float kHopShare = 0.9f;
constexpr float kFaceSize = 1.9f;
constexpr float kRewardSize = 52;

// Dips away from the counter first, and then bends towards it.
std::vector<Vec3> CurveTo(Vec3 start, Vec3 target) {
  const float unit = Canvas::PixelsPerUnit();
  const Vec3 dip = start - Vec3{Random::Range(20, 50), Random::Range(20, 50), 0} * unit;
  const Vec3 bend = Vec3{Random::Range(-100.f, 100.f), Random::Range(-100.f, 100.f), 0} * unit;
  // The middle point lies halfway between the dip and the target, shifted at random by up to 100
  // scaled units along each axis.
  return {dip, Lerp(dip, target, 0.5f) + bend, target};
}

Routine CoFly(Handle<Node> reward, std::vector<Vec3> curve, float time, Callback credit) {
  co_await App().Tweens().Path(reward, std::move(curve), time, PathShape::CatmullRom).Eased(Ease::Linear);
  // The picture may be gone by the end of the flight; the credit is given all the same.
  if (reward) reward->Destroy();
  credit();
}

}  // namespace

void ItemCollection::BuildFace(Picture picture) {
  m_Picture = picture;
  node.Child("Face").At(0, 1.2f, 0).Add<WorldSprite>(picture, Vec2(kFaceSize));
}

Routine ItemCollection::CollectItem(bool isFirstItem) {
  // Jump is not awaited: after 0.12 seconds matching goes on to the next item, while this hop
  // still has most of its 0.5 seconds to run.
  StartRoutine(Jump({Random::Range(-8.f, 8.f), node.Position().y, Random::Range(-4.f, 0.f)}, kHopTime, isFirstItem));
  co_await Seconds(kCollectInterval);
}

Routine ItemCollection::Jump(Vec3 target, float time, bool isFirstItem) {
  node.SetParent(nullptr);
  // The first item of a run leaves at once. Later ones are collected while they may still be
  // sliding up, so they wait until they reach the front.
  co_await Until([&] { return isFirstItem || HasReachedFront(); });
  CancelSlides();
  isJumping = true;
  Tweens().Jump(node, target, Random::Range(4.f, 6.f), time);
  co_await Seconds(kHopShare * time);
  // For a hop of 0.5 seconds this comes after 0.45. ClaimItem destroys the node, so nothing of the
  // item may be used after it.
  ClaimItem(time);
}

void ItemCollection::ClaimItem(float time) {
  const Vec3 start = Tools::ScreenPoint(node.ChildAt(0).Position());
  Node& target = GetUITarget();
  const Handle<Node> reward =
      RewardManager::CreateRewardObject(Flight::Icon(m_Picture, kRewardSize), start, kNoRotation, kOne);
  // The curve and the credit are worked out now and kept by value, because the item is destroyed
  // below while the flight goes on without it.
  const auto move = [=, curve = CurveTo(start, target.Position()), credit = OnClaimItemComplete()] {
    return CoFly(reward, curve, time, credit);
  };
  RewardManager::instance->ClaimRewardObject(reward, target, {.awaitFade = 0, .customMove = move});
  node.Destroy();
}

Node& ItemCoin::GetUITarget() const { return Scenes::Find<CoinStatus>()->Icon(); }

Callback ItemCoin::OnClaimItemComplete() const { return CreditBeltCoin; }

void ItemTokenEvent::SetTokenPicture(Picture picture) {
  // The sprite shows the picture on the belt and the field supplies the flight's icon, so the two
  // must change together.
  m_Picture = picture;
  node.FindChild("Face")->Get<WorldSprite>()->picture = picture;
}

Node& ItemTokenEvent::GetUITarget() const { return GameController::instance->tokenStatus().ParentContainer(); }

void ItemTokenEvent::ClaimItem(float time) {
  // Comes before the base claim, which reads the target's position to lay the curve.
  GameController::instance->tokenStatus().MoveBackPositon();
  ItemCollection::ClaimItem(time);
}

Callback ItemTokenEvent::OnClaimItemComplete() const {
  return [game = GameController::instance] {
    // The flight can outlast the game controller, so the handle is tested on landing.
    if (!game) return;
    game->OnCollectTokenEvent();
    game->tokenStatus().GoToPosition();
  };
}

}  // namespace velmora
