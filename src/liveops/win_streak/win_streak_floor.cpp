/*
 * Runs one floor of the tower: its number, its chest with the rewards, and the claim. The floor's
 * state is worked out from the user record each time it is needed and is not stored, so
 * UpdateStateUI can be called after any change. The tower calls Setup first, then
 * ChangeToClaimState when its replay reaches a new floor. A claim goes through CollectReward,
 * which pays before it shows anything, and CoFlyOut, which plays the rewards flying out under the
 * tower's shield.
 */
#include "liveops/win_streak/win_streak_floor.h"

#include "collection/cards/collection_card_reward.h"
#include "core/audio_manager.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "home/main_panel.h"
#include "liveops/season_pass/season_pass_reward_item.h"
#include "liveops/win_streak/win_streak_button.h"
#include "liveops/win_streak/win_streak_controller.h"
#include "liveops/win_streak/win_streak_rules.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr Color kReachedFloor = Color::Hex(0xffc929);
constexpr Color kWaitingFloor = Color::Hex(0xb9a58c);
constexpr float kCellSize = 110;
constexpr float kFirstCellDelay = 0.2f;
constexpr float kCellInterval = 0.1f;
constexpr float kCellShift = 40;
constexpr float kBeforePack = 0.5f;
constexpr float kAfterPack = 0.3f;
constexpr float kPunch = 0.3f;
constexpr float kPunchTime = 0.4f;

}  // namespace

void LiveOpsWinStreakFloor::Setup(std::shared_ptr<const LiveOpsWinStreakEventData> table, int indexReward,
                                  int condition, int indexFloor) {
  m_WinStreakEventData = std::move(table);
  m_IndexReward = indexReward;
  m_ConditionValue = condition;
  m_IndexFloor = indexFloor;
  m_FloorNumber->SetText(std::to_string(condition));
  // Compares with the streak last shown on the tower, not the current one. With 3 shown and a
  // streak of 6, the floor at 5 keeps its waiting colour until the replay calls
  // ChangeToClaimState.
  ShowReached(User::data->last_open_popup_win_streak_count >= condition);
  m_Card->SetActive(HasReward());
  // An added ground floor has no table, so nothing below may run for it.
  if (!HasReward()) return;
  const LiveOpsReward& reward = m_WinStreakEventData->rewardData.liveOpsReward[indexReward];
  m_RewardZone->Setup(reward.InGameItemListFillterPackCard());
  m_ClaimButton->node.SetName(fmt::format("Claim {}", indexReward + 1));
  UpdateStateUI();
}

void LiveOpsWinStreakFloor::ShowReached(bool reached) { m_FloorIcon->SetTint(reached ? kReachedFloor : kWaitingFloor); }

RewardState LiveOpsWinStreakFloor::winStreakRewardState() const {
  if (!HasReward()) return RewardState::Unopenable;
  const auto found = User::data->win_streak_rewards.find(std::to_string(m_IndexReward));
  // The claim is tested before the streak, so a claimed floor stays opened even after the streak
  // has dropped below it. A missing key counts as unclaimed.
  if (found != User::data->win_streak_rewards.end() && found->second) return RewardState::Opened;
  return IsWinStreakRewardOpenable(*m_WinStreakEventData, m_IndexReward) ? RewardState::Openable
                                                                         : RewardState::Unopenable;
}

void LiveOpsWinStreakFloor::UpdateStateUI() {
  if (!HasReward()) return;
  const RewardState state = winStreakRewardState();
  m_ClaimButton->node.SetActive(state == RewardState::Openable);
  m_ClaimedMark->SetActive(state == RewardState::Opened);
  if (state == RewardState::Openable) SetOpenableRewardAnim();
  if (state == RewardState::Opened) SetOpenedRewardAnim();
  if (state == RewardState::Unopenable) m_Chest->SetClosedState();
}

void LiveOpsWinStreakFloor::ChangeToClaimState() {
  ShowReached(true);
  PlayRiseUpSfx();
  kit::Burst(*m_Effect);
  Tweens().PunchScale(*m_FloorPoint, Vec3(kPunch), kPunchTime);
  if (HasReward()) SetAvailableRewardAnim();
  // Comes last, so the record has the final word: a floor that was claimed earlier goes back to
  // its opened chest.
  UpdateStateUI();
}

void LiveOpsWinStreakFloor::CollectReward() {
  // Nothing is shown unless the claim went through, so a second tap on a floor already paid plays
  // no reward.
  if (!HasReward() || !ClaimWinStreakReward(*m_WinStreakEventData, m_IndexReward)) return;
  RefreshableCurrency::RefreshAll();
  if (const auto panel = Scenes::Find<MainPanel>(Inactive::Include)) {
    if (const auto button = panel->node.FindInChildren<LiveOpsWinStreakButton>(Inactive::Include)) {
      // Asked after the claim, so the dot at home no longer counts this floor.
      button->CheckAvailableReward();
    }
  }
  // The button and the mark are set by hand here, because UpdateStateUI would put the chest
  // straight into its opened state over the opening animation.
  SetOpeningRewardAnim();
  m_ClaimButton->node.SetActive(false);
  m_ClaimedMark->SetActive(true);
  PlayOpenWindowSfx();
  StartTask(CoFlyOut());
}

// The shield stays up for the whole flight. For three items with a card pack among them the waits
// add up to 0.2 + 3 * 0.1 + 0.5 + 0.3 = 1.3 seconds.
Routine LiveOpsWinStreakFloor::CoFlyOut() {
  const auto screen = node.FindInParents<LiveOpsWinStreakController>();
  if (screen) screen->ActiveBlockRaycastShield(true);
  co_await Seconds(kFirstCellDelay);
  const auto items = m_WinStreakEventData->rewardData.liveOpsReward[m_IndexReward].InGameItemListFillterPackCard();
  const bool hasPack = std::ranges::any_of(items, &InGameItem::IsPackCollectionCardType);
  for (size_t i = 0; i < items.size(); ++i) {
    auto& cell = kit::Box(*m_SpawnRewardPoint).Child("Claimed", Vec2(kCellSize)).Build<SeasonPassRewardItem>(kCellSize);
    cell.Setup(items[i]);
    // A single item flies straight, while several alternate sides so that they do not cover each
    // other: three go to -40, 40 and -40.
    cell.PlayClaimed(items.size() < 2 ? 0 : (i % 2 == 0 ? -kCellShift : kCellShift));
    co_await Seconds(kCellInterval);
  }
  // The pack screen is added once, after all cells are out, however many packs the reward holds.
  if (hasPack) {
    co_await Seconds(kBeforePack);
    CollectionCardReward::AddScreenOpenPack(false);
    co_await Seconds(kAfterPack);
  }
  if (screen) screen->ActiveBlockRaycastShield(false);
}

void LiveOpsWinStreakFloor::OnInfomationButtonTap() {
  if (!HasReward()) return;
  AudioManager::PlayButtonTapSfx();
  Node& spot = m_Chest->node.Child("Preview").At(0, 80);
  spot.Build<RewardBalloon>().Init(
      m_WinStreakEventData->rewardData.liveOpsReward[m_IndexReward].InGameItemListFillterPackCard());
  // Placed against the chest first, then handed to the top screen, so the balloon is no longer
  // part of the floor.
  spot.SetParent(ScreenManager::Top());
}

void LiveOpsWinStreakFloor::PlayRiseUpSfx() { AudioManager::PlaySfx("Riseup"); }
void LiveOpsWinStreakFloor::PlayOpenWindowSfx() { AudioManager::PlaySfx("Done"); }

void LiveOpsWinStreakFloor::SetOpenedRewardAnim() { m_Chest->SetOpenedState(); }
void LiveOpsWinStreakFloor::SetOpeningRewardAnim() { m_Chest->Open(); }
// Used when the replay reaches the floor. SetOpenableRewardAnim gives the same chest without the
// burst, so a plain refresh does not repeat the effect.
void LiveOpsWinStreakFloor::SetAvailableRewardAnim() {
  m_Chest->SetReadyState();
  kit::Burst(*m_Effect);
}
void LiveOpsWinStreakFloor::SetOpenableRewardAnim() { m_Chest->SetReadyState(); }

}  // namespace velmora
