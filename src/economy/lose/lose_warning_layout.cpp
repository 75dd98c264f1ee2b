/*
 * Builds the revive popup with all its variants at once. The three picture windows start hidden,
 * and Init switches on the one that fits the failure. The strip for the warnings has its own node
 * under them and appears only when something is at stake.
 */
#include "economy/lose/lose_warning_controller.h"
#include "economy/lose/warning_panels.h"
#include "economy/store/base_banner_manager.h"
#include "home/widgets/coin_status.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// What playing on does, as a picture over a line of text.
Node& BuildWindow(const kit::Box& popup, Picture picture, float size, const kit::Text& text) {
  const kit::Box window = popup.Named("Window").Hidden().Column(18);
  window.Well(300).Hero(picture, size);
  window.Label(text);
  return window.node;
}

}  // namespace

void LoseWarningController::Build(Node& root) {
  // The name has to match the animationObjectName that Open gives to the screen manager.
  const kit::Box screen = root.Stretched().Child("Animation").Stretched();
  screen.Pinned(Anchor::TopLeft, 20, -36).Child("Coins").Build<CoinStatus>();

  // The coins are a sibling of this node, so they stay in place when RefreshBanners raises the
  // panel to make room for offers.
  m_ParnelWarning = screen.Stretched().Child("Panel");
  const kit::Popup popup(*m_ParnelWarning, {}, &LoseWarningController::CloseButton, {.spacing = 18});
  m_Tittle = popup.ribbon->Caption();
  // What closing costs hangs from the close button, inside the frame.
  const kit::Box cost = popup.At(Anchor::TopRight, -78, -112).Icon("icons/heart_broken", 72).node;
  cost.At(16, -20).Sized(56).Label(kit::Plain("-1"), kit::Outlined(28));
  m_HeartIcon = cost;

  m_firstAndSecondWarning = BuildWindow(popup, "level_end/extra_slot", 270, "REVIVE_ADD_SLOT");
  m_thirdWarning = BuildWindow(popup, "icons/booster_sort", 210, "REVIVE_SORT");
  m_EDTimeOutWarning =
      BuildWindow(popup, "obstacles/stopwatch", 220, LocalizedKey::DESCRIPTION_EXPRESS_DELIVERY_TIME_OUT);
  m_Warnings = popup.Area(WarningPanels::kHeight).node.Build<WarningPanels>();

  m_PlayOnText = popup.Named("PlayOn").Sized(500).MainButton({}, &LoseWarningController::OkButtonTap).Caption();
  m_btnReviveByRv =
      popup.Named("Video").VideoButton("REVIVE_FOR_VIDEO", &LoseWarningController::OnClickContinueByRV).node;
  m_LoseWarningBannerManager = popup.At(Anchor::Bottom, 0, -BaseBannerManager::kSize.y / 2)
                                   .Child("Offers", BaseBannerManager::kSize)
                                   .Build<BaseBannerManager>();
  // The icon was created before the windows and buttons, so it is moved behind them in the order
  // of children to be drawn on top.
  m_HeartIcon->MoveToLast();
}

}  // namespace velmora
