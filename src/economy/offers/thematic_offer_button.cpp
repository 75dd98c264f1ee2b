#include "economy/offers/thematic_offer_button.h"

#include "config/const.h"
#include "core/user.h"
#include "economy/offers/offer_rules.h"
#include "economy/offers/thematic_offer_controller.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"

namespace velmora {

void ThematicOfferButton::OnHomeEntered() {
  const UserData& user = *User::data;
  const ThematicOfferData* theme = ThematicOfferData::Current();
  if (!theme || user.level_to_show < Const::LEVEL_UNLOCK_THEMATIC_OFFER) return;
  const EventData event = *EventManager::instance->GetCurrentEvent(InGameEventType::ThematicOffer);
  if (user.last_joined_thematic_endedtime != event.EndedTime()) RefreshThematicOffer(event);
  node.SetActive(true);
  if (MarkThematicOfferGreeted()) return;
  ThematicOfferController::Open(*theme, {.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
}

void ThematicOfferButton::OnEnable() {
  if (!Shows()) return;
  const DateTime end = kit::SecondsFromNow(User::data->thematic_remain_time);
  const auto show = [this, end](std::string text) {
    // The button does the counting: the store's banner and the offer read it.
    const int left = int((end - Clock::Now()).TotalSeconds());
    SetThematicSecondsLeft(left);
    if (left <= 0) return EndEvent();
    // All of it again: the offer may have been bought from a banner, or have ended while the game was away.
    if (Shows()) m_Button->SetText(std::move(text));
  };
  m_Countdown.Start(*this, end, Bind(show), {.goesOnAfterEnd = true});
}

bool ThematicOfferButton::Shows() {
  const ThematicOfferData* theme = ThematicOfferData::Current();
  if (!theme || User::data->thematic_completed) {
    node.SetActive(false);
    return false;
  }
  m_Button->Icon().SetPicture(theme->buttonImage);
  return true;
}

void ThematicOfferButton::EndEvent() {
  EndThematicOffer();
  node.SetActive(false);
}

// The theme of the offer that runs now: the calendar may have moved on since the button was shown.
void ThematicOfferButton::ThematicOfferButtonTap() {
  if (const ThematicOfferData* theme = ThematicOfferData::Current()) ThematicOfferController::Open(*theme);
}

}  // namespace velmora
