#pragma once

#include <variant>

#include "config/items/in_game_item.h"
#include "core/tween_manager.h"
#include "ui/rewards/flight.h"

namespace velmora {

class Chest;
class CoinStatus;

// The first leg of a flight's path.
enum class PathAxis { Auto, X, Y };

struct RewardScreenOptions {
  // The screen takes it over and uses it up.
  Handle<Chest> chest;
  bool isAutoOpen = false;
  // Runs after the screen has been asked to close, whatever has become of the caller.
  Callback onClaimComplete;
  // The items fly to their counters instead of shrinking away.
  bool useAnim = false;
  bool destroyTopScreen = true;
  bool hideTopScreen = true;
  bool useFakeShield = true;
  // Its closing shows the card packs that the reward opened.
  bool activeCardScreen = true;
  // Says where the reward comes from.
  std::string sourceTitle;
};

struct FlightOptions {
  // ClaimCustomItem: starts where it is, instead of growing in the middle of the screen.
  bool keepOriginalTransform = false;
  bool useShield = true;
  PathAxis pathAxis = PathAxis::Auto;
  Callback onComplete;
  // When the flight ends, completed or not.
  Callback onKill;
  TweenOwner owner = TweenOwner::None;
};

struct FlyAndFadeOptions {
  Vec3 scale = kOne;
  float distance = 40;
  bool useShield = true;
  Callback onClaimComplete;
  // Only when it is cancelled.
  Callback onKill;
};

// Shows rewards that have been granted already. Every effect belongs to an owner, and stops at once on
// TweenManager::KillTweenByOwner.
class RewardManagerV2 : public Singleton<RewardManagerV2> {
 public:
  // Queues the reward screen.
  void ClaimMultiReward(const InGameItemData& data, RewardScreenOptions options = {});
  // Queues the reward screen over the screen that tells of a run's end, which stays under it: what the run had
  // reached and the player never claimed, paid there.
  void ClaimAtRunsEnd(const InGameItemData& data, std::string sourceTitle);
  // Sprays coins into the counter, which shows above the screens meanwhile. Exactly one of the callbacks runs.
  void ClaimMultiCoin(TweenOwner owner, Vec3 originPosition, int numCoinUI, int numCoinReceive,
                      Callback onClaimComplete = {}, Callback onKill = {});
  // The items pop up one by one, rise and fade.
  void ClaimFlyAndFade(TweenOwner owner, const InGameItemData& data, Vec3 startPos, FlyAndFadeOptions options = {});
  // These three destroy the item at the end. With no item or no target they do nothing, and call nobody.
  void ClaimCustomItem(NodeRef item, NodeRef target, Vec3 startScale, Vec3 endScale, FlightOptions options = {});
  void ClaimCustomItem(NodeRef item, Vec3 target, Vec3 startScale, Vec3 endScale, FlightOptions options = {});
  void MoveCustomItem(NodeRef item, NodeRef target, FlightOptions options = {});
  void ClaimRewardObject(TweenOwner owner, NodeRef reward, NodeRef target, ClaimOptions options = {});

  static std::vector<Vec3> CalculatePath(Vec3 start, Vec3 end, PathAxis axis = PathAxis::Auto);

  // An owner, or an object's GetLife().
  using ShieldUser = std::variant<TweenOwner, Life>;
  // Keeps the pointer off the screens while anyone asks for it.
  void SetShieldActive(bool isActive, const ShieldUser& user);

 private:
  Routine CoSprayCoins(TweenOwner owner, Handle<CoinStatus> counter, Vec3 origin, int count, int amount,
                       Callback onClaimComplete, Callback onKill);
  Routine CoFlyAndFade(TweenOwner owner, std::vector<InGameItem> items, Vec3 start, FlyAndFadeOptions options);
  Routine CoClaimRewardObject(TweenOwner owner, Handle<Node> reward, Handle<Node> target, ClaimOptions options);
  Sequence CurvedFlight(Node& item, Vec3 target, Vec3 startScale, Vec3 endScale, const FlightOptions& options);
  Tween RaiseCell(const InGameItem& item, Vec3 start, float shift, const FlyAndFadeOptions& options);
  Sequence BeginFlight(Node& item, const FlightOptions& options);
  void Arrive(Handle<Node> target, TweenOwner owner);

  Handle<Node> m_Shield;
  std::vector<ShieldUser> m_ShieldUsers;
};

}  // namespace velmora
