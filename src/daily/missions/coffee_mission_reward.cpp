/*
 * Shows the chests of the mission screen and plays their opening. `Setup` must come first: it
 * stores the index and the controller that the other methods need, and takes the chest's look from
 * the player record. Both kinds of chest go through `ClaimCoffeeMissionChest` before their
 * animation, so what follows only shows a reward and does not pay it. A stage chest then runs a
 * timed routine, which ends by giving the controller its buttons back or by handing over to the
 * grand chest.
 */
#include "daily/missions/coffee_mission_reward.h"

#include "collection/cards/collection_card_reward.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "daily/missions/coffee_mission_controller.h"
#include "daily/missions/coffee_mission_data.h"
#include "daily/missions/coffee_mission_rules.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr float kBulbSize = 32;
constexpr float kBulbSpacing = 2;
constexpr float kBulbsY = 44;
constexpr float kAllOnDelay = 0.5f;
constexpr float kOpenDelay = 0.57f;
constexpr float kLightTime = 1.28f;
constexpr float kRewardDelay = 0.5f;
constexpr float kCellShift = 40;
constexpr float kCellStep = 0.2f;
constexpr float kCellPop = 0.1f;
constexpr float kPackDelay = 0.3f;
// Above the chest but below the timer.
constexpr float kCellRise = 60;
constexpr float kCellSize = 80;
constexpr float kBalloonY = 70;

}  // namespace

void CoffeeMissionReward::Build(Node& root, const std::string& picture, float size) {
  m_Chest = kit::Box(root).Named(root.Name()).Chest(picture, size);
  m_Chest->onChestTap = Bind([this](Chest&) { OnChestTap(); });
}

void CoffeeMissionReward::Setup(int index, CoffeeMissionController& controller) {
  m_Index = index;
  m_Controller = &controller;
  SetupUIState();
}

// The index is clamped to the table, so a chest past its end shows the last entry's reward. The
// table needs at least one entry.
const MissionStageRewardData& CoffeeMissionReward::RewardData() const {
  const auto& chests = CoffeeMissionData::Get().rewardData;
  return chests.at(std::clamp(m_Index, 0, int(chests.size()) - 1));
}

RewardState CoffeeMissionReward::stageRewardState() const { return StageRewardState(m_Index); }

void CoffeeMissionReward::SetupUIState() {
  switch (stageRewardState()) {
    case RewardState::Opened: return m_Chest->SetOpenedState();
    case RewardState::Openable: return m_Chest->SetReadyState();
    case RewardState::Unopenable: return m_Chest->SetClosedState();
  }
}

// Only a chest that can't be opened yet answers a tap, with a balloon that previews its reward.
void CoffeeMissionReward::OnChestTap() {
  if (stageRewardState() != RewardState::Unopenable) return;
  const auto items = RewardData().InGameItemListFillterPackCard();
  const int count = int(items.size());
  // The stage chests and the grand one: with three stages this is 4, and the grand chest has index
  // 3.
  const int chests = CoffeeMissionData::Get().StageCount() + 1;
  auto& balloon = m_Controller->BalloonParent().Child("Rewards").Build<RewardBalloon>();
  balloon.node.SetPosition(node.Position() + Vec3(0, kBalloonY, 0));
  // The chests at the row's ends keep their bubbles on the screen.
  if (m_Index == chests - 1 && count > 3) return balloon.Init(items, BalloonMode::Right);
  if (m_Index != 0 || count < 3) return balloon.Init(items);
  balloon.Init(items, BalloonMode::Left);
}

void CoffeeMissionReward::ClaimReward() {
  m_Controller->ActiveButtons(false);
  if (!ClaimCoffeeMissionChest(m_Index)) return;
  m_Chest->Open();
  RefreshableCurrency::RefreshAll();
  // The reward screen shows what has been paid, then the mission screen goes: the window is over.
  const InGameItemData shown = RewardData();
  // The callback runs after the chest's opening time and keeps its own copy of the reward, so it
  // doesn't reach back into the table.
  Tweens().After(Chest::kOpenTime, [this, shown] {
    RewardManagerV2::instance->ClaimMultiReward(
        shown, {.useAnim = true, .sourceTitle = Localizes::GetString("EVENT_NAME_COFFEE_MISSION")});
    m_Controller->ClosePopup();
  });
}

void CoffeeMissionNormalReward::Build(Node& root, const std::string& picture, float size) {
  CoffeeMissionReward::Build(root, picture, size);
  // Each bulb takes 32 + 2 = 34, so a row of four would be 136 wide.
  const float width = CoffeeMissionController::kMaxMissions * (kBulbSize + kBulbSpacing);
  const kit::Box bulbs =
      kit::Box(root).At(Anchor::Bottom, 0, kBulbsY).Sized(width, kBulbSize).Row(kBulbSize, kBulbSpacing);
  for (int bulb = 0; bulb < CoffeeMissionController::kMaxMissions; ++bulb) {
    m_BulbList.push_back(bulbs.Named(fmt::format("Bulb {}", bulb + 1)).Icon("missions/bulb", kBulbSize));
  }
  m_SpawnRewardPoint = kit::Box(root).At(0, 0).Child("Rewards");
}

// A position outside the row gives the nearest end's bulb, whereas `ActiveEffectStampAction`
// ignores such a position.
Vec3 CoffeeMissionNormalReward::BulbPosition(int position) const {
  return m_BulbList.at(std::clamp(position, 0, int(m_BulbList.size()) - 1))->node.Position();
}

// Bulbs are matched to missions by the order in which the record lists them, so a position passed
// to `BulbPosition` or `ActiveEffectStampAction` must follow the same order. Missions beyond the
// last bulb get none, and a saved list too short for this stage leaves its bulb unlit.
void CoffeeMissionNormalReward::Setup(int index, CoffeeMissionController& controller) {
  CoffeeMissionReward::Setup(index, controller);
  const auto& missions = User::data->coffee_mission_progress;
  int position = 0;
  for (const auto& [key, progress] : missions) {
    if (position >= std::ssize(m_BulbList)) break;
    const bool isLit = index < std::ssize(progress.missionQuestProgress) && progress.missionQuestProgress[index];
    m_BulbList[position]->node.SetActive(true);
    m_BulbList[position++]->SetPicture(isLit ? "missions/bulb_on" : "missions/bulb");
  }
  // Bulbs without a mission are hidden, which also keeps them out of the burst in `CoClaimReward`.
  for (; position < std::ssize(m_BulbList); ++position) m_BulbList[position]->node.SetActive(false);
  // A stage finished before the screen opened opens now.
  if (stageRewardState() == RewardState::Openable) ClaimReward();
}

// Changes only the picture and plays the effects; the stamp itself is kept in the player record.
void CoffeeMissionNormalReward::ActiveEffectStampAction(int position) {
  if (position < 0 || position >= std::ssize(m_BulbList)) return;
  m_BulbList[position]->SetPicture("missions/bulb_on");
  kit::Burst(m_BulbList[position]->node, kBulbSize * 3);
  AudioManager::PlaySfx("Ding");
  HapticManager::Vibrate();
}

// The state check lets this be called both from `Setup` and after a stamp. Once the claim is
// recorded the chest counts as opened, so a second call returns before it starts another routine.
void CoffeeMissionNormalReward::ClaimReward() {
  if (stageRewardState() != RewardState::Openable) return;
  ClaimCoffeeMissionChest(m_Index);
  m_Controller->ActiveButtons(false);
  StartTask(CoClaimReward());
  RefreshableCurrency::RefreshAll();
}

// The bulbs burst at 0.5 s, the box sound plays at 0.5 + 0.57 = 1.07 s, and the chest opens at
// 1.07 + 1.28 = 2.35 s.
Routine CoffeeMissionNormalReward::CoClaimReward() {
  co_await Seconds(kAllOnDelay);
  for (const auto& bulb : m_BulbList) {
    if (bulb->node.IsActiveSelf()) kit::Burst(bulb->node, kBulbSize * 2);
  }
  co_await Seconds(kOpenDelay);
  AudioManager::PlaySfx("OpenStageBox");
  co_await Seconds(kLightTime);
  m_Chest->Open();
  // Asked after this chest's claim, so the chest itself no longer stands in the way of the grand
  // one.
  const bool isLastStage = m_Controller->IsOpenAllStageChest();
  co_await Seconds(kRewardDelay + Chest::kOpenTime);
  AudioManager::PlaySfx("LevelComplete");
  HapticManager::Vibrate();
  const auto items = RewardData().InGameItemListFillterPackCard();
  const bool hasPack = std::ranges::any_of(items, &InGameItem::IsPackCollectionCardType);
  for (size_t item = 0; item < items.size(); ++item) {
    auto& cell = kit::Box(*m_SpawnRewardPoint).Named("Reward").RewardCell(kCellSize);
    cell.Setup(items[item]);
    // Side by side, a pair 40 to either side of the chest, so that no cell hides another's count. The last stage's
    // chest stands beside the grand one, so a longer row leans away from it.
    const bool isBesideGrand = m_Index == CoffeeMissionData::Get().StageCount() - 1 && items.size() > 2;
    // Three items stand at -80, 0 and 80, or at -120, -40 and 40 beside the grand chest; two stand
    // at -40 and 40. The casts come before the subtraction because the unsigned index would wrap
    // below zero.
    const float shift = (float(item) - float(items.size() - 1) / 2) * 2 * kCellShift - (isBesideGrand ? kCellShift : 0);
    cell.node.SetLocalScale(0);
    // The cell waits at scale 0 for 0.2 s, and 0.1 s follows its pop, so the cells appear 0.3 s
    // apart.
    co_await Seconds(kCellStep);
    Tweens().Scale(cell.node, 1, kCellStep).Eased(Ease::OutBack);
    Tweens().MoveAnchored(cell.node, Vec2(shift, kCellRise), kCellStep * 2);
    co_await Seconds(kCellPop);
  }
  co_await Seconds(kRewardDelay);
  if (hasPack) CollectionCardReward::AddScreenOpenPack(false);
  // The last stage leaves here with the buttons still off, as the grand chest takes over.
  if (isLastStage) co_return m_Controller->ActiveTheLastChest();
  if (hasPack) co_await Seconds(kPackDelay);
  m_Controller->ActiveButtons(true);
}

}  // namespace velmora
