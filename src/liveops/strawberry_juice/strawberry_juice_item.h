#pragma once

#include "liveops/strawberry_juice/strawberry_juice_data.h"

namespace velmora {

class Chest;
class StrawberryJuiceRewardItem;

enum class StrawberryJuiceItemState { Claimed, NotClaimable, NextToClaim };

/// One milestone of the juice's screen, on the path from the first to the last: its number, its reward, and whether
/// it has been paid, is next, or waits.
class StrawberryJuiceItem : public Component {
 public:
  static constexpr float kHeight = 170;

  void Build(Node& root);

  void Init(const StrawberryJuiceItemData& data, int sbjItemListCount);
  void SetupState(StrawberryJuiceItemState state);
  void SetProgressSideBar();
  void OnItemTap();

 private:
  void OpenRewardBalloon();
  void OpenMessageBalloon(const std::string& text);

  Handle<Label> m_TextIndex;
  Handle<Image> m_ProgressPrev, m_ProgressNext;
  Handle<Image> m_IndexBG;
  Handle<Node> m_ParticleNextToClaim;
  Handle<Node> m_RewardZone;
  Handle<Group> m_RewardGroup;
  Handle<Node> m_RewardChessParentTransform;
  Handle<Node> m_Checkmark;
  Handle<StrawberryJuiceRewardItem> m_StrawberryJuiceRewardItem;
  Handle<Node> m_LockObject;
  Handle<Label> m_Amount;
  Handle<Chest> m_Chest;

  StrawberryJuiceItemData m_StrawberryJuiceItemData;
  StrawberryJuiceItemState m_StrawberryJuiceItemState = StrawberryJuiceItemState::NotClaimable;
  int m_NumOfStrawberryJuiceItem = 0;
};

}  // namespace velmora
