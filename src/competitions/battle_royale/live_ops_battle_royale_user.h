#pragma once

#include "competitions/battle_royale/battle_royale_rules.h"
#include "core/prelude.h"

namespace velmora {

class AvatarView;

/// One player of the battle, standing on a stone: a portrait with its flag.
class LiveOpsBattleRoyaleUser : public Component {
 public:
  static constexpr float kSize = 84;

  void Build(Node& root);
  void SetUp(const LiveOpsBattleRoyaleUserData& entry);
  void ShowPlayer();
  /// Sinks into the water, and fades.
  void FallDown();

 private:
  Handle<Node> m_Inner;
  Handle<AvatarView> m_Avatar;
  Handle<Image> m_Flag;
  Handle<Group> m_Group;
};

}  // namespace velmora
