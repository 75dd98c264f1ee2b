#pragma once

#include "core/prelude.h"

namespace velmora {

// A chest or a gift box that can be tapped, shakes when it is ready, and bursts open on the reward screen.
class Chest : public Component {
 public:
  // What it posts with EventID::OnChestPlaySound.
  static constexpr int kChestSound = 1;
  static constexpr int kBoxSound = 2;
  // Its size on the reward screen.
  static constexpr float kSize = 340;
  static constexpr float kOpenTime = 1.2f;

  // `picture` has a twin that ends in "_open": "icons/chest_wood", "icons/gift_red".
  void Build(Node& root, const std::string& picture, float size = kSize);

  // Free for the owner: a milestone's index, say.
  int id = 0;
  std::function<void(Chest&)> onChestTap;
  // Where the rewards come out.
  Handle<Node> RewardStartPos;

  void OnChestTap();
  void SetClosedState() { m_Animator->Play("Closed"); }
  void SetReadyState() { m_Animator->Play("Ready"); }
  void Open() { m_Animator->Play("Open"); }
  void SetOpenedState() { m_Animator->Play("Opened"); }
  void ActiveAnimator(bool active) { m_Animator->SetEnabled(active); }
  // All that is drawn. It is kSize wide, and scaled to the size that the chest was built at.
  Node& Art() const { return *m_Art; }

 private:
  void PlaySound();
  void PlaySoundBox();

  Handle<ClipPlayer> m_Animator;
  Handle<Node> m_Art;
};

}  // namespace velmora
