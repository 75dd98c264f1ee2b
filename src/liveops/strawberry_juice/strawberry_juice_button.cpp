/*
 * Runs the strawberry juice on the home screen, from its countdown to the payment and replay of
 * what was collected. Init lowers m_IsDoneAnim when a gain is waiting, and the home screen then
 * holds until GainProgressAnim and CoGain raise it again. Payment comes before the animation, so a
 * replay that is cut short costs the player nothing. Anything that ends the replay early must
 * therefore raise the flag too, or the home screen would go on waiting. The texts built here also
 * serve the juice's own screen and its introduction.
 */
#include "liveops/strawberry_juice/strawberry_juice_button.h"

#include "config/const.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/main_panel.h"
#include "home/static.h"
#include "liveops/strawberry_juice/strawberry_juice_controller.h"
#include "liveops/strawberry_juice/strawberry_juice_data.h"
#include "liveops/strawberry_juice/strawberry_juice_progress_bar.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"
#include "ui/kit/milestone_track.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr auto kJuice = InGameEventType::StrawberryJuice;
constexpr float kLapTime = 0.5f;
constexpr float kPunchTime = 0.25f;
constexpr float kIntroFontSize = 29;
constexpr Vec2 kCounterSize{150, 64};
constexpr float kCounterStartScale = 2.5f;

const StrawberryJuiceData& Juice() { return StrawberryJuiceEventData::Get().sbjData; }
// The comparison is strict: with an end time of 1000 the window is still open at 1000 and over at
// 1001.
bool IsEnded() { return Clock::Now() > User::data->last_joined_strawberry_juice_event_endedtime; }

}  // namespace

std::string StrawberryJuiceItemsText(int count) {
  const StrawberryJuiceData& juice = Juice();
  // The keys are built from the enum names: a colour named Red asks for TEXT_COLOR_RED, a kind
  // named Cup for TEXT_CUPS. A new enum value therefore needs its own text under such a key.
  const std::string color = Localizes::GetString(TextId("TEXT_COLOR_" + ToUpper(EnumName(juice.color))));
  const std::string kind = Localizes::GetString(TextId("TEXT_" + ToUpper(EnumName(juice.itemCollect)) + "S"));
  // Each language orders the count, the colour and the kind its own way.
  return Localizes::Get("STRAWBERRY_JUICE_ITEMS", count, color, kind);
}

std::string StrawberryJuiceIntroText() {
  const StrawberryJuiceData& juice = Juice();
  // The stored milestone is the last one paid, counted from 0. With 5 milestones, a stored 2 asks
  // for milestone 3, while a stored 4 gives 5, which is past the end, and so no text.
  const int next = User::data->current_strawberry_juice_milestone + 1;
  if (next >= juice.MilestoneCount()) return "";
  return StrawberryJuiceItemsText(juice.Condition(next));
}

void StrawberryJuiceButton::RefreshEvent() { Advance(*this, kJuice, LEVEL_UNLOCK_STRAWBERRY_JUICE); }

EventLifeCycle::RunFields StrawberryJuiceButton::Fields() const {
  return {&UserData::last_joined_strawberry_juice_event_endedtime, &UserData::strawberry_juice_first_appear,
          &UserData::in_strawberry_juice_time};
}

// A window that ended while the player was away is reported too, before the flag that the report needs is cleared.
void StrawberryJuiceButton::ReportFinish() {
  if (EventManager::instance->GetRemainTime(kJuice) <= 0 || EventManager::instance->GetPreEvent(kJuice)) {
    PushStrawberryJuiceAnalyticFinished(false);
  }
}

void StrawberryJuiceButton::JoinRun(const EventData&) { RefreshDataStrawberryJuice(); }

void StrawberryJuiceButton::ReportStart() {
  VL_Analytics::LiveOpsStart(User::data->strawberry_juice_id, STRAWBERRY_JUICE_NAME, Juice().MilestoneCount(),
                             EnumName(Juice().itemCollect));
}

void StrawberryJuiceButton::OnEnable() {
  m_TimeRemain = EventManager::instance->GetRemainTime(kJuice);
  const auto show = [this](std::string text) {
    m_TimeRemain = m_Countdown.Seconds();
    if (IsEnded()) return SetupFinishedState();
    m_Button->SetText(std::move(text));
  };
  // Ticks have to go on after zero because IsEnded is still false at the very second of the end; a
  // later tick is what switches the button to its finished state.
  m_Countdown.Start(*this, kit::SecondsFromNow(m_TimeRemain), Bind(show), {.goesOnAfterEnd = true});
  Init();
}

void StrawberryJuiceButton::OnDisable() {
  // A gain cut short has been paid already.
  m_Replay.Kill();
  // GainProgressAnim may have been waiting on the replay just killed, so the home screen is let go
  // here.
  m_IsDoneAnim = true;
}

void StrawberryJuiceButton::Init() {
  const StrawberryJuiceData& juice = Juice();
  m_ProgressBar->node.SetActive(!IsEnded());
  // Either all milestones are paid, as with a stored 4 out of 5, or the time is over. In the first
  // case the bar stays visible in its finished state; in the second the line above has hidden it.
  if (User::data->current_strawberry_juice_milestone + 1 >= juice.MilestoneCount() || IsEnded()) {
    return m_ProgressBar->SetupFinishedState();
  }
  m_ProgressBar->SetupProgressBar(juice);
  // Init only ever lowers the flag. Raising it is left to the gain's own path and to OnDisable.
  if (!StrawberryJuiceGainToShow().IsEmpty()) m_IsDoneAnim = false;
}

void StrawberryJuiceButton::GainProgressAnim() {
  const StrawberryJuiceGain gain = StrawberryJuiceGainToShow();
  // Nothing to pay still lets the home screen go on.
  if (gain.IsEmpty()) {
    m_IsDoneAnim = true;
    return;
  }
  // The gain was copied before this call, since the replay starts from the milestone and count
  // that held before the payment.
  ClaimStrawberryJuiceGain(gain);
  // What was collected flies in from the middle of the screen, and the bar plays once it lands.
  const StrawberryJuiceData& juice = Juice();
  m_IsGainStarted = false;
  Node& flying = ScreenManager::Top().Child("JuiceCounter").Sized(kCounterSize);
  const kit::Box counter = kit::Box(flying).Stretched().Row(kCounterSize.y, 4);
  counter.Icon(juice.itemConditionSprite, kCounterSize.y);
  counter.Label(kit::Plain(fmt::format("x{}", gain.collected)), kit::Outlined(40));
  // The flight ends in one of two ways. If it lands, CoGain takes over and raises the flag when it
  // is through; if it is killed first, onKill raises it. m_IsGainStarted tells them apart, so a
  // kill after the landing does not end the wait too soon.
  RewardManagerV2::instance->ClaimCustomItem(flying, m_Button->Icon().node, Vec3(kCounterStartScale), kOne,
                                             {.onComplete = Bind([this, gain] {
                                                m_IsGainStarted = true;
                                                StartRoutine(CoGain(gain));
                                              }),
                                              .onKill = Bind([this] {
                                                if (!m_IsGainStarted) m_IsDoneAnim = true;
                                              })});
}

Routine StrawberryJuiceButton::CoGain(StrawberryJuiceGain gain) {
  // What the replay needs of the table, taken before it waits: a refresh may replace the table meanwhile.
  const kit::MilestoneTrack track = Juice().Track();
  // Milestone and count become one position on the whole track. If the track puts milestone 0 at
  // 10, a count of 4 after it starts the replay at 14, and 8 newly collected items end it at 22.
  const int start = Juice().OnTrack(gain.fromMilestone, gain.fromCount);
  const int end = Juice().OnTrack(gain.fromMilestone, gain.fromCount + gain.collected);
  const Handle<kit::MeterBar> meter(m_ProgressBar->Meter());
  const kit::MilestoneTrack::Replay replay{
      .lapTime = kLapTime,
      .restTime = kLapTime,
      .fill = [this, meter](float, float to, float time) { return Tweens().Fill(meter, to, time); },
      .caption = [meter](int value, int need) { meter->Caption().SetText(fmt::format("{}/{}", value, need)); },
      .atMilestone =
          [this, meter](Sequence sequence, const kit::MilestoneTrack::Lap& lap) {
            const int next = lap.index + 1;
            return sequence
                .Call([this] {
                  AudioManager::PlaySfx("Ding");
                  kit::Burst(*m_ClaimItemParticle);
                })
                .Interval(kPunchTime)
                .Call([this, meter, next] {
                  // The table is read again at this moment, not captured, because a pointer into a
                  // list that a refresh has replaced would dangle. After the last milestone there
                  // is no next reward, hence the null.
                  const StrawberryJuiceData& juice = Juice();
                  m_ProgressBar->SetupCurrentRewardItem(next < juice.MilestoneCount() ? &juice.sbjItemList[next]
                                                                                      : nullptr);
                  // The fill runs from wherever the bar stands, as its starting value goes unused,
                  // so each new lap needs the bar emptied first.
                  meter->SetFill(0);
                });
          }};
  // Kept in a member so that OnDisable can kill it while this routine waits.
  m_Replay = kit::MilestoneTrack::Play(Tweens(), track.Laps(start, end), replay);
  co_await m_Replay;
  if (track.At(end).isPastEnd) m_ProgressBar->SetupFinishedState();
  // A gain that completed no milestone carries no items, and the reward show is skipped for it.
  if (!gain.paid.inGameItemList.empty()) {
    RewardManagerV2::instance->ClaimMultiReward(
        gain.paid, {.useAnim = true, .sourceTitle = Localizes::GetString("STRAWBERRY_JUICE_TITLE")});
  }
  // Raised last, so the home screen stays back through the laps and the finished state.
  m_IsDoneAnim = true;
}

// The countdown calls this again on each tick after the end, so every step here has to bear
// repeating.
void StrawberryJuiceButton::SetupFinishedState() {
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  m_ProgressBar->SetupCurrentRewardItem(nullptr);
  // The tag says it; a full bar saying it again would only crowd the disc.
  m_ProgressBar->node.SetActive(false);
}

void StrawberryJuiceButton::OnStrawberryJuiceFirstAppear() {
  // Without a main panel nothing is marked, which leaves the introduction to a later call.
  if (!Scenes::Find<MainPanel>(Inactive::Include)) return;
  MarkStrawberryJuiceIntroduced();
  // The time and the text are taken now, while the popup may wait for other screens to close; it
  // shows them as they were when it was queued.
  const int remain = m_TimeRemain;
  ScreenManager::Add<PopupIntroController>(
      {.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true, .hideTopScreen = false},
      [remain, text = StrawberryJuiceIntroText()](PopupIntroController& popup) {
        popup.Init(IntroType::StrawberryJuice, remain,
                   {.onClick = [] { Static::GoToGame(); }, .contentArg = text, .customFontSize = kIntroFontSize});
        DressStrawberryJuiceIntro(popup);
      });
}

void StrawberryJuiceButton::OnButtonTap() {
  StrawberryJuiceController::Open();
  SetNotify(false);
}

}  // namespace velmora
