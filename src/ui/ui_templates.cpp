/*
 * Registers the shared popups and reward screens as templates, and gives InGameItem the function
 * that plays an item's flight through the reward managers.
 */
#include "ui/ui_templates.h"

#include "config/items/in_game_item.h"
#include "ui/popups/information_controller.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/rewards/reward_popup_controller.h"
#include "ui/rewards/reward_screen_controller.h"

namespace velmora {
namespace {

constexpr int kCoinsShown = 8;

void Fly(const InGameItem& item, const NodeRef& origin) {
  // Without an origin the flight starts from the middle of the screen, in whole pixels: a view of
  // 1125 x 2001 gives (562, 1000).
  const Vec3 position = origin ? origin->Position() : Vec3(glm::floor(Display::Size() / 2.f), 0);
  const Quat rotation = origin ? origin->Rotation() : kNoRotation;
  // Coins and infinite lives are told by their type. Another item flies only if Booster() yields
  // one; otherwise nothing happens here.
  if (item.type == InGameItemType::coins) {
    RewardManagerV2::instance->ClaimMultiCoin(TweenOwner::CoinAnimation, position, kCoinsShown, item.amount);
  } else if (item.type == InGameItemType::infinityLives) {
    RewardManager::instance->ClaimLive(position, rotation);
  } else if (const auto booster = item.Booster()) {
    RewardManager::instance->ClaimBooster(position, rotation, origin ? origin->LocalScale() : kOne, *booster);
  }
}

}  // namespace

void RegisterUiTemplates() {
  InGameItem::SetFlight(Fly);
  Templates::Register<PopupController>();
  Templates::Register<PopupIntroController>();
  Templates::Register<InformationController>();
  Templates::Register<RewardPopupController>();
  Templates::Register<RewardScreenController>();
}

}  // namespace velmora
