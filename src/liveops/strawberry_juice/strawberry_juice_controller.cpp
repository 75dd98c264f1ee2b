/*
 * Shows the juice's milestones as a path, with the bar and the time left, and builds the
 * introduction that the tutorial and the home button share. Init fills the path from the event's
 * table and scrolls to the next milestone once the layout has given it a length. The countdown
 * drives the timer text and, after the window's end, swaps the path for the ended note. That state
 * is remembered in m_IsFinish, which makes the back key retire the event.
 */
#include "liveops/strawberry_juice/strawberry_juice_controller.h"

#include "core/localizes.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "home/static.h"
#include "liveops/strawberry_juice/strawberry_juice_item.h"
#include "liveops/strawberry_juice/strawberry_juice_progress_bar.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_intro_controller.h"

namespace velmora {
namespace {

constexpr auto kJuice = InGameEventType::StrawberryJuice;
constexpr float kTutorialFontSize = 27;
constexpr int kLayoutFrames = 3;

}  // namespace

void StrawberryJuiceController::Open() {
  ScreenManager::Add<StrawberryJuiceController>({.destroyTopScreen = true}, [](StrawberryJuiceController& screen) {
    screen.Init(StrawberryJuiceEventData::Get().sbjData);
  });
}

void StrawberryJuiceController::Init(const StrawberryJuiceData& data) {
  // The screen keeps its own copy, so the count used for scrolling still matches the rows built
  // here if the table is replaced while it is open.
  m_StrawberryJuiceData = data;
  const int count = data.MilestoneCount();
  // The last milestone stands at the top of the path.
  for (int i = count - 1; i >= 0; --i) {
    auto& item = kit::Box(*m_ContentTransform)
                     .Named(fmt::format("Milestone {}", i + 1))
                     .Child("Milestone", {kit::kContentWidth, StrawberryJuiceItem::kHeight})
                     .Build<StrawberryJuiceItem>();
    item.Init(data.sbjItemList[i], count);
    m_ItemList.push_back(item);
  }
  m_StrawberryJuiceProgressBar->SetupProgressBar(data);
  StartRoutine(CoScrollToMilestone(User::data->current_strawberry_juice_milestone));
  // The countdown is started with showsAtOnce off, so the first time text, or the finished state,
  // is put up here.
  OnASecondPassedOnForeground();
}

// The wait is limited to three frames because a path that fits its view never gets a range to
// scroll.
Routine StrawberryJuiceController::CoScrollToMilestone(int index) {
  // The path has its length only once it has been laid out.
  for (int frame = 0; frame < kLayoutFrames && m_Scroll->Range() <= 0; ++frame) co_await EndOfFrame();
  ScrollTocurrentItem(index);
}

void StrawberryJuiceController::ScrollTocurrentItem(int index) {
  const float range = m_Scroll->Range();
  // Nothing to scroll, and the division below would be by zero.
  if (range <= 0) return;
  const int count = m_StrawberryJuiceData.MilestoneCount();
  // Puts the next milestone at the top of the view. With 10 rows and milestone 3 paid, milestone 4
  // has five rows above it, and 10 - 3 - 2 gives 5. Position 1 is the top of the path; once all
  // are paid the offset is negative, and the clamp keeps the view there.
  const float offset = StrawberryJuiceItem::kHeight * float(count - index - 2);
  m_Scroll->SetScrollPosition(std::clamp(1 - offset / range, 0.f, 1.f));
}

void StrawberryJuiceController::OnEnable() {
  m_TimeRemain = EventManager::instance->GetRemainTime(kJuice);
  m_Countdown.Start(*this, kit::SecondsFromNow(m_TimeRemain),
                    Bind([this](std::string) { OnASecondPassedOnForeground(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
}

void StrawberryJuiceController::OnASecondPassedOnForeground() {
  m_TimeRemain = m_Countdown.Seconds();
  if (Clock::Now() > User::data->last_joined_strawberry_juice_event_endedtime) return SetupFinishedState();
  m_TimerText->SetText(kit::Countdown::Text(m_TimeRemain));
}

void StrawberryJuiceController::SetupFinishedState() {
  m_TimerText->SetText(Localizes::Get(LocalizedKey::FINISH_TEXT));
  m_IsFinish = true;
  m_TutorialButtonObject->SetActive(false);
  m_Scroll->node.SetActive(false);
  // The timer's tag says it once; the bar would say it again.
  m_StrawberryJuiceProgressBar->node.SetActive(false);
  m_EndedNote->SetActive(true);
}

void StrawberryJuiceController::OpenTutorial() {
  ScreenManager::Add<PopupIntroController>(
      {.hideTopScreen = false},
      [remain = m_TimeRemain, text = StrawberryJuiceIntroText()](PopupIntroController& popup) {
        popup.Init(IntroType::StrawberryJuice, remain,
                   {.onClick = [] { Static::GoToGame(); }, .contentArg = text, .customFontSize = kTutorialFontSize});
        DressStrawberryJuiceIntro(popup);
      });
}

void StrawberryJuiceController::OnClickPlayButton() { Static::GoToGame(); }

void StrawberryJuiceController::OnKeyBack() {
  // Only a screen that has shown the finished state retires the event; while the window is open
  // the back key just closes.
  if (m_IsFinish) RetireEndedEvent(kJuice);
  ScreenManager::Close(*this);
}

void DressStrawberryJuiceIntro(PopupIntroController& popup) {
  // An empty text means that no milestone is left to collect for.
  if (StrawberryJuiceIntroText().empty()) popup.SetCustomContentKey("STRAWBERRY_JUICE_CLAIMED_ALL_MESSAGE");
  const Handle<Node> stage = popup.node.FindDescendant("Stage");
  // A popup without a stage goes on without the bar.
  if (!stage) return;
  auto& bar =
      kit::Box(*stage).At(Anchor::Bottom, 0, 78).Child("JuiceBar", {440, 72}).Build<StrawberryJuiceProgressBar>();
  bar.SetupProgressBar(StrawberryJuiceEventData::Get().sbjData);
}

}  // namespace velmora
