#pragma once

// What the two reward managers and the reward screen share.

#include "core/prelude.h"

namespace velmora {

// Makes a routine for the callee to run and wait for.
using CallbackRoutine = std::function<Routine()>;

// How one object flies to its target.
struct ClaimOptions {
  bool isFade = true;
  // ClaimRewardObject: the seconds before the fade begins.
  float awaitFade = 0.3f;
  // Claim: runs once the object has been made.
  CallbackRoutine onRewardInstantiate;
  // In place of the move, and of the target's punch. With its own move, the caller destroys the object.
  CallbackRoutine customMove;
  CallbackRoutine customComplete;
  Callback onComplete;
  // Claim: the length of the move.
  float timeMove = 0.5f;
  bool isPlayAudio = true;
};

// Base of the widget that won lives fly to.
class LivesCounter : public Component {};

// On a flight's target. It owns the tweens aimed there, so that they and what they carry end with the target.
class DestroyManager : public Component {
 public:
  Tween punch;
};

// Where a new object goes among its siblings.
enum class SiblingType { None, First, Last };

namespace Flight {

// Boosters fly to the node of this name.
inline constexpr std::string_view kPlayButton = "PlayButton";
inline constexpr float kCoinSize = 72;
inline constexpr float kCoinInterval = 0.1f;
inline constexpr float kDartTime = 0.5f;

// A picture to fly.
Template Icon(Picture picture, float size);
// Under `parent`, or else in the layer above the screens.
Node& CreateRewardObject(const Template& reward, Vec3 position, Quat rotation, Vec3 localScale, NodeRef parent = {},
                         SiblingType siblingType = SiblingType::First);

// The tweens below belong to `owner`, and destroy what they move when they end.

// "+250" grows, rises and fades.
Tween RaiseNumber(Component& owner, Vec3 origin, int amount);
// One coin of a spray.
Tween SprayCoin(Component& owner, Vec3 origin, Vec3 target);
// Backs off, darts to the target and shrinks.
Tween Dart(Component& owner, Node& reward, Vec3 target, float time);

// After `delay`, makes a flying picture pale.
Routine CoFade(Handle<Node> reward, float delay, Ease ease);
// Replaces the target's last punch, and leaves it at scale 1 however it ends.
Tween Punch(Component& owner, Node& target);
// The burst where a flight lands.
void Aura(Vec3 position, NodeRef parent = {});

// Shows a widget above the screens until each Lift has had its PutBack. It goes when its own place does.
void Lift(Node& widget);
void PutBack(NodeRef widget);

}  // namespace Flight
}  // namespace velmora
