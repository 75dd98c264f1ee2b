/*
 * Shows one chest over the star bar and handles its tap. The manager's chest state decides
 * everything: it picks the chest's look and whether a tap claims the reward or previews it. A
 * claim is first settled in the manager; only then do the animation, the blocked screen and the
 * delayed reward screen follow, so the display has no say in whether the chest is paid.
 */
#include "liveops/weekly_quests/weekly_quest_milestone.h"

#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "liveops/weekly_quests/weekly_quest_controller.h"
#include "liveops/weekly_quests/weekly_quest_data.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

// The reward screen waits for the chest to open.
constexpr float kPresentDelay = 1.5f;
constexpr float kBalloonY = 80;

}  // namespace

void WeeklyQuestMilestone::Setup(int stars, int index) {
  // Kept for the taps, which come long after Setup and ask for the state again.
  m_Index = index;
  m_Label->SetText(Format(MILESTONE_FORMAT, stars));
  switch (WeeklyQuestManager::instance->ChestState(index)) {
    case RewardState::Opened: m_Chest->SetOpenedState(); break;
    case RewardState::Openable: m_Chest->SetReadyState(); break;
    case RewardState::Unopenable: m_Chest->SetClosedState(); break;
  }
  const bool isClaimed = WeeklyQuestManager::instance->ChestState(index) == RewardState::Opened;
  // The label and the tick stand in the same spot, so one goes as the other comes.
  m_Label->node.SetActive(!isClaimed);
  m_Checkmark->SetActive(isClaimed);
}

void WeeklyQuestMilestone::OnChestTap() {
  // Asked at the tap rather than remembered from Setup, as the state may have changed since.
  if (WeeklyQuestManager::instance->ChestState(m_Index) == RewardState::Openable) return ClaimReward();
  AudioManager::PlayButtonTapSfx();
  OpenRewardBalloon();
}

void WeeklyQuestMilestone::ClaimReward() {
  // A second tap on a chest already claimed ends here, before any animation.
  if (!WeeklyQuestManager::instance->ClaimChest(m_Index)) return;
  m_Chest->Open();
  HapticManager::Vibrate();
  // Keeps the quest screen from being closed with the back key, or set up for a new week, during
  // the wait.
  if (const auto screen = node.FindInParents<WeeklyQuestController>()) screen->BlockInput();
  // The reward screen takes the quest screen's place. Were that closed first, what has been paid stays paid.
  const WeeklyQuestRewardData& chest = WeeklyQuestListData::Get().weeklyQuestRewardDatas.at(m_Index);
  // A copy of its own, captured by value, so the delayed call doesn't rely on the chest list
  // staying as it is.
  const InGameItemData shown(chest.name, chest.InGameItemListFillterPackCard());
  Tweens().After(kPresentDelay, [shown] {
    // The currency displays are refreshed once the chest has had time to open, not at the moment
    // of payment.
    RefreshableCurrency::RefreshAll();
    RewardManagerV2::instance->ClaimMultiReward(shown,
                                                {.sourceTitle = Localizes::GetString("EVENT_NAME_WEEKLY_QUEST")});
  });
}

void WeeklyQuestMilestone::OpenRewardBalloon() {
  const auto& chests = WeeklyQuestListData::Get().weeklyQuestRewardDatas;
  // There may be fewer chests in the data than places on the screen.
  if (m_Index >= int(chests.size())) return;
  Node& spot = kit::Box(node).Child("Preview").At(0, kBalloonY);
  // The last chest stands at the end of the bar, near the right edge, and gets a balloon mode of
  // its own.
  const bool isLast = m_Index == WeeklyQuestController::kChests - 1;
  spot.Build<RewardBalloon>().Init(chests[m_Index].InGameItemListFillterPackCard(),
                                   isLast ? BalloonMode::Right : BalloonMode::Middle);
  // Built under the chest first, so that its offset counts from there, and then moved to the top
  // screen.
  spot.SetParent(ScreenManager::Top());
}

}  // namespace velmora
