/*
 * Shows the pass as a popup with a scrolling list of milestones, the highest at the top, and pays
 * those the player has earned. Build makes the empty frame, then InitDCRewardController fills it
 * with rows and scrolls to the first unclaimed one. A row works out its state from the saved
 * medals and claims whenever it is asked, and keeps no copy. A tap on a chest not yet earned opens
 * a preview bubble, which the row hands to the controller by event; the controller keeps one
 * bubble at a time and moves it with the list.
 */
#include "daily/challenge/daily_challenge_reward_controller.h"

#include "config/const.h"
#include "core/event_dispatcher.h"
#include "core/localizes.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_controller.h"
#include "daily/challenge/daily_challenge_reward_data.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "daily/challenge/dc_progress_bar.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kRowHeight = 150;
constexpr float kListHeight = 860;
constexpr float kRowWidth = 560;
constexpr float kChestSize = 120;
constexpr Color kReachedLine = Color::Hex(0x58c437);
constexpr Color kUnreachedLine = kWhite;

/// Rows 0 to 2 take the small chest, 3 to 6 the middle one, and the rest the large one.
std::string ChestPicture(int index) {
  return index <= 2 ? "icons/chest_green" : index <= 6 ? "icons/chest_blue" : "icons/chest_purple";
}

// A milestone with no entry and one stored as false both count as unclaimed. The lookup adds no
// entry, which matters because ScrollToCurrent takes a false entry for the first unclaimed
// milestone.
bool IsClaimed(int index) {
  const auto& claims = User::data->daily_challenge_reward;
  const auto found = claims.find(index);
  return found != claims.end() && found->second;
}

}  // namespace

void DCPassRow::Build(Node& root) {
  const kit::Box row = kit::Box(root).ListRow(kRowHeight);
  const kit::Box rail = row.Sized(72, kRowHeight).Area();
  // The next milestone's bar is the upper half because the list runs from the highest index down.
  // It meets the lower half of the row above, and together they form one link of the rail.
  m_ProgressNext = rail.Pinned(Anchor::Top).Sized(12, kRowHeight / 2).Child("Next");
  m_ProgressNextLine = m_ProgressNext->Add<Image>(kUnreachedLine);
  m_ProgressPrevious = rail.Pinned(Anchor::Bottom).Sized(12, kRowHeight / 2).Child("Previous");
  m_ProgressPreviousLine = m_ProgressPrevious->Add<Image>(kUnreachedLine);
  m_TextIndex = rail.Named("Number").Sized(0, 64).At(0, 0).Badge(kit::Plain("0"), kit::Tone::Video);
  m_RewardZone = row.Flexible().Sized(0, kRowHeight).Area().node;
  m_Checkmark = row.Named("Claimed").Hidden().Icon("icons/check", 88).node;
  m_ButtonClaim = row.Sized(200, 88).Button(LocalizedKey::BUTTON_CLAIM, &DCPassRow::OnButtonClaimTap, kit::Tone::Go);
}

// Call it once for a row: it adds the reward to the zone without clearing what is there.
void DCPassRow::InitDCPassRow(const LiveOpsReward& reward, int index, const std::vector<int>& collectConditionList,
                              int currentProgress) {
  m_Index = index;
  m_Reward = reward;
  node.SetName(fmt::format("Milestone{}", index));
  m_ButtonClaim->node.SetName(fmt::format("Claim{}", index));
  m_TextIndex->SetText(std::to_string(index));
  const kit::Box zone(*m_RewardZone);
  // A single item shows as itself and has no tap handler here, so only chests open a preview.
  // m_Chest is not set for such a row.
  if (reward.inGameItemList.size() == 1) {
    zone.RewardCell(112).Setup(reward.inGameItemList.front());
  } else {
    m_Chest = zone.Named("Chest").Chest(ChestPicture(index), kChestSize);
    m_Chest->onChestTap = [this](Chest&) { OnChestTap(); };
  }
  m_ProgressPrevious->SetActive(index != 0);
  m_ProgressNext->SetActive(index + 1 < std::ssize(collectConditionList));
  // An index beyond the list needs 0 and so counts as reached from the start.
  const int need = index < std::ssize(collectConditionList) ? collectConditionList[index] : 0;
  const bool reached = currentProgress >= need;
  m_ProgressPreviousLine->SetTint(reached ? kReachedLine : kUnreachedLine);
  // Both halves of a link test the same condition, so they change colour together. With conditions
  // 5, 10, 20 and progress 10, the link between rows 0 and 1 is green and the one between 1 and 2
  // stays white.
  const bool nextReached =
      index + 1 < std::ssize(collectConditionList) && currentProgress >= collectConditionList[index + 1];
  m_ProgressNextLine->SetTint(nextReached ? kReachedLine : kUnreachedLine);
  m_TextIndex->Background().SetPicture(reached ? "kit/badge_go" : "kit/badge_video");
  UpdateStateUI();
}

// The claim is tested first, so a paid milestone stays Opened whatever the medal count is.
RewardState DCPassRow::dailyChallengerRewardState() const {
  if (IsClaimed(m_Index)) return RewardState::Opened;
  return User::data->challenge_medal < m_Reward.collectCondition ? RewardState::Unopenable : RewardState::Openable;
}

void DCPassRow::UpdateStateUI() {
  const RewardState state = dailyChallengerRewardState();
  m_RewardZone->SetActive(state != RewardState::Opened);
  m_Checkmark->SetActive(state == RewardState::Opened);
  // A row not yet reached shows its reward alone, where the others have theirs: the button comes with the medals.
  m_ButtonClaim->node.SetActive(state != RewardState::Opened);
  // Scale 0 hides the button but leaves its node active, so it keeps its 200 wide place and the
  // flexible reward zone does not widen.
  m_ButtonClaim->node.SetLocalScale(state == RewardState::Openable ? 1 : 0);
  m_ButtonClaim->SetInteractable(state == RewardState::Openable);
}

void DCPassRow::OnButtonClaimTap() {
  if (dailyChallengerRewardState() == RewardState::Openable) CollectReward();
}

// An earned chest is claimed by the tap, a claimed one ignores it, and one not yet earned shows
// its contents.
void DCPassRow::OnChestTap() {
  if (dailyChallengerRewardState() == RewardState::Openable) return CollectReward();
  if (dailyChallengerRewardState() != RewardState::Unopenable) return;
  auto& bubble = m_RewardZone->Child("Preview").At(0, 80).Build<RewardBalloon>();
  bubble.Init(m_Reward.inGameItemList);
  // The bubble is built under the reward zone to take its place from it, then moved out of the
  // list. This comes before the event, whose listener measures the distance between the two nodes.
  bubble.node.SetParent(ScreenManager::Top());
  // The pair's type is spelled out because the listener's any_cast matches only that exact type.
  EventDispatcher::instance->PostEvent(EventID::DCRewardTooltipOpened,
                                       std::pair<Handle<Node>, Handle<Node>>(m_RewardZone, bubble.node));
}

// The claim comes first: if it is refused, no event goes out and no reward is shown.
void DCPassRow::CollectReward() {
  const LiveOpsReward reward = m_Reward;
  if (!ClaimPassMilestone(m_Index, reward)) return;
  EventDispatcher::instance->PostEvent(EventID::DCRewardClaimed);
  EventDispatcher::instance->PostEvent(EventID::DCNotiChanged);
  RewardManagerV2::instance->ClaimMultiReward(
      reward, {.chest = m_Chest, .sourceTitle = Localizes::GetString("EVENT_NAME_DAILY_CHALLENGE")});
}

void DailyChallengeRewardController::InitDCRewardController(const std::vector<int>& collectConditionList,
                                                            int currentProgress) {
  m_DCProgressBar->InitProgressBar(collectConditionList, currentProgress);
  const auto& pass = DailyChallengeRewardData::Get().liveOpsReward;
  // The size is cast before the subtraction, so an empty pass starts at -1 and adds no rows.
  for (int index = int(pass.size()) - 1; index >= 0; --index) {
    auto& row = kit::Box(*DCPassRowParent).Child("Row", Vec2(kRowWidth, kRowHeight)).Build<DCPassRow>();
    m_DCPassRowList.push_back(row);
    row.InitDCPassRow(pass[index], index, collectConditionList, currentProgress);
  }
  StartRoutine(ScrollToCurrent());
}

void DailyChallengeRewardController::OnWake() {
  EventDispatcher::instance->RegisterListener(this, EventID::DCRewardTooltipOpened, [this](const std::any& opened) {
    const auto* pair = std::any_cast<std::pair<Handle<Node>, Handle<Node>>>(&opened);
    if (!pair || !pair->first || !pair->second) return;
    // Has to run before the new handles are stored, since it destroys the old bubble and clears
    // both.
    HideTooltip();
    m_ReferenceItem = pair->first;
    m_Tooltip = pair->second;
    m_OriginalWorldOffset = m_Tooltip->Position() - m_ReferenceItem->Position();
  });
  m_ScrollRect->onScrolled.Add(this, &DailyChallengeRewardController::UpdateTooltipPosition);
}

void DailyChallengeRewardController::OnDestroy() {
  // The dispatcher may already be gone when the game shuts down.
  if (EventDispatcher::instance) EventDispatcher::instance->RemoveListener(this, EventID::DCRewardTooltipOpened);
  HideTooltip();
}

void DailyChallengeRewardController::HideTooltip() {
  if (m_Tooltip) m_Tooltip->Destroy();
  m_Tooltip = m_ReferenceItem = nullptr;
}

// Any overlap counts as visible, but edges that merely touch do not: a zone that starts at 860 is
// outside a view that ends at 860.
bool DailyChallengeRewardController::IsVisibleInViewport() const {
  if (!m_ReferenceItem) return false;
  const Rect zone = m_ReferenceItem->WorldRect();
  const Rect view = m_ScrollRect->node.WorldRect();
  return zone.min.x < view.max.x && zone.max.x > view.min.x && zone.min.y < view.max.y && zone.max.y > view.min.y;
}

void DailyChallengeRewardController::UpdateTooltipPosition(float) {
  if (!m_Tooltip || !m_ReferenceItem) return;
  // A bubble whose row leaves the view is destroyed, and scrolling back does not bring it up
  // again.
  if (!IsVisibleInViewport()) return HideTooltip();
  m_Tooltip->SetPosition(m_ReferenceItem->Position() + m_OriginalWorldOffset);
}

Routine DailyChallengeRewardController::ScrollToCurrent() {
  // The rows were added in this same call, so the list gets a frame to lay them out before it is
  // scrolled.
  co_await NextFrame();
  const auto& claims = User::data->daily_challenge_reward;
  // With no claims the list goes to milestone 0; with all entries claimed, to the highest one
  // among them.
  int first = claims.empty() ? 0 : claims.rbegin()->first;
  for (const auto& [index, claimed] : claims) {
    if (!claimed) {
      first = index;
      break;
    }
  }
  const int count = DailyChallengeRewardData::Get().MilestoneCount();
  // One milestone has nowhere to scroll to.
  m_ScrollRect->SetScrollPosition(count > 1 ? float(first) / float(count - 1) : 0);
}

void DailyChallengeRewardController::OnKeyBack() {
  HideTooltip();
  // The calendar may not be in the scene, so it is looked up and its shield is lowered only if
  // found.
  if (const auto calendar = Scenes::Find<DailyChallengeController>()) calendar->TurnOnShield(false);
  ScreenManager::Close();
}

// Must run before OnWake and InitDCRewardController, which use the scroll view, the bar and the
// row parent set here.
void DailyChallengeRewardController::Build(Node& root) {
  const kit::Popup popup(root, "TITLE_CHALLENGE_PASS", &DailyChallengeRewardController::OnKeyBack,
                         {.ribbon = kit::Tone::Video});
  m_DCProgressBar = popup.Child("ProgressBar", Vec2(popup.Width(), 96)).Build<DCProgressBar>();
  const kit::ScrollBox list = popup.Sized(kRowWidth + 20).List(kListHeight, 8);
  m_ScrollRect = list.view;
  DCPassRowParent = list.node;
}

}  // namespace velmora
