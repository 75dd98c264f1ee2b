/*
 * Introduces a booster: Init takes the free amount and fills the texts, and the button passes that
 * amount on to the booster and closes the popup.
 */
#include "boosters/popups/claim_new_booster_controller.h"

#include "boosters/booster.h"
#include "boosters/booster_layout.h"
#include "boosters/booster_supply.h"
#include "core/localizes.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void ClaimNewBoosterController::Init(Booster& booster) {
  const BoosterType type = booster.GetBoosterType();
  const InGameItemMasterData& data = BoosterSupply::MasterData(type);
  ItemSupport = booster;
  freeAmount = BoosterSupply::GrantFreeAmount(type, "FreeAmount");

  const BuildScope scope;
  m_ClaimPosition->SetPicture(data.icon);
  m_BoosterName->SetText(BoosterSupply::Title(type));
  m_Message->SetText(Localizes::GetString(data.description));
  // With nothing free to claim, the button only says OK.
  m_TextButton->SetText(Localizes::GetString(freeAmount != 0 ? LocalizedKey::BUTTON_CLAIM : LocalizedKey::OK));
  BuildBoosterPicture(*m_Picture, type);
}

void ClaimNewBoosterController::OkButtonTap() {
  // The icon's place is recorded before ClaimBooster runs, and one entry is added whatever
  // freeAmount is.
  ItemSupport->transformBoosterDatas.push_back(BoosterSupply::StartPoint(m_ClaimPosition->node));
  ItemSupport->ClaimBooster(freeAmount);
  ScreenManager::Close(*this);
}

}  // namespace velmora
