#include "economy/offers/thematic_offer_button.h"

#include "core/time_manager.h"
#include "core/time_utils.h"
#include "core/user.h"
#include "economy/offers/thematic_offer_controller.h"

namespace velmora {

void ThematicOfferButton::OnEnable() {
  TimeManager::onASecondPassedOnForeground.Add(this, &ThematicOfferButton::OnASecondPassedOnForeground);
  Init();
}

void ThematicOfferButton::OnDisable() { TimeManager::onASecondPassedOnForeground.Remove(this); }

void ThematicOfferButton::Init() {
  m_ThematicOfferData = ThematicOfferData::Current();
  if (!m_ThematicOfferData || User::data->thematic_completed) return node.SetActive(false);
  m_Button->Icon().SetPicture(m_ThematicOfferData->buttonImage);
  m_Button->SetText(TimeUtils::FormatTime(User::data->thematic_remain_time));
}

void ThematicOfferButton::OnASecondPassedOnForeground() {
  UserData& user = *User::data;
  // It may have been bought from the store's banner.
  if (--user.thematic_remain_time <= 0 || user.thematic_completed) return EndEvent();
  m_Button->SetText(TimeUtils::FormatTime(user.thematic_remain_time));
}

void ThematicOfferButton::EndEvent() {
  User::data->thematic_completed = true;
  node.SetActive(false);
}

void ThematicOfferButton::ThematicOfferButtonTap() { ThematicOfferController::Open(*m_ThematicOfferData); }

}  // namespace velmora
