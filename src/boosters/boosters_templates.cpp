/*
 * Registers what can later be created from templates: three popups under their own types, and the
 * gold-pass badge under the name in `ResourcesController::GoldPassSlot`.
 */
#include "boosters/boosters_templates.h"

#include "boosters/hud/gold_pass_slot.h"
#include "boosters/popups/booster_recommendation_controller.h"
#include "boosters/popups/claim_new_booster_controller.h"
#include "boosters/popups/popup_buy_booster_controller.h"
#include "levels/resources_controller.h"

namespace velmora {

void RegisterBoosterTemplates() {
  Templates::Register<PopupBuyBoosterController>();
  Templates::Register<BoosterRecommendationController>();
  Templates::Register<ClaimNewBoosterController>();
  Templates::Register(std::string(ResourcesController::GoldPassSlot), TemplateOf<GoldPassSlot>());
}

}  // namespace velmora
