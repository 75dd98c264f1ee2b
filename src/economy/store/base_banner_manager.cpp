#include "economy/store/base_banner_manager.h"

#include "config/registry/live_events.h"

namespace velmora {
namespace {

constexpr float kDotsHeight = 36;
// The room above a banner is for what sticks out of it.
constexpr float kBannerDrop = -12;

}  // namespace

void BaseBannerManager::Build(Node& root) {
  m_Pages = root.Child("Pages").Stretched(0, 0, 0, kDotsHeight).Add<SnapPages>();
  root.Child("Dots")
      .Pinned(Anchor::Bottom)
      .Sized(kPackSize.x, kDotsHeight)
      .Add<PageDots>(*m_Pages, kit::kGo, kit::kWood);
}

void BaseBannerManager::AddEventOffers(Handles<Node>& banners, const Callback& rebuild) {
  for (const LiveEvent& event : LiveEvents::All()) {
    if (event.offerBanner) event.offerBanner(*this, banners, rebuild);
  }
}

void BaseBannerManager::RefreshBanners(const Handles<Node>& banners) {
  m_Pages->ClearPages();
  for (const auto& banner : banners) {
    // A banner whose product is unknown has hidden itself.
    if (!banner->IsActiveSelf()) {
      banner->Destroy();
      continue;
    }
    banner->SetParent(m_Pages->AddPage(), Keep::LocalPose);
    banner->At(0, kBannerDrop);
  }
  node.SetActive(m_Pages->PageCount() > 0);
}

}  // namespace velmora
