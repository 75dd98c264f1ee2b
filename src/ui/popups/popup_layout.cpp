/*
 * Lays out the plain message popup with its OK, No and Yes buttons in one row, and keeps handles
 * through which the title, message and buttons can be set later.
 */
#include "ui/kit/kit.h"
#include "ui/popups/popup_controller.h"

namespace velmora {

void PopupController::Build(Node& root) {
  auto popup = kit::Popup(root, {});
  m_TitlePlate = popup.ribbon->node;
  m_Title = popup.ribbon->Caption();

  popup.Well(250).Hero("icons/cup", 190);
  m_Message = popup.Label({});

  auto buttons = popup.Row(124);
  // OK and Yes share one handler.
  m_OkButton = buttons.MainButton(LocalizedKey::OK, &PopupController::OkButtonTap).node;
  m_NoButton = buttons.Sized(260).MainButton("BUTTON_NO", &PopupController::CancelButtonTap, kit::Tone::Alert).node;
  m_YesButton = buttons.Sized(260).MainButton("BUTTON_YES", &PopupController::OkButtonTap).node;
}

}  // namespace velmora
