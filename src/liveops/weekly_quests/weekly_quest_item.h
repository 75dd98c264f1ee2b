#pragma once

#include "core/prelude.h"

namespace velmora {

namespace kit {
class MeterBar;
}

/// One quest of the week's list: its picture, what to do and the bar towards it, and on the right the stars that it is
/// worth, its tick once it is done, or the level from which it can be done.
class WeeklyQuestItem : public Component {
 public:
  static constexpr float kHeight = 130;

  void Build(Node& root);
  void Setup(const std::string& key);

 private:
  Handle<Image> m_Icon;
  Handle<Label> m_Description;
  Handle<kit::MeterBar> m_Progress;
  Handle<Node> m_Reward;
  Handle<Label> m_RewardText;
  Handle<Node> m_Checkmark;
  Handle<Node> m_Lock;
  Handle<Label> m_LevelText;
};

}  // namespace velmora
