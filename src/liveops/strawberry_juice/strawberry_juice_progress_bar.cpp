/*
 * Draws progress towards the milestone after the last paid one, together with that milestone's
 * reward. The count comes from the player record and the goal from the event data, and the setup
 * methods differ in whether they show the real count, a full bar or the finished text.
 * ShowStrawberryJuiceAtStake builds a compact bar and chooses between the first two.
 */
#include "liveops/strawberry_juice/strawberry_juice_progress_bar.h"

#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "liveops/strawberry_juice/strawberry_juice_reward_item.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"

namespace velmora {
namespace {

constexpr float kChestSize = 90;

}  // namespace

void StrawberryJuiceProgressBar::SetupProgressBar(const StrawberryJuiceData& data) {
  if (!data.itemConditionSprite.empty()) m_IconImage->SetPicture(data.itemConditionSprite);
  const UserData& user = *User::data;
  const int next = user.current_strawberry_juice_milestone + 1;
  // Also taken when the chain is empty, as next is then 0 and so is the count. It must come before
  // Condition(next), which needs an index within the chain.
  if (next >= data.MilestoneCount()) return SetupFinishedState();
  // The count already shown at home, not the collected one, so the bar does not run ahead of juice
  // that has yet to fly in.
  const int shown = user.precollect_strawberry_juice_collected_item;
  m_ProgressFillImage->SetProgress(shown, data.Condition(next));
  SetupCurrentRewardItem(&data.sbjItemList[next]);
}

void StrawberryJuiceProgressBar::SetupLoseWarningProgressBar(const StrawberryJuiceData& data) {
  if (!data.itemConditionSprite.empty()) m_IconImage->SetPicture(data.itemConditionSprite);
  const int next = User::data->current_strawberry_juice_milestone + 1;
  if (next < 0 || next >= data.MilestoneCount()) return;
  // The goal stands in for the count too, which fills the bar whatever the record holds. The
  // record itself is not changed.
  m_ProgressFillImage->SetProgress(data.Condition(next), data.Condition(next));
  SetupCurrentRewardItem(&data.sbjItemList[next]);
}

void StrawberryJuiceProgressBar::SetupFinishedState() {
  m_ProgressFillImage->SetFill(1);
  m_ProgressFillImage->Caption().SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  SetupCurrentRewardItem(nullptr);
}

void StrawberryJuiceProgressBar::SetupCurrentRewardItem(const StrawberryJuiceItemData* milestone) {
  m_RewardContainerObject->SetActive(milestone != nullptr && !m_IsCompact);
  m_StrawberryJuiceRewardItem->node.SetActive(false);
  // Chests are built anew on each call, so the old one has to go first or they would pile up.
  m_RewardChessParentTransform->DestroyChildren();
  if (!milestone) return;
  // What is shown is what is paid: outside the card season a pack shows as its coins.
  const auto items = milestone->InGameItemListFillterPackCard();
  if (items.size() == 1) {
    m_StrawberryJuiceRewardItem->node.SetActive(true);
    m_StrawberryJuiceRewardItem->Setup(items.front());
    return;
  }
  const std::string chest = StrawberryJuiceEventData::Get().sbjData.ChestFor(items.size());
  if (!chest.empty()) kit::Box(*m_RewardChessParentTransform).Chest(chest, kChestSize);
}

void ShowStrawberryJuiceAtStake(Node& place, int collected) {
  const StrawberryJuiceData& juice = StrawberryJuiceEventData::Get().sbjData;
  const UserData& user = *User::data;
  const int next = user.current_strawberry_juice_milestone + 1;
  if (next < 0 || next >= juice.MilestoneCount()) return;
  auto& bar = kit::Box(place).Stretched().Child("JuiceBar").Build<StrawberryJuiceProgressBar>(true);
  // With a goal of 20 and 14 already shown, a level that collected 6 reaches 20 and gets the full
  // bar. With 5 it reaches only 19, and the ordinary bar shows 14, without the level's 5.
  if (user.precollect_strawberry_juice_collected_item + collected >= juice.Condition(next)) {
    bar.SetupLoseWarningProgressBar(juice);
  } else {
    bar.SetupProgressBar(juice);
  }
}

}  // namespace velmora
