/*
 * Plays the motion that goes with a reward: cells, coins and single items that travel above the
 * screens, with a shield to hold back the pointer. A public call queues the reward screen, starts
 * a routine, or builds a tween chain on BeginFlight, and TokenOf ties routines and flights to
 * their owner. As a kill can cut them short, cleanup sits in Finally objects and OnKill handlers.
 * The effects that block input share one shield, which stays while m_ShieldUsers has entries.
 */
#include "ui/rewards/reward_manager_v2.h"

#include "config/registry/live_events.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "home/widgets/coin_status.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_screen_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// A cell takes 0.1 + 0.1 + 0.5 = 0.7 seconds in RaiseCell, so the next one appears while it is
// still rising.
constexpr float kCellInterval = 0.3f;
constexpr float kCellRise = 100;
constexpr float kBackSwing = 0.2f;
constexpr float kStraightFlightTime = 0.65f;

CancelToken TokenOf(TweenOwner owner) {
  return owner == TweenOwner::None ? CancelToken() : TweenManager::instance->GetCancellationToken(owner);
}

void Call(const Callback& callback) {
  if (callback) callback();
}

}  // namespace

void RewardManagerV2::ClaimMultiReward(const InGameItemData& data, RewardScreenOptions options) {
  if (options.chest) options.chest->node.SetParent(ScreenManager::Top());
  // A change of scene drops the request, and must not leave the chest above the next one.
  const auto tidyUp = std::make_shared<Finally>([chest = options.chest, top = Handle(ScreenManager::Top())] {
    if (chest && chest->node.Parent() == top) chest->node.Destroy();
  });
  // The closure shares tidyUp, so the cleanup runs once, when the last copy of the closure goes,
  // whether or not it was ever called.
  ScreenManager::Add<RewardScreenController>(
      {.showAnimation = "",
       .hideAnimation = "",
       .hasShield = false,
       .destroyTopScreen = options.destroyTopScreen,
       .hideTopScreen = options.hideTopScreen},
      [data, options, tidyUp](RewardScreenController& screen) { screen.InitRewardScreen(data, options); });
}

void RewardManagerV2::ClaimAtRunsEnd(const InGameItemData& data, std::string sourceTitle) {
  ClaimMultiReward(data, {.onClaimComplete = [] { RefreshableCurrency::RefreshAll(); },
                          .useAnim = true,
                          .destroyTopScreen = false,
                          .hideTopScreen = false,
                          .sourceTitle = std::move(sourceTitle)});
}

void RewardManagerV2::ClaimMultiCoin(TweenOwner owner, Vec3 originPosition, int numCoinUI, int numCoinReceive,
                                     Callback onClaimComplete, Callback onKill) {
  const auto counter = Scenes::Find<CoinStatus>();
  // With nowhere to fly or nothing to spray, the counters are refreshed at once. This counts as
  // completed, so onKill is not called.
  if (!counter || numCoinUI <= 0) {
    RefreshableCurrency::RefreshAll();
    return Call(onClaimComplete);
  }
  StartRoutine(CoSprayCoins(owner, counter, originPosition, numCoinUI, numCoinReceive, std::move(onClaimComplete),
                            std::move(onKill)),
               TokenOf(owner));
}

Routine RewardManagerV2::CoSprayCoins(TweenOwner owner, Handle<CoinStatus> counter, Vec3 origin, int count, int amount,
                                      Callback onClaimComplete, Callback onKill) {
  Flight::Lift(counter->node);
  SetShieldActive(true, owner);
  bool landed = false;
  // Declared after `landed`, so it is destroyed first and can still read it. The callback comes
  // last, once the counter is back in place and the shield is released.
  const Finally end(Bind([&] {
    Flight::PutBack(counter);
    SetShieldActive(false, owner);
    Call(landed ? onClaimComplete : onKill);
  }));

  const CancelToken token = TokenOf(owner);
  const Handle<Node> icon = counter->Icon();
  Flight::RaiseNumber(*this, origin, amount).CancelledBy(token);
  AudioManager::PlaySfx("SpawnCoins");
  Tween coin;
  // Stops early if the icon goes away. `coin` ends up holding the last coin launched, which is the
  // one awaited below.
  for (int i = 0; i < count && icon; ++i) {
    coin = Flight::SprayCoin(*this, origin, icon->Position()).CancelledBy(token).OnComplete([=, this] {
      HapticManager::Vibrate();
      Arrive(icon, owner);
    });
    // The counters refresh when the first coin's tween ends, not when the last one lands.
    if (i == 0) coin.OnKill(RefreshableCurrency::RefreshAll);
    co_await Seconds(Flight::kCoinInterval);
  }
  co_await coin;
  landed = true;
}

void RewardManagerV2::ClaimFlyAndFade(TweenOwner owner, const InGameItemData& data, Vec3 startPos,
                                      FlyAndFadeOptions options) {
  auto items = data.InGameItemListFillterPackCard();
  // A card pack forces the shield on, even if the caller turned it off.
  options.useShield |= std::ranges::any_of(items, &InGameItem::IsPackCollectionCardType);
  StartRoutine(CoFlyAndFade(owner, std::move(items), startPos, std::move(options)), TokenOf(owner));
}

Routine RewardManagerV2::CoFlyAndFade(TweenOwner owner, std::vector<InGameItem> items, Vec3 start,
                                      FlyAndFadeOptions options) {
  bool played = false;
  // Ended or cut short, the card packs among the items are shown next.
  const Finally end(Bind([&] {
    LiveEvents::ShowWaitingRewards();
    Call(played ? options.onClaimComplete : options.onKill);
  }));
  Tween cell;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With distance 40 the shifts run -40, 40, -40; a lone item stays in the middle.
    const float side = i % 2 ? 1 : -1;
    cell = RaiseCell(items[i], start, items.size() > 1 ? side * options.distance : 0, options);
    cell.CancelledBy(TokenOf(owner));
    co_await Seconds(kCellInterval);
  }
  // Three cells start at 0, 0.3 and 0.6 seconds. The loop ends at 0.9, and this waits for the last
  // cell until about 1.3.
  co_await cell;
  played = true;
}

Tween RewardManagerV2::RaiseCell(const InGameItem& item, Vec3 start, float shift, const FlyAndFadeOptions& options) {
  Node& cell = Flight::CreateRewardObject(TemplateOf<PackInGameItem>(), start, kNoRotation, kZero);
  cell.Get<PackInGameItem>()->Setup(item);
  cell.At(cell.AnchoredPosition() + Vec2(shift, 0));
  // BeginFlight is evaluated before the arguments of the calls chained to it, so the rise is
  // measured from the height the cell has in the top layer.
  return BeginFlight(cell, {.useShield = options.useShield})
      .Append(Tweens().Scale(cell, options.scale, 0.1f).Eased(Ease::OutBack))
      .Interval(0.1f)
      .Append(Tweens().MoveAnchored(cell, Axis::Y, cell.AnchoredPosition().y + kCellRise, 0.5f).Eased(Ease::Linear))
      .Join(Tweens().Fade(cell.GetOrAdd<Group>(), 0, 0.5f));
}

// An empty sequence that holds the shield, and takes the item with it when it ends.
Sequence RewardManagerV2::BeginFlight(Node& item, const FlightOptions& options) {
  item.SetParent(ScreenManager::Top());
  // The item's own life is the shield's user, so when flights overlap, the end of one does not
  // release the shield for the others.
  if (options.useShield) SetShieldActive(true, item.GetLife());
  const Sequence flight = Tweens().Chain();
  // Runs on completion as well as on cancellation. The item may be gone by then, hence the handle.
  flight.CancelledBy(TokenOf(options.owner)).OnKill([this, item = Handle(item), onKill = options.onKill] {
    SetShieldActive(false, item.GetLife());
    if (item) item->Destroy();
    Call(onKill);
  });
  return flight;
}

Sequence RewardManagerV2::CurvedFlight(Node& item, Vec3 target, Vec3 startScale, Vec3 endScale,
                                       const FlightOptions& options) {
  const Sequence flight = BeginFlight(item, options);
  if (!options.keepOriginalTransform) item.At(kZero).Scaled(0);
  auto path = CalculatePath(item.Position(), target, options.pathAxis);
  // The tween sets out from where the item is, so the start is dropped and three waypoints remain.
  path.erase(path.begin());
  // Grows for 0.2 seconds, rests for 0.3 and flies for 0.5, reaching its end scale 0.15 seconds
  // before it lands.
  return flight.Append(Tweens().Scale(item, startScale, 0.2f).Eased(Ease::OutBack))
      .Call([] { AudioManager::PlaySfx("PopTicket"); })
      .Interval(0.3f)
      .Append(Tweens().Path(item, std::move(path), 0.5f, PathShape::CatmullRom).Eased(Ease::InQuad))
      .Join(Tweens().Scale(item, endScale, 0.35f).Eased(Ease::InQuad));
}

void RewardManagerV2::ClaimCustomItem(NodeRef item, NodeRef target, Vec3 startScale, Vec3 endScale,
                                      FlightOptions options) {
  if (!item || !target) return;
  // The target's position is taken at launch, and not followed if it moves. A cancelled flight
  // does not get here.
  CurvedFlight(*item, target->Position(), startScale, endScale, options).OnComplete([=, this] {
    Arrive(target, options.owner);
    Call(options.onComplete);
  });
}

void RewardManagerV2::ClaimCustomItem(NodeRef item, Vec3 target, Vec3 startScale, Vec3 endScale,
                                      FlightOptions options) {
  if (!item) return;
  CurvedFlight(*item, target, startScale, endScale, options).OnComplete([=] {
    AudioManager::PlaySfx("Done");
    Flight::Aura(target);
    Call(options.onComplete);
  });
}

void RewardManagerV2::MoveCustomItem(NodeRef item, NodeRef target, FlightOptions options) {
  if (!item || !target) return;
  const Vec3 start = item->Position();
  const Vec3 end = target->Position();
  // The item first swings back by a fifth of the way: going from x = 0 to x = 100, it turns at
  // -20. options.pathAxis plays no part.
  BeginFlight(*item, options)
      .Append(Tweens().Path(item, {start - kBackSwing * (end - start), end}, kStraightFlightTime).Eased(Ease::InQuad))
      .OnComplete([=, this] {
        Arrive(target, options.owner);
        Call(options.onComplete);
      });
}

void RewardManagerV2::ClaimRewardObject(TweenOwner owner, NodeRef reward, NodeRef target, ClaimOptions options) {
  if (reward && target) StartRoutine(CoClaimRewardObject(owner, reward, target, std::move(options)));
}

Routine RewardManagerV2::CoClaimRewardObject(TweenOwner owner, Handle<Node> reward, Handle<Node> target,
                                             ClaimOptions options) {
  if (options.customMove) {
    co_await options.customMove();
  } else {
    // Not awaited, so the fade or the wait below runs alongside it. A customMove has finished
    // before they begin.
    Flight::Dart(*this, *reward, target->Position(), Flight::kDartTime).CancelledBy(TokenOf(owner));
  }
  if (options.isFade) {
    co_await Flight::CoFade(reward, options.awaitFade, Ease::InBack);
  } else {
    co_await Seconds(Flight::kDartTime);
  }
  // The target may have gone during the waits; then there is no sound and no onComplete.
  if (!target) co_return;
  if (options.isPlayAudio) AudioManager::PlaySfx("Done");
  if (options.customComplete) {
    co_await options.customComplete();
  } else {
    Tweener::KillTarget(*target);
    Flight::Punch(*this, *target).CancelledBy(TokenOf(owner));
  }
  Call(options.onComplete);
}

void RewardManagerV2::Arrive(Handle<Node> target, TweenOwner owner) {
  AudioManager::PlaySfx("Done");
  if (!target) return;
  Flight::Aura(target->Position(), target);
  Tweener::KillTarget(*target);
  Flight::Punch(*this, *target).CancelledBy(TokenOf(owner));
}

// Bends the path through two midpoints. Auto sets out along the shorter axis: from (0, 0) to (100,
// 300) it goes by (50, 0) and (100, 150), and to (300, 100) by (0, 50) and (150, 100). A tie
// starts along y.
std::vector<Vec3> RewardManagerV2::CalculatePath(Vec3 start, Vec3 end, PathAxis axis) {
  const Vec3 across((end.x - start.x) / 2, 0, 0);
  const Vec3 up(0, (end.y - start.y) / 2, 0);
  if (axis == PathAxis::X || (axis == PathAxis::Auto && std::abs(across.x) < std::abs(up.y))) {
    return {start, start + across, end - up, end};
  }
  return {start, start + up, end - across, end};
}

void RewardManagerV2::SetShieldActive(bool isActive, const ShieldUser& user) {
  if (user == ShieldUser(TweenOwner::None) || user == ShieldUser(Life())) return;
  // Erasing first keeps each user listed at most once. Repeated requests do not add up, and one
  // release ends them all.
  std::erase(m_ShieldUsers, user);
  if (isActive) {
    m_ShieldUsers.push_back(user);
    if (!m_Shield) m_Shield = ScreenManager::Top().Child("RewardShield").Stretched().Add<PointerArea>().node;
    m_Shield->MoveToLast();
  } else if (m_ShieldUsers.empty() && m_Shield) {
    // The handle is emptied as well, so the next request builds a new shield.
    std::exchange(m_Shield, {})->Destroy();
  }
}

}  // namespace velmora
