#pragma once

#include "core/user_data_types.h"
#include "ui/kit/box.h"

namespace velmora {

class AvatarView;

/// A duellist over its end of the bridge: portrait, name, and the points that it has just gained.
class LiveOpsBombBridgeUser : public Component {
 public:
  void Build(Node& root);
  void Init(const LiveOpsBombBridgeUserData& data, Color background);
  void ShowScore(int score, float delay);

 private:
  Handle<AvatarView> m_Avatar;
  Handle<Image> m_BG;
  Handle<Label> m_NameText;
  Handle<Label> m_ScoreText;
  Handle<Group> m_ScoreGroup;
};

}  // namespace velmora
