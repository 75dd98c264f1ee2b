/*
 * Decides what the full store offers and in which order, from the remote store status, the player
 * record and the events. Refresh arranges the packs, binds the products and rebuilds the banners;
 * enabling the store does this and then plays the entrance. m_Animations, shared with the shelf,
 * holds the order of that entrance.
 */
#include "economy/store/store_controller.h"

#include "config/const.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "economy/offers/starter_pack_controller.h"
#include "economy/store/base_banner_manager.h"
#include "schedule/event_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// The remote spending classes.
constexpr std::string_view kNormalStore = "normal_store";
constexpr std::string_view kPoorStore = "poor_store";
constexpr std::string_view kRichStore = "rich_store";

constexpr float kScrollTime = 0.25f;

// All conditions must hold together: a running event, an offer not yet completed, time left on it,
// and a high enough level.
bool IsThematicOfferOnSale() {
  const UserData& user = *User::data;
  return EventManager::instance->GetCurrentEvent(InGameEventType::ThematicOffer) && !user.thematic_completed &&
         user.thematic_remain_time > 0 && user.level_to_show >= Const::LEVEL_UNLOCK_THEMATIC_OFFER;
}

}  // namespace

void StoreController::OnEnable() {
  Refresh();
  StartRoutine(CoShowProducts());
}

void StoreController::Init(bool closeButton) {
  m_CloseButton->SetActive(closeButton);
  RefreshBanners();
}

void StoreController::Refresh() {
  // Comes before BindProducts, which removes the unsellable entries from the list that this call
  // fills anew.
  ArrangePacks();
  BindProducts();
  RefreshBanners();
}

void StoreController::ArrangePacks() {
  const std::string status = RemoteManager::GetStoreStaus();
  m_Animations.clear();
  // With any other status the list stays empty, so no product plays an entrance, and the packs
  // keep their arrangement.
  if (status != kNormalStore && status != kPoorStore && status != kRichStore) return;

  m_PacksLayout->SetReversed(status == kRichStore);
  m_RegularPackObject->node.SetActive(status == kPoorStore);
  if (status == kPoorStore) m_Animations.push_back(m_RegularPackObject);
  m_Animations.insert(m_Animations.end(), {m_MediumPackObject, m_LargePackObject, m_XLargePackObject});
  // Reversed along with the layout, so the entrance still runs from top to bottom: extra large,
  // large, medium. The advert-free pack and the coins are added afterwards and stay last.
  if (status == kRichStore) std::ranges::reverse(m_Animations);
  m_Animations.push_back(m_NoAdsPackObject);
  m_Animations.insert(m_Animations.end(), m_CoinObjectList.begin(), m_CoinObjectList.end());
}

void StoreController::RefreshBanners() {
  // Other statuses leave the carousel as it is, which is hidden after Build.
  if (RemoteManager::GetStoreStaus() != kNormalStore) return;
  Handles<Node> banners;
  // The order of adding is the order of pages: thematic offer, live events, starter pack.
  if (IsThematicOfferOnSale()) {
    banners.emplace_back(m_StoreBannerManager->NewBanner<StoreEventBannerItem>(Const::THEMATIC_OFFER_ITEM).node);
  }
  m_StoreBannerManager->AddEventOffers(banners, {});
  if (StarterPackController::IsOnSale()) {
    banners.emplace_back(
        m_StoreBannerManager->NewBanner<StorePackItem>(Const::STARTER_PACK_ITEM, kit::Tone::Pink).node);
  }
  m_StoreBannerManager->RefreshBanners(banners);
}

void StoreController::CloseButtonTap() { ScreenManager::Close(*this); }

void StoreController::MoveToCoinSection() {
  m_Scroll->StopMovement();
  Tweens().Scroll(m_Scroll, m_Scroll->PositionToCenter(*m_CoinSection), kScrollTime);
}

}  // namespace velmora
