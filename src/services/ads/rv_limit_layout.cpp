/*
 * Lays out the popup in which the countdown runs.
 */
#include "services/ads/rv_limit_controller.h"
#include "ui/kit/kit.h"

namespace velmora {

void RvLimitController::Build(Node& root) {
  auto popup = kit::Popup(root, "TITLE_RV_LIMIT", &RvLimitController::OnKeyBack, {.ribbon = kit::Tone::Video});
  auto well = popup.Well(280);
  well.Hero("icons/video", 190);
  well.At(84, -64).Icon("icons/clock", 100);
  popup.Label("MESSAGE_RV_LIMIT");
  // No text is given here: OnStart hands this label to the countdown, so Build must have run by
  // then.
  m_TimeText = popup.Named("Time").Label({}, kit::Outlined(60, kit::kGold));
  popup.MainButton(LocalizedKey::OK, &RvLimitController::OnKeyBack);
}

}  // namespace velmora
