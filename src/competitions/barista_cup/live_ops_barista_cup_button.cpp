/*
 * Drives the cup's button at home from the first intro to the finished cup. `RefreshEvent` hands
 * the button to the shared life cycle, whose hooks, overridden here, show, hide, reset or finish
 * it. The joined flag in the user's data decides between intro and board, and `m_RemainTime`
 * between a running and a finished cup. Taps and automatic openings both end in `QueueIntro` or
 * `OpenCup`.
 */
#include "competitions/barista_cup/live_ops_barista_cup_button.h"

#include "competitions/barista_cup/barista_cup_data.h"
#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/barista_cup/live_ops_barista_cup_controller.h"
#include "competitions/barista_cup/reward_bonus_panel.h"
#include "config/const.h"
#include "core/localizes.h"
#include "core/sqlite_service.h"
#include "core/user.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using enum InGameEventType;

// Read afresh on each call, so code after `JoinBaristaCup` sees the current flag.
bool IsJoined() { return User::data->in_barista_cup; }

}  // namespace

void LiveOpsBaristaCupButton::Build(Node& root) {
  BuildProgressButton(root, "icons/trophy", "icons/cup", &LiveOpsBaristaCupButton::OnClickButton);
  m_RankText =
      kit::Box(m_Button->Face()).Named("Rank").Hidden().At(Anchor::TopLeft, 18, -16).Badge({}, kit::Tone::Video);
  // Behind the button, which it slides out from.
  Node& panel = root.Child("RewardBonus");
  panel.MoveToFirst();
  m_RewardPanel = panel.Build<RewardBonusPanel>();
}

void LiveOpsBaristaCupButton::OnStart() {
  if (User::data->level_to_show < LEVEL_UNLOCK_BARISTA_CUP) return node.SetActive(false);
  // Passes on the cups won since home last showed them: a score of 12 with 9 last shown gives 3.
  Setup(0, 0, 0, User::data->barista_score - User::data->barista_lastscoreInHome);
}

void LiveOpsBaristaCupButton::OnEnable() {
  CountDown();
  // `m_IsReady` is set by the first `ShowRun`, so an enable before that only starts the countdown.
  if (m_IsReady) Refresh();
}

void LiveOpsBaristaCupButton::OnDisable() { ProgressHomeButton::OnDisable(); }

void LiveOpsBaristaCupButton::CountDown() {
  m_Countdown.Start(*this, kit::SecondsFromNow(m_RemainTime), Bind([this](std::string) { OnTick(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
}

void LiveOpsBaristaCupButton::SetRankText(int rank) {
  // Kept even when the badge is hidden, because `InBaristaCup` later decides from it whether to
  // show the badge again.
  m_Rank = rank;
  m_RankText->node.SetActive(rank > 0);
  if (rank > 0) m_RankText->SetText(std::to_string(rank));
}

// The place goes with the joined panel: hidden outside the cup, and shown again, when there is one, in it.
void LiveOpsBaristaCupButton::InBaristaCup(bool inEvent, bool isNotify) {
  m_Button->SetText(kit::Countdown::Text(m_RemainTime));
  // The dot needs all three: asked for, outside the cup, and not yet hidden by the user's data. A
  // call with `inEvent` true therefore clears it.
  SetNotify(isNotify && !inEvent && !User::data->baristaCup_hideNotify);
  m_RankText->node.SetActive(inEvent && m_Rank > 0);
}

void LiveOpsBaristaCupButton::RefreshEvent() { Advance(*this, BaristaCup, LEVEL_UNLOCK_BARISTA_CUP); }

void LiveOpsBaristaCupButton::Close(HomeButton&) {
  node.SetActive(false);
  ResetBaristaCup();
}

EventLifeCycle::RunFields LiveOpsBaristaCupButton::Fields() const {
  return {&UserData::baristaCup_ended_event_time, &UserData::baristaCup_first_show};
}

void LiveOpsBaristaCupButton::ShowPlace() { SetRankText(IsJoined() ? GetBaristaRank() : 0); }

void LiveOpsBaristaCupButton::SetupFinishedState() {
  ShowPlace();
  SetFinishState();
  ClearBaristaGreeting();
  // With no time left `OnTick` returns early, so a later tick does not enter the finish state
  // again.
  m_RemainTime = 0;
}

void LiveOpsBaristaCupButton::WithoutRun(HomeButton&) {
  // The place is read before the reset, from the cup as it still stands.
  ShowPlace();
  ResetBaristaCup();
  node.SetActive(false);
}

void LiveOpsBaristaCupButton::HoldBack(HomeButton&) {
  ShowPlace();
  node.SetActive(false);
}

void LiveOpsBaristaCupButton::ShowRun(HomeButton&, const EventData&) {
  const EventManager& events = *EventManager::instance;
  ShowPlace();
  m_IsReady = true;
  // Must come before `CountDown`, which works out its end from this value, and before
  // `InBaristaCup`, which prints it.
  m_RemainTime = events.GetRemainTime(BaristaCup);
  CountDown();
  // The look of a cup not yet joined comes first. For a player in place 7 this hides the badge,
  // and the joined call below shows it again.
  InBaristaCup(false, true);
  if (m_RemainTime <= 0) {
    SetFinishState();
    return;
  }
  if (IsJoined()) InBaristaCup(true, false);
  Greet(*this);
}

void LiveOpsBaristaCupButton::Introduce() {
  SetBaristaNotifyHidden(true);
  SetNotify(false);
  QueueIntro(true);
}

void LiveOpsBaristaCupButton::SetFinishState() {
  SetBaristaNotifyHidden(false);
  // This call writes the countdown and clears the dot, so the dot and the finish text have to be
  // set after it.
  InBaristaCup(true, false);
  SetNotify(true);
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  OpenCup(true);
}

void LiveOpsBaristaCupButton::OnTick() {
  if (!IsJoined() || m_RemainTime <= 0) return;
  // Stores the new time and tests it at once: the tick that goes from 1 to 0 finishes the cup, and
  // the next one stops at the check above.
  if ((m_RemainTime = m_Countdown.Seconds()) <= 0) return SetFinishState();
  InBaristaCup(true, false);
}

void LiveOpsBaristaCupButton::OnClickButton() {
  SetNotify(false);
  if (IsJoined()) return OpenCup(false);
  SetBaristaNotifyHidden(true);
  QueueIntro(false);
}

// An automatic intro waits for the home panel's gate and for other screens to go, and has no quit
// button; one opened by a tap does neither and can be quit. The popup gets a handle to itself, so
// that its play button closes that very intro.
void LiveOpsBaristaCupButton::QueueIntro(bool isAutomatic) {
  ScreenOptions options;
  if (isAutomatic) {
    options.addCondition = MainPanel::Gate();
    options.waitUntilNoScreen = true;
  }
  const int remain = m_RemainTime;
  ScreenManager::Add<PopupIntroController>(
      options, Bind([this, remain, isAutomatic](PopupIntroController& intro) {
        intro.Init(IntroType::BaristaCup, remain,
                   {.onClick = Bind([this, self = Handle<Component>(intro)] { OnClickPlayButton(self); }),
                    .hideQuitButton = isAutomatic});
      }));
}

// Static, so that the claim's callback can open the board without holding on to the button.
void LiveOpsBaristaCupButton::OpenCup(bool onTheGate) {
  // One board at a time.
  if (Scenes::Find<LiveOpsBaristaCupController>()) return;
  ScreenOptions options;
  if (onTheGate) {
    options.addCondition = MainPanel::Gate();
    options.waitUntilNoScreen = true;
  }
  ScreenManager::Add<LiveOpsBaristaCupController>(options);
}

void LiveOpsBaristaCupButton::OnClickPlayButton(const Handle<Component>& intro) {
  // The automatic intro has no other way out: it goes whatever else opened over it, also when its second tap, or a
  // second intro, finds the cup already joined.
  if (intro) ScreenManager::Close(*intro);
  // Returning here keeps a second tap from joining again and claiming the lives twice.
  if (IsJoined()) return OpenCup(false);
  const std::optional<InGameItemData> lives = JoinBaristaCup();
  InBaristaCup(true, false);
  // Without lives to give, the board opens now; otherwise it waits until the claim is complete.
  if (!lives) return OpenCup(false);
  RewardManagerV2::instance->ClaimMultiReward(*lives, {.onClaimComplete = [] { OpenCup(false); },
                                                       .useAnim = true,
                                                       .sourceTitle = Localizes::Get(LocalizedKey::BARISTA_CUP_START)});
}

bool LiveOpsBaristaCupButton::CheckIfRunProgress() const {
  // Strictly less: 9 shown of 12 runs the progress, 12 of 12 does not.
  return IsJoined() && User::data->barista_lastscoreInHome < User::data->barista_score;
}

void LiveOpsBaristaCupButton::GainProgress() {
  ProgressHomeButton::GainProgress();
  // Marked only after the base class has run its part of the gain.
  MarkBaristaProgressShown();
}

}  // namespace velmora
