#pragma once

#include "config/items/booster_type.h"
#include "core/singleton.h"
#include "ui/rewards/flight.h"

namespace velmora {

// Flies one reward from where it was won to the widget that counts it. A flight ends with its target. Nothing is
// granted here, except by ClaimCoin. Without a target on screen nothing happens, and nobody is called back.
class RewardManager : public Singleton<RewardManager> {
 public:
  // Makes the object, plays its own clip if it has one, and flies it.
  void Claim(const Template& reward, Vec3 originPosition, Quat originRotation, Vec3 originLocalScale, NodeRef target,
             ClaimOptions options = {});
  void ClaimRewardObject(NodeRef reward, NodeRef target, ClaimOptions options = {});

  // Credits `num` coins when the coin arrives.
  void ClaimCoin(Vec3 originPosition, Quat originRotation, int num, ClaimOptions options = {});
  void ClaimCoin(const Node& origin, int num, ClaimOptions options = {});
  void ClaimLive(Vec3 originPosition, Quat originRotation, bool isFade = true, Callback onComplete = {},
                 const Template& livePref = {});
  void ClaimLive(const Node& origin, bool isFade = true, Callback onComplete = {}, const Template& livePref = {});
  // To the play button, or else to the booster's own. The first form flies an icon of CreateBoosterReward.
  void ClaimBooster(NodeRef boosterReward, BoosterType boosterType, bool isFade = true, Callback onComplete = {});
  void ClaimBooster(Vec3 originPosition, Quat originRotation, Vec3 originLocalScale, BoosterType boosterType,
                    bool isFade = true, Callback onComplete = {});
  // A spray of `numCoinUI` coins under the number `numCoinReceive`.
  void ClaimMultiCoin(Vec3 originPosition, int numCoinUI, int numCoinReceive);

  // The first child of `parent`, or of the layer above the screens.
  static Node& CreateRewardObject(const Template& reward, Vec3 originPosition, Quat originRotation,
                                  Vec3 originLocalScale, NodeRef parent = {});
  static Node& CreateCoinReward(Vec3 originPosition);
  // Empty for a type that has no icon.
  static Handle<Node> CreateBoosterReward(Vec3 originPosition, Quat originRotation, Vec3 originLocalScale,
                                          BoosterType boosterType, NodeRef parent = {});

 private:
  Routine CoClaim(Handle<Node> reward, Handle<Node> target, ClaimOptions options);
  Routine CoClaimRewardObject(Handle<Node> reward, Handle<Node> target, ClaimOptions options);
  Routine CoArrive(Handle<Node> target, Handle<Component> punchOwner, ClaimOptions options);
  Routine CoClaimMultiCoin(Vec3 origin, Handle<Node> target, int numCoinUI, int numCoinReceive);
};

}  // namespace velmora
