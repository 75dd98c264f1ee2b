#include "liveops/strawberry_juice/strawberry_juice_button.h"

#include "config/const.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/main_panel.h"
#include "home/static.h"
#include "liveops/claim.h"
#include "liveops/event_manager.h"
#include "liveops/strawberry_juice/strawberry_juice_controller.h"
#include "liveops/strawberry_juice/strawberry_juice_data.h"
#include "liveops/strawberry_juice/strawberry_juice_progress_bar.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"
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
bool IsEnded() { return Clock::Now() > User::data->last_joined_strawberry_juice_event_endedtime; }

}  // namespace

std::string StrawberryJuiceItemsText(int count) {
  const StrawberryJuiceData& juice = Juice();
  const std::string color = Localizes::GetString(TextId("TEXT_COLOR_" + ToUpper(EnumName(juice.color))));
  const std::string kind = Localizes::GetString(TextId("TEXT_" + ToUpper(EnumName(juice.itemCollect)) + "S"));
  // Each language orders the count, the colour and the kind its own way.
  return Localizes::Get("STRAWBERRY_JUICE_ITEMS", count, color, kind);
}

std::string StrawberryJuiceIntroText() {
  const StrawberryJuiceData& juice = Juice();
  const int next = User::data->current_strawberry_juice_milestone + 1;
  if (next >= juice.MilestoneCount()) return "";
  return StrawberryJuiceItemsText(juice.Condition(next));
}

void StrawberryJuiceButton::RefreshEvent() { Advance(*this, kJuice, Const::LEVEL_UNLOCK_STRAWBERRY_JUICE); }

EventLifeCycle::RunFields StrawberryJuiceButton::Fields() const {
  UserData& user = *User::data;
  return {user.last_joined_strawberry_juice_event_endedtime, user.strawberry_juice_first_appear,
          user.in_strawberry_juice_time};
}

// A window that ended while the player was away is reported too, before the flag that the report needs is cleared.
void StrawberryJuiceButton::ReportFinish() {
  if (EventManager::instance->GetRemainTime(kJuice) <= 0 || EventManager::instance->GetPreEvent(kJuice)) {
    PushStrawberryJuiceAnalyticFinished(false);
  }
}

void StrawberryJuiceButton::JoinRun(const EventData&) { RefreshDataStrawberryJuice(); }

void StrawberryJuiceButton::ReportStart() {
  VL_Analytics::LiveOpsStart(User::data->strawberry_juice_id, Const::STRAWBERRY_JUICE_NAME, Juice().MilestoneCount(),
                             EnumName(Juice().itemCollect));
}

void StrawberryJuiceButton::OnEnable() {
  m_TimeRemain = EventManager::instance->GetRemainTime(kJuice);
  const auto show = [this](std::string text) {
    m_TimeRemain = m_Countdown.Seconds();
    if (IsEnded()) return SetupFinishedState();
    m_Button->SetText(std::move(text));
  };
  m_Countdown.Start(*this, kit::SecondsFromNow(m_TimeRemain), Bind(show), {.goesOnAfterEnd = true});
  Init();
}

void StrawberryJuiceButton::OnDisable() {
  // A gain cut short has been paid already.
  m_IsDoneAnim = true;
}

void StrawberryJuiceButton::Init() {
  const StrawberryJuiceData& juice = Juice();
  const UserData& user = *User::data;
  const int milestone = user.current_strawberry_juice_milestone;
  m_ItemTocollect = {};
  m_CurrentMilestone = milestone;
  m_NumOfItemCollectedThisTime = m_NumOfItemUsed = m_MilestoneToIncrease = 0;
  m_ProgressBar->node.SetActive(!IsEnded());
  if (milestone + 1 >= juice.MilestoneCount() || IsEnded()) return m_ProgressBar->SetupFinishedState();
  m_ProgressBar->SetupProgressBar(juice);
  const int shown = user.precollect_strawberry_juice_collected_item;
  const int current = user.current_strawberry_juice_collected_item;
  if (shown >= current) return;
  m_IsDoneAnim = false;
  m_NumOfItemCollectedThisTime = current - shown;
  int left = current;
  for (int i = milestone + 1; i < juice.MilestoneCount() && left >= juice.Condition(i); ++i) {
    m_NumOfItemUsed += juice.Condition(i);
    ++m_MilestoneToIncrease;
    m_ItemTocollect.AddItem(juice.sbjItemList[i].InGameItemListFillterPackCard());
    left -= juice.Condition(i);
  }
}

void StrawberryJuiceButton::GainProgressAnim() {
  const StrawberryJuiceData& juice = Juice();
  UserData& user = *User::data;
  const int milestone = user.current_strawberry_juice_milestone;
  // Nothing to pay still lets the home screen go on.
  if (user.precollect_strawberry_juice_collected_item >= user.current_strawberry_juice_collected_item ||
      milestone + 1 >= juice.MilestoneCount() || IsEnded()) {
    m_IsDoneAnim = true;
    return;
  }
  const int fromCount = user.precollect_strawberry_juice_collected_item;
  const int newMilestone = milestone + m_MilestoneToIncrease;
  const int left = user.current_strawberry_juice_collected_item - m_NumOfItemUsed;
  const LiveOpsReward paid = m_ItemTocollect;
  ClaimReward(
      [left, newMilestone] {
        UserData& record = *User::data;
        record.current_strawberry_juice_collected_item = record.precollect_strawberry_juice_collected_item = left;
        record.current_strawberry_juice_milestone = newMilestone;
      },
      paid, Const::STRAWBERRY_JUICE_NAME,
      [milestone, newMilestone, count = juice.MilestoneCount()] {
        for (int i = milestone + 1; i <= newMilestone; ++i) {
          PushStrawberryJuiceMilestoneAnalytic(i);
          PushStrawberryJuiceMilestoneClaimedAnalytic(i);
        }
        if (newMilestone + 1 >= count) PushStrawberryJuiceAnalyticFinished(true);
      });
  // What was collected flies in from the middle of the screen, and the bar plays once it lands.
  m_IsGainStarted = false;
  Node& flying = ScreenManager::Top().Child("JuiceCounter").Sized(kCounterSize);
  const kit::Box counter = kit::Box(flying).Stretched().Row(kCounterSize.y, 4);
  counter.Icon(juice.itemConditionSprite, kCounterSize.y);
  counter.Label(kit::Plain(fmt::format("x{}", m_NumOfItemCollectedThisTime)), kit::Outlined(40));
  RewardManagerV2::instance->ClaimCustomItem(
      flying, m_Button->Icon().node, Vec3(kCounterStartScale), kOne,
      {.onComplete = Bind([this, milestone, newMilestone, fromCount, left, paid] {
         m_IsGainStarted = true;
         StartRoutine(CoGain(milestone, newMilestone, fromCount, left, paid));
       }),
       .onKill = Bind([this] {
         if (!m_IsGainStarted) m_IsDoneAnim = true;
       })});
}

Routine StrawberryJuiceButton::CoGain(int fromMilestone, int toMilestone, int fromCount, int toCount,
                                      LiveOpsReward paid) {
  const StrawberryJuiceData& juice = Juice();
  kit::MeterBar& meter = m_ProgressBar->Meter();
  int start = fromCount;
  for (int i = fromMilestone + 1; i <= toMilestone; ++i) {
    const int need = juice.Condition(i);
    Tweens().Fill(meter, 1, kLapTime);
    co_await Tweens().Count(start, need, kLapTime,
                            [&meter, need](int value) { meter.Caption().SetText(fmt::format("{}/{}", value, need)); });
    AudioManager::PlaySfx("Ding");
    kit::Burst(*m_ClaimItemParticle);
    co_await Seconds(kPunchTime);
    m_ProgressBar->SetupCurrentRewardItem(i + 1 < juice.MilestoneCount() ? &juice.sbjItemList[i + 1] : nullptr);
    meter.SetFill(0);
    start = 0;
  }
  if (toMilestone + 1 < juice.MilestoneCount()) {
    const int need = juice.Condition(toMilestone + 1);
    Tweens().Fill(meter, float(toCount) / float(need), kLapTime);
    co_await Tweens().Count(start, toCount, kLapTime,
                            [&meter, need](int value) { meter.Caption().SetText(fmt::format("{}/{}", value, need)); });
  } else {
    m_ProgressBar->SetupFinishedState();
  }
  if (!paid.inGameItemList.empty()) {
    RewardManagerV2::instance->ClaimMultiReward(
        paid, {.useAnim = true, .sourceTitle = Localizes::GetString("STRAWBERRY_JUICE_TITLE")});
  }
  m_IsDoneAnim = true;
}

void StrawberryJuiceButton::SetupFinishedState() {
  m_Button->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  m_ProgressBar->SetupCurrentRewardItem(nullptr);
  // The tag says it; a full bar saying it again would only crowd the disc.
  m_ProgressBar->node.SetActive(false);
}

void StrawberryJuiceButton::OnStrawberryJuiceFirstAppear() {
  if (!Scenes::Find<MainPanel>(Inactive::Include)) return;
  User::data->strawberry_juice_intro_first_appear = true;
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
