#pragma once

#include "core/prelude.h"

namespace velmora {

class Chest;

/// One of the week's three chests over the star bar, with the stars that open it. An open chest pays on a tap; any
/// other shows what it holds.
class WeeklyQuestMilestone : public Component {
 public:
  static constexpr std::string_view MILESTONE_FORMAT = "<sprite=10> {0}";

  void Build(Node& root, const std::string& picture);
  void Setup(int stars, int index);

 private:
  void OnChestTap();
  void ClaimReward();
  void OpenRewardBalloon();

  Handle<Chest> m_Chest;
  Handle<Label> m_Label;
  Handle<Node> m_Checkmark;
  int m_Index = 0;
};

}  // namespace velmora
