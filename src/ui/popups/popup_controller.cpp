/*
 * Message popups that remember which button was tapped and act on it only when they are disabled.
 * A tap stores the answer and closes the screen, and OnDisable then runs the matching callback.
 * Init goes down the class chain, each level setting its own widgets before it hands the data to
 * its base, which keeps it.
 */
#include "ui/popups/popup_controller.h"

#include "core/haptic_manager.h"
#include "core/localizes.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void BasePopupController::OkButtonTap() {
  // Stored before Close, since OnDisable reads it.
  m_OkTapped = Answer::Ok;
  ScreenManager::Close();
}

void BasePopupController::CancelButtonTap() {
  m_OkTapped = Answer::Cancel;
  ScreenManager::Close();
}

void BasePopupController::OnEnable() { HapticManager::Vibrate(); }

void BasePopupController::OnDisable() {
  // Closing in another way leaves the answer at None, so neither callback runs.
  if (m_OkTapped == Answer::Ok && m_BasePopupData.onOk) m_BasePopupData.onOk();
  if (m_OkTapped == Answer::Cancel && m_BasePopupData.onCancel) m_BasePopupData.onCancel();
}

void MessagePopupController::Init(PopupData data) {
  m_Title->SetText(data.title);
  m_TitlePlate->SetActive(!data.title.empty());
  m_Message->SetText(data.message);
  // Last, because the move empties the strings that the labels were set from.
  BasePopupController::Init(std::move(data));
}

void PopupController::Open(PopupData data) {
  ScreenManager::Add<PopupController>({}, [data = std::move(data)](PopupController& popup) { popup.Init(data); });
}

void PopupController::Open(const TextId& title, const TextId& message, Callback onOk) {
  Open({.title = Localizes::Get(title), .message = Localizes::Get(message), .onOk = std::move(onOk)});
}

void PopupController::Init(PopupData data) {
  // Either the single OK button shows or the Yes and No pair, never both.
  const bool asks = data.type == PopupType::YES_NO;
  m_OkButton->SetActive(!asks);
  m_YesButton->SetActive(asks);
  m_NoButton->SetActive(asks);
  MessagePopupController::Init(std::move(data));
}

}  // namespace velmora
