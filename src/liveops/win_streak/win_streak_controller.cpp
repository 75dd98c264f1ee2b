/*
 * Builds the win streak's tower and replays on it what changed since it was last open. Init copies
 * the tower's data, lays out the floors and starts CoSetupProgressingBar, which moves the bar,
 * arrow and drones from the old streak to the current one and hands over to CoDroneMoveUp to light
 * the new floors. Both routines work on m_FloorList, bottom floor first, and on m_LastTargetValue,
 * the highest floor that the old streak had reached. The raycast shield stays up from the start of
 * the climb until the last floor is lit.
 */
#include "liveops/win_streak/win_streak_controller.h"

#include "core/localizes.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "home/main_panel.h"
#include "liveops/win_streak/drone_controller.h"
#include "liveops/win_streak/win_streak_button.h"
#include "liveops/win_streak/win_streak_floor.h"
#include "liveops/win_streak/win_streak_rules.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"

namespace velmora {
namespace {

constexpr float kFallPause = 0.8f;
constexpr float kAfterFall = 0.5f;
constexpr float kStepTime = 1;
constexpr float kQuickStepTime = 0.5f;
constexpr int kQuickFrom = 4;
constexpr float kMostClimbTime = 3;
constexpr float kFloorInterval = 0.3f;
constexpr float kArrowOffset = 40;
constexpr float kDroneLift = 70;
constexpr float kLineHeight = 4;

// Inactive objects are searched too, since the home screen may be hidden while the tower is open.
// The handle is empty when there is no main panel.
Handle<LiveOpsWinStreakButton> HomeStreakButton() {
  const auto panel = Scenes::Find<MainPanel>(Inactive::Include);
  return panel ? panel->node.FindInChildren<LiveOpsWinStreakButton>(Inactive::Include)
               : Handle<LiveOpsWinStreakButton>();
}

}  // namespace

void LiveOpsWinStreakController::Open(ScreenOptions options) {
  options.showAnimation = "ScaleShow";
  options.hideAnimation = "ScaleHide";
  // Active() is asked inside the callback, so a tower that waits in the queue is built from the
  // data of the moment it is set up.
  ScreenManager::Add<LiveOpsWinStreakController>(
      std::move(options), [](LiveOpsWinStreakController& tower) { tower.Init(LiveOpsWinStreakEventData::Active()); });
}

// The data comes first, because laying out the floors reads the copy that SetupData makes.
void LiveOpsWinStreakController::Init(const LiveOpsWinStreakEventData& data) {
  SetupData(data);
  SetupLevelOfTower();
  SetupTimeRemain();
}

void LiveOpsWinStreakController::SetupData(const LiveOpsWinStreakEventData& data) {
  // A copy: a refresh of the tables must not pull the tower away.
  m_WinStreakEventData = std::make_shared<LiveOpsWinStreakEventData>(data);
  MarkWinStreakFloorsUnclaimed(data.RewardCount());
}

// A tower whose first reward needs a streak above 0 gets an extra ground floor without a reward,
// so the lowest condition is 0 either way. Conditions 1, 3 and 5 make four floors: 0, 1, 3 and 5.
void LiveOpsWinStreakController::SetupLevelOfTower() {
  const auto& rewards = m_WinStreakEventData->rewardData.liveOpsReward;
  const bool startsAtZero = !rewards.empty() && rewards.front().collectCondition == 0;
  const int floors = int(rewards.size()) + (startsAtZero ? 0 : 1);
  const float height = float(floors) * LiveOpsWinStreakFloor::kHeight;
  m_Content->Sized(m_Content->Size().x, height + 2 * kArrowOffset);
  // The bar runs from the middle of the bottom floor to the middle of the top one, hence one floor
  // height less than the tower and half a floor down from its top.
  const float barHeight = float(floors - 1) * LiveOpsWinStreakFloor::kHeight;
  for (const Handle<Node>& bar : {m_ProgressParent, m_ProgressArrow->Parent()}) {
    bar->Sized(bar->Size().x, barHeight)
        .Anchored(Anchor::Top)
        .Pivoted(Anchor::Top)
        .At(bar->AnchoredPosition().x, -kArrowOffset - LiveOpsWinStreakFloor::kHeight / 2);
  }

  // Laid out from the top, so the bottom floor comes last.
  std::vector<std::pair<int, int>> floorsTopDown;  // reward index, condition
  if (!startsAtZero) floorsTopDown.emplace_back(-1, 0);
  for (int i = 0; i < int(rewards.size()); ++i) floorsTopDown.emplace_back(i, rewards[i].collectCondition);
  std::ranges::reverse(floorsTopDown);
  Handles<LiveOpsWinStreakFloor> topDown;
  for (const auto& [reward, condition] : floorsTopDown) {
    auto& floor = kit::Box(*m_Floors)
                      .Named(reward < 0 ? "Floor 0" : fmt::format("Floor {}", reward + 1))
                      .Child("Floor", {m_Floors->Size().x, LiveOpsWinStreakFloor::kHeight})
                      .Build<LiveOpsWinStreakFloor>();
    topDown.push_back(floor);
    // The floor's place counted from the bottom: the first reward is 1 above an added ground
    // floor, and 0 when it is the ground floor itself.
    const int index = reward < 0 ? 0 : (startsAtZero ? reward : reward + 1);
    floor.Setup(reward < 0 ? nullptr : m_WinStreakEventData, reward, condition, index);
  }
  // Turned back to bottom first. The two calls below read this list, so they have to come after
  // it.
  m_FloorList.assign(topDown.rbegin(), topDown.rend());
  SetupPorgressBarLine();
  StartRoutine(CoSetupProgressingBar());
}

void LiveOpsWinStreakController::SetupPorgressBarLine() {
  const int segments = int(m_FloorList.size()) - 1;
  const float barHeight = m_ProgressParent->Size().y;
  // Every gap between two floors has the same height, however many wins it spans, and gets a line
  // for each win inside it. With conditions 0, 1 and 4 the first gap gets none, and the second
  // gets two, at 0.67 and 0.83 of the bar.
  for (int k = 1; k <= segments; ++k) {
    const int steps = m_FloorList[k]->ConditionValue() - m_FloorList[k - 1]->ConditionValue();
    for (int j = 0; j < steps - 1; ++j) {
      const float at = (float(k - 1) + float(j + 1) / float(steps)) / float(segments);
      kit::Box(*m_LineParent)
          .At(Anchor::Bottom, 0, at * barHeight)
          .Sized(m_LineParent->Size().x, kLineHeight)
          .Child("Line")
          .Add<Image>(kWhite.WithAlpha(0.8f))
          .SetRadius(2);
    }
  }
}

// Uses the same equal gaps as the lines, so the arrow stops on them. With conditions 0, 1 and 4, a
// streak of 2 is a third of the way into the second gap: (1 + 1/3) / 2 = 0.67.
float LiveOpsWinStreakController::GetCurrentValueFillAmount(int value) const {
  const int segments = int(m_FloorList.size()) - 1;
  if (segments <= 0) return 0;
  for (int k = 1; k <= segments; ++k) {
    const int above = m_FloorList[k]->ConditionValue();
    // A streak exactly on a floor goes on to the gap above it and adds nothing there: 1 gives (1 +
    // 0) / 2 = 0.5. The top floor has no gap above, so it is answered after the loop.
    if (above <= value) continue;
    const int below = m_FloorList[k - 1]->ConditionValue();
    return (float(k - 1) + float(value - below) / float(above - below)) / float(segments);
  }
  return value == m_FloorList.back()->ConditionValue() ? 1 : 0;
}

void LiveOpsWinStreakController::PlaceMarkers(float fill) {
  const float height = m_ProgressParent->Size().y;
  m_FilledProgress->SetFill(fill);
  m_ProgressArrow->Anchored(Anchor::Bottom).At(0, fill * height);
  m_DronzeObject->node.Anchored(Anchor::Bottom)
      .At(m_DronzeObject->node.AnchoredPosition().x, fill * height + kDroneLift);
}

void LiveOpsWinStreakController::FollowArrow() {
  // Reads the arrow's position, so PlaceMarkers has to run first.
  m_ScrollRect->SetScrollPosition(m_ScrollRect->PositionToCenter(*m_ProgressArrow, kArrowOffset));
}

Routine LiveOpsWinStreakController::CoSetupProgressingBar() {
  co_await NextFrame();
  // Read now; after a wait the record is asked again, as a screen never holds it across frames.
  const UserData& user = *User::data;
  const int shown = user.last_open_popup_win_streak_count;
  const int streak = user.win_streak;
  const int livesBefore = user.win_streak_last_lives;
  const int livesNow = user.win_streak_current_lives;
  // An unchanged streak counts as increased. Three lives before and three now then mean that
  // nothing was lost, while with a lower streak they mean that all three fell and came back.
  const bool increased = streak >= shown;

  m_LastTargetValue = 0;
  // CoDroneMoveUp lights only the floors above this one. With conditions 0, 1, 3 and 5 and an old
  // streak of 4 it is index 2.
  for (int i = 0; i < int(m_FloorList.size()) && m_FloorList[i]->ConditionValue() <= shown; ++i) m_LastTargetValue = i;
  PlaceMarkers(GetCurrentValueFillAmount(shown));
  // A climb starts with the current drones; otherwise the old ones are shown first, so that a fall
  // has something to fall from.
  m_DronzeObject->PlayAnimIdle(shown < streak ? livesNow : livesBefore);
  FollowArrow();
  m_ProgressArrowText->SetText(std::to_string(shown));
  // Exactly on a floor the arrow is hidden, as the floor shows the same number itself.
  m_ProgressArrow->SetActive(shown != m_FloorList[m_LastTargetValue]->ConditionValue());

  if (DroneController::checkHasFallingAnim(livesBefore, livesNow, increased)) co_await Seconds(kFallPause);
  const float fall = m_DronzeObject->PlayAnimFalling(livesBefore, livesNow, increased);
  const int steps = std::abs(streak - shown);
  // A drone lost without a change of streak ends here. The shield is not up yet, so nothing has to
  // take it down.
  if (steps == 0) co_return;
  ActiveBlockRaycastShield(true);
  co_await Seconds(fall + kAfterFall);

  m_ProgressArrow->SetActive(true);
  m_ProgressArrowText->node.SetActive(false);
  // One to three steps take a second each, and from four on half a second, up to 3 seconds in all:
  // three steps take 3 seconds, four take 2, and six or more take 3.
  const float time = std::min((steps < kQuickFrom ? kStepTime : kQuickStepTime) * float(steps), kMostClimbTime);
  // Marked before the climb is awaited, so the mark does not depend on the animation reaching its
  // end.
  MarkWinStreakClimbShown(streak);
  co_await Tweens()
      .Value(m_FilledProgress->Fill(), GetCurrentValueFillAmount(streak), time,
             [this](float fill) {
               PlaceMarkers(fill);
               FollowArrow();
             })
      .Eased(Ease::Linear);

  // Plays only after a dropped streak, and only once the bar has come down, so the drones return
  // at the new place.
  m_DronzeObject->PlayAnimReFillLives(livesBefore, livesNow, increased);
  MarkWinStreakLivesShown(livesNow);
  m_ProgressArrowText->SetText(std::to_string(streak));
  m_ProgressArrowText->node.SetActive(true);
  const bool onAFloor = User::data->win_streak_reached_milestones > 0 && streak == LastReachedFloorCondition();
  m_ProgressArrow->SetActive(streak != 0 && !onAFloor);
  co_await CoDroneMoveUp();
}

Routine LiveOpsWinStreakController::CoDroneMoveUp() {
  const int streak = User::data->win_streak;
  int i = 0;
  // Finds the highest floor that the streak has reached. With conditions 0, 1, 3 and 5, an old
  // streak of 1 and a new one of 5, floors 3 and 2 light up in turn. After a drop this floor is
  // not above m_LastTargetValue, so none lights, but the states are still refreshed and the shield
  // still comes down.
  for (int k = 1; k < int(m_FloorList.size()) && m_FloorList[k]->ConditionValue() <= streak; ++k) i = k;
  for (; i >= m_LastTargetValue + 1; --i) {
    co_await Seconds(kFloorInterval);
    m_FloorList[i]->ChangeToClaimState();
  }
  for (const auto& floor : m_FloorList) floor->UpdateStateUI();
  ActiveBlockRaycastShield(false);
}

void LiveOpsWinStreakController::SetupTimeRemain() {
  const UserData& user = *User::data;
  const DateTime end =
      std::min(kit::SecondsFromNow(user.win_streak_time_remain), user.last_win_streak_ended_event_time);
  const auto finish = [this] {
    m_DesciptionText->SetText(Localizes::GetString("MESSAGE_FINISHED_WIN_STREAK"));
    // OnKeyBack reads this flag to hide the bar at home and retire the event.
    m_IsFinish = true;
    m_TutorialButton->SetActive(false);
  };
  m_Countdown.Start(*this, end, *m_RemainTime,
                    {.finished = Localizes::Get(LocalizedKey::ENDED), .onEnd = Bind(finish)});
}

void LiveOpsWinStreakController::OnEnable() {
  MarkWinStreakIntroduced();
  // The shield starts down, even if a replay or a claim was cut off while it was up.
  ActiveBlockRaycastShield(false);
  for (const auto& floor : m_FloorList) floor->UpdateStateUI();
}

void LiveOpsWinStreakController::OnDisable() { MarkWinStreakShownOnScreen(); }

void LiveOpsWinStreakController::OnKeyBack() {
  MarkWinStreakShownAtHome();
  if (const auto button = HomeStreakButton()) {
    // Set up first and hidden afterwards, so that a finished event ends with the bar hidden.
    button->SetupPlayButtonProgressingBar();
    if (m_IsFinish) button->HidePanelStreak();
  }
  if (m_IsFinish) RetireEndedEvent(InGameEventType::WinStreak);
  ScreenManager::Close(*this);
}

void LiveOpsWinStreakController::TutorialButtonTap() {
  ScreenManager::HideTooltip();
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [](InformationController& popup) { popup.Init(InformationType::WinStreakTutorial, {.numOfItem = 3}); });
}

void LiveOpsWinStreakController::ActiveBlockRaycastShield(bool isActive) { m_BlockRaycastShield->SetActive(isActive); }

void LiveOpsWinStreakController::UpdateBackgroundPosition(float scrollPosition) {
  // At the top, position 1, the offset is 0, and at the bottom it is the background's full height;
  // 0.25 gives three quarters. The clamp keeps overscrolling from moving the tiles further.
  m_Background->SetTileOffset({0, m_Background->node.Size().y * (1 - std::clamp(scrollPosition, 0.f, 1.f))});
}

}  // namespace velmora
