/*
 * Runs the mission screen: tabs choose a stage, rows show its tasks, and chests wait for their
 * stage and for the whole. Setup fills the chests, rows, countdown and tabs in that order, then
 * arranges the grand chest if it can be claimed or is already open. Changing tabs locks them while
 * the rows appear one by one, and flying stamps block tabs, tutorial and back key alike. Claiming
 * the grand chest moves the popup into the same pose that a reopened screen gets at once. Closing
 * after the end also leaves and retires the event.
 */
#include "daily/missions/coffee_mission_controller.h"

#include "config/registry/so_manager.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "daily/missions/coffee_mission_button.h"
#include "daily/missions/coffee_mission_data.h"
#include "daily/missions/coffee_mission_item.h"
#include "daily/missions/coffee_mission_manager.h"
#include "daily/missions/coffee_mission_reward.h"
#include "daily/missions/coffee_mission_rules.h"
#include "home/buttons/event_life_cycle.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kTutorialDelay = 0.5f;
constexpr float kRowInterval = 0.07f;
constexpr float kRowShowTime = 0.2f;
constexpr float kLastChestGrowTime = 0.4f;
constexpr float kGrandSoundLead = 0.2f;
constexpr float kClaimButtonShrinkTime = 0.3f;
// From the grand chest's foot to its claim button's middle: the button tucks under the chest.
constexpr float kGrandClaimBelow = 24;
constexpr float kBackgroundDelay = 0.4f;
constexpr float kBackgroundGrowTime = 0.5f;
constexpr float kFinishedScale = 1.25f;
constexpr float kFinishedDrop = 103;

}  // namespace

void CoffeeMissionController::Setup(int stage, bool isAutoTutorial) {
  const int stages = int(m_Rewards.size());
  // A stage beyond the list is brought to the last: with 3 stage chests, 7 becomes 2. With none
  // the result is 0.
  m_CurrentStage = std::clamp(stage, 0, std::max(0, stages - 1));
  SetupReward();
  InitQuest(m_CurrentStage);
  SetupTimeRemain();
  SetupButtonStage();
  if (IsOpenAllStageChest()) ActiveTheLastChest();
  if (m_GrandReward->stageRewardState() == RewardState::Opened) {
    m_IsFinish = true;
    SetupFinishedState();
  }
  if (isAutoTutorial) Tweens().After(kTutorialDelay, [this] { OnTutorialButtonTap(); });
}

void CoffeeMissionController::SetupReward() {
  // The record lists the grand chest last: of 4 chests, 0 to 2 belong to stages and 3 is the grand
  // one.
  const int chests = int(User::data->coffee_mission_rewards.size());
  for (int chest = 0; chest < std::min(chests - 1, int(m_Rewards.size())); ++chest)
    m_Rewards[chest]->Setup(chest, *this);
  m_GrandReward->Setup(std::max(0, chests - 1), *this);
}

void CoffeeMissionController::InitQuest(int stage) {
  const auto& missions = User::data->coffee_mission_progress;
  int position = 0;
  for (const auto& [key, progress] : missions) {
    if (position >= std::ssize(m_MissionItemList)) break;
    m_MissionItemList[position]->node.SetActive(true);
    m_MissionItemList[position]->Setup(key, stage, StageChest(stage), position);
    ++position;
  }
  for (; position < std::ssize(m_MissionItemList); ++position) m_MissionItemList[position]->node.SetActive(false);
}

CoffeeMissionNormalReward& CoffeeMissionController::StageChest(int stage) const {
  return *m_Rewards.at(std::clamp(stage, 0, int(m_Rewards.size()) - 1));
}

void CoffeeMissionController::SetupTimeRemain() {
  // Opening the grand chest ends the missions before their time: each second asks again.
  const auto show = [this](std::string text) {
    if (m_GrandReward->stageRewardState() == RewardState::Opened) {
      return m_TimeText->SetText(Localizes::Get(LocalizedKey::ENDED));
    }
    if (m_Countdown.Seconds() > 0) return m_TimeText->SetText(std::move(text));
    m_TimeText->SetText(Localizes::Get(LocalizedKey::ENDED));
    // ClosePopup reads this flag, so a window that runs out while the screen is open is retired on
    // closing.
    m_IsFinish = true;
  };
  m_Countdown.Start(*this, User::data->last_coffee_mission_ended_event_time, Bind(show), {.goesOnAfterEnd = true});
}

void CoffeeMissionController::SetupButtonStage() {
  m_ButtonsStage->Tab(m_CurrentStage).SetOnSilently(true);
  for (int stage = 0; stage < std::ssize(m_StageDots); ++stage) SetupNotifyButtonStage(stage);
}

void CoffeeMissionController::SetupNotifyButtonStage(int stage) {
  if (stage >= 0 && stage < std::ssize(m_StageDots)) m_StageDots[stage]->SetActive(IsHasMissionNotClaim(stage));
}

// Qualified, because the plain name would find this method again and call it without end.
bool CoffeeMissionController::IsOpenAllStageChest() const { return velmora::IsOpenAllStageChest(); }

void CoffeeMissionController::ActiveTheLastChest() {
  PlaceGrandClaim();
  m_ClaimButton->node.SetActive(true);
  m_Shield->SetActive(true);
  m_ClaimButton->node.SetLocalScale(0);
  Tweens().Scale(m_ClaimButton->node, 1, kLastChestGrowTime).Eased(Ease::OutBack);
}

// The button lies over the shield, outside the popup, which may still be growing in or be laid out anew.
void CoffeeMissionController::PlaceGrandClaim() {
  const Rect chest = m_GrandReward->node.WorldRect();
  // World coordinates, as the button lies outside the chest's popup; a chest whose foot is at 300
  // puts the button's middle at 276.
  m_ClaimButton->node.SetPosition(Vec3(chest.Center().x, chest.min.y - kGrandClaimBelow, 0));
}

void CoffeeMissionController::OnLateUpdate() {
  if (m_ClaimButton->node.IsActiveSelf()) PlaceGrandClaim();
}

void CoffeeMissionController::SetupFinishedState() {
  m_BackgroundContainer->SetLocalScale(kFinishedScale);
  // Relative to the present position, so a second call would drop the popup by another 103 units.
  m_BackgroundContainer->SetAnchoredPosition(m_BackgroundContainer->AnchoredPosition() - Vec2(0, kFinishedDrop));
  m_StageChests->SetActive(false);
  m_TimeText->SetText(Localizes::Get(LocalizedKey::ENDED));
}

void CoffeeMissionController::ActiveButtons(bool isActive) {
  m_CloseButton->node.SetActive(isActive);
  m_TutorialButton->node.SetActive(isActive);
  ActiveStageButtonTap(isActive);
}

// Locks the tabs twice: the group refuses input, and the flag lets OnStageButtonTap turn back a
// tap that still arrives.
void CoffeeMissionController::ActiveStageButtonTap(bool isActive) {
  m_IsTabsEnabled = isActive;
  m_ButtonsStage->node.Get<Group>()->SetInteractable(isActive);
}

void CoffeeMissionController::OnStageButtonTap(int stage) {
  if (m_FlyStampCount > 0 || !m_IsTabsEnabled) {
    m_ButtonsStage->Tab(m_CurrentStage).SetOnSilently(true);
    return;
  }
  if (stage == m_CurrentStage) return;
  // The lock lasts until CoShowRows ends: a tap in between would start another routine on the same
  // rows.
  ActiveStageButtonTap(false);
  HapticManager::VibrateWeak();
  m_CurrentStage = stage;
  InitQuest(stage);
  StartRoutine(CoShowRows());
}

Routine CoffeeMissionController::CoShowRows() {
  // The rows are shrunk together first; otherwise the later ones would stand at full size until
  // their turn.
  for (const auto& row : m_MissionItemList) {
    if (row->node.IsActiveSelf()) row->node.SetLocalScale(0);
  }
  for (const auto& row : m_MissionItemList) {
    if (!row->node.IsActiveSelf()) continue;
    Tweens().Scale(row->node, 1, kRowShowTime);
    Tweens().Fade(*row->node.Get<Group>(), 1, kRowShowTime);
    row->node.Get<Group>()->SetAlpha(0);
    co_await Seconds(kRowInterval);
  }
  // With 5 rows the tabs open again after 5 x 0.07 = 0.35 seconds, while the last row, begun at
  // 0.28, grows until 0.48.
  ActiveStageButtonTap(true);
}

void CoffeeMissionController::OnClaimRewardButtonTap() {
  AudioManager::PlaySfx("OpenGrandBox");
  // A second tap would start the sequence again and take the drop from a position already moved.
  m_ClaimButton->SetInteractable(false);
  Tweens()
      .Chain()
      .Append(Tweens().Scale(m_ClaimButton->node, 0, kClaimButtonShrinkTime).Delayed(kGrandSoundLead))
      .OnComplete([this] {
        m_ClaimButton->node.SetActive(false);
        m_Shield->SetActive(true);
      });
  Tweens().Scale(m_BackgroundContainer, kFinishedScale, kBackgroundGrowTime).Delayed(kBackgroundDelay);
  const Vec2 dropped = m_BackgroundContainer->AnchoredPosition() - Vec2(0, kFinishedDrop);
  // The chest opens when the popup has settled: 0.4 of delay and 0.5 of movement, 0.9 seconds
  // after the tap. The button is gone by then, as its shrinking ends at 0.2 + 0.3 = 0.5.
  Tweens()
      .MoveAnchored(m_BackgroundContainer, dropped, kBackgroundGrowTime)
      .Delayed(kBackgroundDelay)
      .OnComplete([this] { m_GrandReward->ClaimReward(); });
}

void CoffeeMissionController::OnTutorialButtonTap() {
  if (m_FlyStampCount > 0) return;
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [](InformationController& screen) { screen.Init(InformationType::CoffeeMissionTutorial); });
}

void CoffeeMissionController::ClosePopup() {
  const auto button = Scenes::Find<CoffeeMissionButton>(Inactive::Include);
  if (m_IsFinish) {
    LeaveEndedCoffeeMission();
    RetireEndedEvent(InGameEventType::CoffeeMission);
  }
  // The button is refreshed after the event has been left and retired, so it reads the record as
  // those steps leave it.
  if (button) button->CheckAvailableQuest();
  if (CoffeeMissionManager::instance) CoffeeMissionManager::instance->ClearMissionNotifyList();
  ScreenManager::Close(*this);
}

void CoffeeMissionController::OnKeyBack() {
  if (m_FlyStampCount == 0) ClosePopup();
}

}  // namespace velmora
