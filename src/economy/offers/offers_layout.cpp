/*
 * Builds the widget trees of the offers' popups and home buttons, and keeps handles to the parts
 * that change later. Pictures and texts given as {} are empty places for the product or theme to
 * fill, so each Build must come before the Setup or SetupUI that writes through those handles.
 * Taps are bound here to the controllers' own methods. BuildItems is the exception: it runs on a
 * finished popup and needs the product's item list.
 */
#include "core/localize_elements.h"
#include "economy/offers/deal_event_button.h"
#include "economy/offers/deal_event_controller.h"
#include "economy/offers/no_ads_controller.h"
#include "economy/offers/starter_pack_controller.h"
#include "economy/offers/thematic_offer_button.h"
#include "economy/offers/thematic_offer_controller.h"
#include "economy/purchase/cards.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace {

// Shared by the starter pack and the deal popups; the no-ads popup keeps the default width.
constexpr float kPopupWidth = 680;
constexpr float kDealCellSize = 96;

}  // namespace

void NoAdsController::Build(Node& root) {
  const kit::Popup popup(root, "PRODUCT_NO_ADS", &NoAdsController::OnKeyBack, {.ribbon = kit::Tone::Purple});
  popup.Well(340).Hero("store/no_ads", 290);
  for (const char* promise : {"TEXT_NO_ADS_BREAKS", "TEXT_NO_ADS_BANNERS", "TEXT_NO_ADS_VIDEOS"}) {
    const kit::Box row = popup.Row(72);
    row.Icon("icons/check", 56);
    // The flexible label takes the width the icon leaves, and wraps, so a long translation grows
    // downwards instead of pushing the icon out.
    row.Flexible().Sized(0, 80).Label(promise, kit::Aligned(kit::Wrapped(kit::Inked(30)), TextAlign::Left));
  }
  kit::Pulse(BuildBuyButton(popup), 0.03f);
}

void StarterPackController::Build(Node& root) {
  const kit::Popup popup(root, {}, &StarterPackController::OnKeyBack,
                         {.ribbon = kit::Tone::Pink, .width = kPopupWidth});
  // The ribbon is built without a text; its caption is kept so that the name can be written once
  // the product is known.
  m_PackName = popup.ribbon->Caption();
  const kit::Box well = popup.Well(450);
  well.At(0, 44).Hero("store/starter_pack", 320);
  m_Sale = well.At(Anchor::TopRight, -76, -84).Sticker({}, 148);
  const kit::Box coins = well.At(Anchor::Bottom, 0, 60).Row(96, 8);
  // Icon and amount start empty and are kept as handles, because the coins depend on the product.
  m_CoinImage = coins.Icon({}, 96);
  m_CoinAmount = coins.Label({}, kit::Outlined(60, kit::kGold));
  m_Items = popup.Card(168, kit::Tone::Gold).At(0, 6).Rewards(120);

  const kit::Box value = popup.Row(48, 14);
  value.Label("TEXT_FULL_VALUE", kit::Inked(30, kit::kSoftInk));
  m_OriginalCostText = value.Label({}, kit::Inked(38, kit::kSoftInk));
  // The strike is a child of the label's own node and stretched along its width, so it moves and
  // resizes with the label and needs no update when the text changes.
  m_OriginalCostText->node.Child("Strike")
      .Sized(0, 5)
      .StretchedX(-6, -6)
      .Turned(0, 0, 7)
      .Add<Image>(kit::kAlert)
      .SetRadius(3);
  kit::Pulse(BuildBuyButton(popup), 0.03f);
}

void ThematicOfferButton::Build(Node& root) {
  BuildButton(root, {}, {}, &ThematicOfferButton::ThematicOfferButtonTap);
  kit::Sway(m_Button->Icon());
}

void ThematicOfferController::Build(Node& root) {
  const kit::Overlay screen(root);
  // These two colours also serve as the fallback: SetupUI reads them back from the gradient and
  // hands them to ParseColor along with the theme's codes.
  m_Gradient = screen.Stretched().Child("Backdrop").Add<Image>(kWhite).SetGradient(kit::kBuild, kit::kAlert);
  screen.Stretched().Sprite("kit/pattern", kWhite.WithAlpha(0.12f)).SetTiled({200, 200});
  m_TitleImage = screen.At(0, 500).Hero({}, 440);
  // The offer keeps one name in every theme, the one the store's banner gives it; a theme brings only its art.
  m_RibbonTitle =
      screen.At(0, 236).Sized(660, 132).Ribbon(LocalizedKey::TITLE_THEMATIC_CHRISTMAS_OFFER, kit::Tone::Neutral);
  m_TimeText = screen.At(0, 140).TimerTag().Caption();

  // One size for both cards, so that the paid half and the free half look equal.
  const Vec2 halfSize(kPackSize.x, kPackSize.y - 8);
  const PackCard worth(screen.At(0, -42).Child("Worth", halfSize), kit::Tone::Neutral);
  const PackCard free(screen.At(0, -382).Child("Free", halfSize), kit::Tone::Neutral);
  // Midway between the cards: their centres are at -42 and -382, and (-42 - 382) / 2 = -212.
  // Moving either card means moving the plus as well.
  kit::Pulse(screen.At(0, -212).Icon("icons/plus", 72));
  // The cards are locals of this method; the handles copied from here on are what the controller
  // uses to reach their parts later.
  m_WorthImage = worth.frame;
  m_FreeImage = free.frame;
  m_CoinImage = worth.coinImage;
  m_CoinAmount = worth.coinAmount;
  m_CoinImageFree = free.coinImage;
  m_CoinAmountFree = free.coinAmount;
  m_WorthList = worth.goods.Stretched(12, 0, 12, 4).Rewards(94);
  m_FreeList = free.goods.Stretched(12, 0, 12, 4).Rewards(94);
  // This name is left for Setup, which writes the price into it. The other card's name is a fixed
  // localized text, so no handle to it is kept.
  m_WorthText = worth.name->SetStyle(kit::Outlined(42));
  free.name->SetStyle(kit::Outlined(48, kit::kGold)).node.Add<LocalizedText>(LocalizedKey::BUTTON_FREE);

  screen.At(0, -566).Label(LocalizedKey::TEXT_ALL_ONLY, kit::kCaption);
  kit::Pulse(BuildBuyButton(screen.At(0, -664)), 0.03f);
  screen.Pinned(Anchor::TopRight, -22, -22).CloseButton(&ThematicOfferController::OnKeyBack);
}

void DealEventButton::Build(Node& root, const DealData& data) {
  // The button keeps its own copy, so the tap can use the deal after the caller's data is gone.
  m_DealData = data;
  root.SetName(std::string(GetPopupName()));
  BuildButton(root, data.titleImage, TextId(data.buttonText), &DealEventButton::OnButtonTap);
}

void DealEventController::Build(Node& root, kit::Tone ribbon) {
  const kit::Popup popup(root, {}, &DealEventController::OnKeyBack, {.ribbon = ribbon, .width = kPopupWidth});
  m_Title = popup.ribbon->Caption();
  const kit::Box view = popup.Area(400);
  // Added without a picture: the background belongs to the deal, not to the layout.
  m_Background = view.Stretched().Sprite({});
  m_TitleImage = view.At(128, -62).Icon({}, 270);
  view.At(128, -50).Sparkles(280, 5);

  // The width starts at zero because the row layout below fits it to the cells; the height is that
  // of one cell. ShrinkToFit is there for deals whose items would outgrow the card.
  m_ItemContainer = popup.Card(156).node.Child("Items").At(0, 6).Sized(0, kDealCellSize);
  m_ItemContainer->Add<RowLayout>(7).FitContent();
  m_ItemContainer->Add<kit::ShrinkToFit>(16);
  m_AvailableDealText = popup.Tag().Caption();
  BuildBuyButton(popup);
  // Built hidden, with closing the popup as its tap. The handle is kept so that it can be shown
  // later.
  m_DoneButton =
      popup.Hidden().MainButton(LocalizedKey::BUTTON_DONE, &DealEventController::OnKeyBack, kit::Tone::Video).node;
}

void DealEventController::BuildItems() {
  const kit::Box row = *m_ItemContainer;
  for (const InGameItem& item : m_StoreItemData.inGameItemList) {
    // A separator goes before each cell but the first, so three items give cell, line, cell, line,
    // cell. The test relies on the row being empty at the start: a second call would append to the
    // cells already there.
    if (row.node.ChildCount() > 0) row.Child("Separator", {3, 84}).Add<Image>(kit::kTable).SetRadius(2);
    row.RewardCell(kDealCellSize).Setup(item);
  }
}

}  // namespace velmora
