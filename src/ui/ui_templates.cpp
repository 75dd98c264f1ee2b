#include "ui/ui_templates.h"

#include "ui/popups/information_controller.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/rewards/reward_popup_controller.h"
#include "ui/rewards/reward_screen_controller.h"

namespace velmora {

void RegisterUiTemplates() {
  Templates::Register<PopupController>();
  Templates::Register<PopupIntroController>();
  Templates::Register<InformationController>();
  Templates::Register<RewardPopupController>();
  Templates::Register<RewardScreenController>();
}

}  // namespace velmora
