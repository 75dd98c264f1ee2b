/*
 * Flies won coins, lives and boosters to their widgets and reports each arrival. The public Claim
 * methods find the target and start a routine, which launches the flight, waits for it by time and
 * then runs CoArrive for the sound, the punch and onComplete. Tweens belong to a DestroyManager on
 * the target, so a target that vanishes takes its flights along. The routines therefore test their
 * handles again after waiting.
 */
#include "ui/rewards/reward_manager.h"

#include "boosters/booster.h"
#include "config/items/currencies.h"
#include "config/items/in_game_item.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/user.h"
#include "home/widgets/coin_status.h"

namespace velmora {
namespace {

constexpr float kIconSize = 104;
constexpr float kFadeDelay = 0.3f;

// The play button comes first, whatever the type; only without one is the booster's own widget
// sought. The result is empty when neither is in the scene.
Handle<Node> BoosterTarget(BoosterType type) {
  if (const auto playButton = Scenes::FindNode(Flight::kPlayButton)) return playButton;
  for (const auto& booster : Scenes::FindAll<Booster>()) {
    if (booster->GetBoosterType() == type) return booster->node;
  }
  return {};
}

Template BoosterTemplate(BoosterType type) {
  // Relies on the order of the enum: every type from AddSlots to MagicWand has an icon. Others
  // give an empty template, for which Claim does nothing and CreateBoosterReward returns an empty
  // handle.
  if (type < BoosterType::AddSlots || type > BoosterType::MagicWand) {
    Log::Warning("no flying icon for booster {}", int(type));
    return {};
  }
  return Flight::Icon(InGameItem{ItemTypeOf(type), 1}.icon(), kIconSize);
}

Template CoinTemplate() { return Flight::Icon("icons/coin", Flight::kCoinSize); }

}  // namespace

void RewardManager::Claim(const Template& reward, Vec3 originPosition, Quat originRotation, Vec3 originLocalScale,
                          NodeRef target, ClaimOptions options) {
  // With either missing, nothing is made and none of the callbacks in the options runs.
  if (!reward || !target) return;
  Node& object = CreateRewardObject(reward, originPosition, originRotation, originLocalScale);
  StartRoutine(CoClaim(object, target, std::move(options)));
}

Routine RewardManager::CoClaim(Handle<Node> reward, Handle<Node> target, ClaimOptions options) {
  // An object that arrives with a clip playing gets that clip's full length before it flies.
  if (const auto clip = reward->Get<ClipPlayer>(); clip && clip->IsPlaying()) {
    co_await Seconds(clip->Length(clip->Current()));
  }
  if (options.onRewardInstantiate) co_await options.onRewardInstantiate();
  if (!reward) co_return;
  // No tween carries the object yet, so nothing else would remove it.
  if (!target) co_return reward->Destroy();

  if (options.customMove) {
    co_await options.customMove();
  } else {
    // The target's position is read once, at launch; a target that moves later is not followed.
    Flight::Dart(*target->GetOrAdd<DestroyManager>(), *reward, target->Position(), options.timeMove);
    if (options.isFade) {
      // The delay of 0.3 s and the fade of 0.2 s make 0.5 s, the default timeMove, so the routine
      // goes on as the object lands.
      co_await Flight::CoFade(reward, kFadeDelay, Ease::OutQuad);
    } else {
      co_await Seconds(options.timeMove);
    }
  }
  if (target) co_await CoArrive(target, (reward ? reward : target)->GetOrAdd<DestroyManager>(), options);
}

void RewardManager::ClaimRewardObject(NodeRef reward, NodeRef target, ClaimOptions options) {
  if (reward && target) StartRoutine(CoClaimRewardObject(reward, target, std::move(options)));
}

// Flies an object that already exists. Unlike in CoClaim, the fade or the wait also follows a
// custom move, and the caller can set the fade's delay.
Routine RewardManager::CoClaimRewardObject(Handle<Node> reward, Handle<Node> target, ClaimOptions options) {
  const auto tracker = target->GetOrAdd<DestroyManager>();
  if (options.customMove) {
    co_await options.customMove();
  } else {
    Flight::Dart(*tracker, *reward, target->Position(), Flight::kDartTime);
  }
  if (options.isFade) {
    co_await Flight::CoFade(reward, options.awaitFade, Ease::InBack);
  } else {
    co_await Seconds(Flight::kDartTime);
  }
  if (target) co_await CoArrive(target, tracker, options);
}

// Takes the options by value, so that the routine keeps its own copy of the callbacks while it is
// suspended.
Routine RewardManager::CoArrive(Handle<Node> target, Handle<Component> punchOwner, ClaimOptions options) {
  if (options.isPlayAudio) AudioManager::PlaySfx("Done");
  if (options.customComplete) {
    co_await options.customComplete();
  } else {
    Flight::Punch(*punchOwner, *target);
  }
  // Waits for customComplete to finish, but not for the punch, which has only just begun.
  if (options.onComplete) options.onComplete();
}

void RewardManager::ClaimCoin(Vec3 originPosition, Quat originRotation, int num, ClaimOptions options) {
  const auto counter = Scenes::Find<CoinStatus>();
  if (!counter) return;
  // Wraps the caller's callback, which runs first; the coins are credited after it, on arrival
  // rather than at launch.
  options.onComplete = [num, onComplete = std::move(options.onComplete)] {
    if (onComplete) onComplete();
    CreditArrivedCoins(num);
  };
  Claim(CoinTemplate(), originPosition, originRotation, kOne, counter->Icon(), std::move(options));
}

void RewardManager::ClaimCoin(const Node& origin, int num, ClaimOptions options) {
  ClaimCoin(origin.Position(), origin.Rotation(), num, std::move(options));
}

void RewardManager::ClaimLive(Vec3 originPosition, Quat originRotation, bool isFade, Callback onComplete,
                              const Template& livePref) {
  // Without a LivesCounter in the scene the target is empty, and Claim drops the call along with
  // onComplete.
  Claim(livePref ? livePref : Flight::Icon("icons/heart", kIconSize), originPosition, originRotation, kOne,
        Scenes::Find<LivesCounter>(), {.isFade = isFade, .onComplete = std::move(onComplete)});
}

void RewardManager::ClaimLive(const Node& origin, bool isFade, Callback onComplete, const Template& livePref) {
  ClaimLive(origin.Position(), origin.Rotation(), isFade, std::move(onComplete), livePref);
}

void RewardManager::ClaimBooster(NodeRef boosterReward, BoosterType boosterType, bool isFade, Callback onComplete) {
  const auto target = BoosterTarget(boosterType);
  // An icon with nowhere to go would hang above the screens for good.
  if (!target && boosterReward) boosterReward->Destroy();
  ClaimRewardObject(boosterReward, target, {.isFade = isFade, .onComplete = std::move(onComplete)});
}

void RewardManager::ClaimBooster(Vec3 originPosition, Quat originRotation, Vec3 originLocalScale,
                                 BoosterType boosterType, bool isFade, Callback onComplete) {
  Claim(BoosterTemplate(boosterType), originPosition, originRotation, originLocalScale, BoosterTarget(boosterType),
        {.isFade = isFade, .onComplete = std::move(onComplete)});
}

// The number of coins that fly and the sum on the label are independent: 10 coins can stand for
// "+250".
void RewardManager::ClaimMultiCoin(Vec3 originPosition, int numCoinUI, int numCoinReceive) {
  if (const auto counter = Scenes::Find<CoinStatus>()) {
    StartRoutine(CoClaimMultiCoin(originPosition, counter->Icon(), numCoinUI, numCoinReceive));
  }
}

Routine RewardManager::CoClaimMultiCoin(Vec3 origin, Handle<Node> target, int numCoinUI, int numCoinReceive) {
  const auto tracker = target->GetOrAdd<DestroyManager>();
  // Made before the coins, because SprayCoin looks the label up by name to keep it in front of
  // them.
  Flight::RaiseNumber(*tracker, origin, numCoinReceive);
  AudioManager::PlaySfx("SpawnCoins");
  // The target is tested on each pass, since it can go during the pause between coins. Ten coins
  // leave over 0.9 s, and with 1.05 s of flight the last lands after about 1.95 s.
  for (int i = 0; i < numCoinUI && target; ++i) {
    // These callbacks use the target without a test: the tweens belong to the tracker on it and
    // end when it does.
    Flight::SprayCoin(*tracker, origin, target->Position()).OnComplete([=] {
      // Only the first coin makes this transaction, and its sum is 0: numCoinReceive is shown here
      // but not added.
      if (i == 0) User::data->CoinTransaction(0, "RefreshNewCoin", "RefreshNewCoin");
      AudioManager::PlaySfx("Done");
      HapticManager::Vibrate();
      Flight::Aura(target->Position());
      // Coins land about 0.1 s apart and a punch lasts 0.25 s, so each one replaces a punch still
      // running.
      Flight::Punch(*tracker, *target);
    });
    co_await Seconds(Flight::kCoinInterval);
  }
}

Node& RewardManager::CreateRewardObject(const Template& reward, Vec3 originPosition, Quat originRotation,
                                        Vec3 originLocalScale, NodeRef parent) {
  return Flight::CreateRewardObject(reward, originPosition, originRotation, originLocalScale, std::move(parent));
}

// Nothing moves or removes this coin by itself; it stays until the caller flies or destroys it.
Node& RewardManager::CreateCoinReward(Vec3 originPosition) {
  return CreateRewardObject(CoinTemplate(), originPosition, kNoRotation, kOne);
}

Handle<Node> RewardManager::CreateBoosterReward(Vec3 originPosition, Quat originRotation, Vec3 originLocalScale,
                                                BoosterType boosterType, NodeRef parent) {
  const Template icon = BoosterTemplate(boosterType);
  // Callers must test the handle, which is empty for a type without an icon.
  if (!icon) return {};
  return CreateRewardObject(icon, originPosition, originRotation, originLocalScale, std::move(parent));
}

}  // namespace velmora
