/*
 * Runs the popup that introduces a timed event, in one of two modes: the event is on and a timer
 * runs beside the start button, or the next round is awaited and the button itself shows the time.
 * Init copies the table entry, dresses the layout, attaches the opener's callbacks and starts the
 * countdown. From then on each tick updates m_RemainTime and calls Refresh, which at zero closes
 * the waiting popup or switches the other to its finished state.
 */
#include "ui/popups/popup_intro_controller.h"

#include "config/registry/live_events.h"
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "engine/base/enum_names.h"
#include "services/analytics/vl_analytics.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void PopupIntroController::Init(IntroType introType, int remainTime, IntroOptions options) {
  VL_Analytics::NexaPopUp(fmt::format("{}_PopupIntro", EnumName(introType)), "Home", ActionType::requiredClick, "");
  const IntroData* entry = SOManager::instance->m_PopupIntroData->GetIntroData(introType);
  if (!entry) {
    Log::Error("no intro for event type {}", int(introType));
    return ScreenManager::Close(*this);
  }
  // Copied, because SetFinishState needs its texts and picture long after Init.
  m_PopupData = *entry;
  m_HideQuitButton = options.hideQuitButton;
  m_WaitingNextEvent = options.waitingNextEvent;
  Dress();
  // The event's own part, which its templates file registered.
  if (const LiveEvent* event = LiveEvents::Find(introType); event && event->introContent) event->introContent(*m_Stage);
  m_CloseButton->SetActive(!m_HideQuitButton);
  m_Timer->node.SetActive(!m_WaitingNextEvent);
  // While waiting, this label is replaced by the time in the Refresh at the end of Init.
  m_StartButton->SetAvailable(!m_WaitingNextEvent).SetText(Localizes::ToCapitals(Localizes::Get(entry->buttonKey)));
  const std::string& content = m_WaitingNextEvent ? entry->waitingContentKey : entry->contentKey;
  // A count wins over contentArg when both are given.
  if (options.contentCount) {
    m_ContentText->SetText(Localizes::Get(content, *options.contentCount));
  } else {
    SetCustomContentKey(content, options.contentArg);
  }
  m_ContentText->SetFontSize(options.customFontSize);
  if (options.onClick) m_OnClickPlay.Add(this, std::move(options.onClick));
  // Attached before the closing Refresh: with no time left, that already raises the finish event.
  if (options.onFinish) m_OnFinishEvent.Add(this, std::move(options.onFinish));
  m_RemainTime = remainTime;
  m_Countdown.Start(*this, kit::SecondsFromNow(remainTime), Bind([this](std::string) { OnTick(); }),
                    {.showsAtOnce = false});
  // The countdown is told not to show at once, so this draws the first time.
  Refresh();
}

void PopupIntroController::SetCustomContentKey(const TextId& key, const std::string& arg) {
  m_ContentText->SetText(Localizes::Get(key, arg));
}

void PopupIntroController::SetCustomButtonKey(const TextId& key, const std::string& arg) {
  m_StartButton->SetText(Localizes::Get(key, arg));
}

void PopupIntroController::OnKeyBack() {
  // Follows the close button: where that is hidden, the back key does nothing, even after the end.
  if (!m_HideQuitButton) ScreenManager::Close();
}

void PopupIntroController::OnTick() {
  // Once the time is up, another tick would run the finish callbacks again.
  if (m_RemainTime <= 0) return;
  m_RemainTime = m_Countdown.Seconds();
  Refresh();
}

void PopupIntroController::OnClickButton() {
  // The same button is the Close button after the end, and the opener's callback no longer runs.
  if (m_IsFinished) return ScreenManager::Close();
  m_OnClickPlay();
}

void PopupIntroController::Refresh() {
  // In the form of the home buttons that open it: "1d23h".
  const std::string time = kit::Countdown::Text(m_RemainTime);
  if (m_WaitingNextEvent) {
    m_StartButton->SetText(time);
    if (m_RemainTime <= 0) ScreenManager::Close(*this);
  } else {
    m_Timer->SetText(time);
    // Comes after the time is written, so that "ended" replaces it.
    if (m_RemainTime <= 0) SetFinishState();
  }
}

void PopupIntroController::SetFinishState() {
  m_IsFinished = true;
  // The callbacks run before the texts are set, so a content or button text that one of them sets
  // is overwritten below.
  m_OnFinishEvent();
  m_ContentText->SetText(Localizes::Get(m_PopupData.finishContentKey));
  m_Timer->SetText(Localizes::Get(LocalizedKey::ENDED));
  m_StartButton->SetText(Localizes::ToCapitals(Localizes::Get(LocalizedKey::BUTTON_CLOSE)));
  if (!m_PopupData.finishedPicture.empty()) m_Content->SetPicture(m_PopupData.finishedPicture);
}

}  // namespace velmora
