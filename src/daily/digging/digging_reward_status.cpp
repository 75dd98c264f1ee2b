/*
 * Runs one stage's chest on the bar: its label, its look for each status, the preview of its
 * rewards, and the claim. InitChestStatus sets the stage and passes on to ChangeStatus, which a
 * successful claim calls again. The component holds only a copy of the status for display;
 * ClaimDiggingStageReward checks and changes the saved one.
 */
#include "daily/digging/digging_reward_status.h"

#include "config/const.h"
#include "core/event_dispatcher.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "daily/digging/digging_rules.h"
#include "daily/digging/digging_stage_data.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr float kBalloonY = 170;
const std::array<const char*, 6> kRomanNumerals = {"", "1st", "2nd", "3rd", "4th", "VIP"};

}  // namespace

std::string DiggingRewardStatus::ToRoman(int number) {
  // Entry 0 is a filler that keeps numbers and places equal. 5 gives "VIP", while 0, negatives and
  // anything from 6 up are written as plain digits.
  return number > 0 && number < int(kRomanNumerals.size()) ? kRomanNumerals[number] : std::to_string(number);
}

// Each language says "the first table" its own way, so the shipped stages have a text each; a stage that a remote
// table adds is named by number.
std::string DiggingRewardStatus::ChestLabel(int stageIndex) {
  const std::string key = fmt::format("DIGGING_TABLE_{}", stageIndex);
  if (Localizes::HasString(key)) return Localizes::Get(key);
  return ToRoman(stageIndex) + " " + Localizes::Get(LocalizedKey::DIGGING_EVENT_TABLE);
}

void DiggingRewardStatus::InitChestStatus(int stageIndex, RewardStatus status) {
  m_StageIndex = stageIndex;
  m_NameText->SetText(ChestLabel(stageIndex));
  ChangeStatus(status);
}

void DiggingRewardStatus::ChangeStatus(RewardStatus status) {
  m_Status = status;
  m_ButtonClaim->node.SetActive(status == RewardStatus::Unlocked);
  m_DoneImage->SetActive(status == RewardStatus::Claimed);
  m_NameText->node.SetActive(status == RewardStatus::Locked);
  if (status == RewardStatus::Claimed) m_Chest->SetOpenedState();
  if (status == RewardStatus::Unlocked) m_Chest->SetReadyState();
  // InitChestStatus comes through here as well, so setting up an unlocked or claimed chest also
  // posts this.
  if (status != RewardStatus::Locked) EventDispatcher::instance->PostEvent(EventID::DiggingNotiStatusChanged);
}

void DiggingRewardStatus::OnChestTap() {
  const DiggingStageRewardData* reward = DiggingStageReward(m_StageIndex);
  // A locked chest may be previewed too; a claimed one has nothing left to show.
  if (m_Status == RewardStatus::Claimed || !reward) return;
  auto& balloon = node.Child("Rewards").At(0, kBalloonY).Build<RewardBalloon>();
  const auto items = reward->InGameItemListFillterPackCard();
  const auto& stages = DiggingStageData::Get().stageRewardList;
  // The end chests open their balloons in a mode of their own. With a single stage, first and last
  // are the same and Left wins.
  if (!stages.empty() && m_StageIndex == stages.front().stageIndex) return balloon.Init(items, BalloonMode::Left);
  if (!stages.empty() && m_StageIndex == stages.back().stageIndex) return balloon.Init(items, BalloonMode::Right);
  balloon.Init(items);
}

void DiggingRewardStatus::OnButtonClaimTap() {
  if (m_Status != RewardStatus::Unlocked || !ClaimDiggingStageReward(m_StageIndex)) return;
  RefreshableCurrency::RefreshAll();
  // The reward can be dereferenced because the claim succeeds only when the table has one for this
  // stage.
  RewardManagerV2::instance->ClaimFlyAndFade(TweenOwner::DiggingEvent, *DiggingStageReward(m_StageIndex),
                                             node.Position(), {.useShield = false});
  ChangeStatus(RewardStatus::Claimed);
}

}  // namespace velmora
