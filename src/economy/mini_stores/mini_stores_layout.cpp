/*
 * Builds the three mini stores and the ticket pack's card. Each store starts from the MiniStore
 * frame, puts a balance above it and adds its products, collecting their animations in
 * m_Animations in the order in which they are built. Texts that depend on the player's record are
 * left empty here and filled by the controllers when the popup is enabled.
 */
#include "config/const.h"
#include "core/localize_elements.h"
#include "economy/mini_stores/mini_coin_store_controller.h"
#include "economy/mini_stores/mini_lives_store_controller.h"
#include "economy/mini_stores/mini_ticket_store_controller.h"
#include "economy/mini_stores/ticket_pack.h"
#include "economy/purchase/cards.h"
#include "economy/purchase/products.h"
#include "home/widgets/coin_status.h"

namespace velmora {
namespace {

constexpr float kWidth = 700;
constexpr float kGap = 12;
// Three tiles and two gaps take 3 * 190 + 2 * 12 = 594, nearly the 596 of a card, so a row of
// tiles and the packs below it have almost the same width.
constexpr Vec2 kTileSize{190, 268};
constexpr Vec2 kCardSize{596, kPackSize.y};

kit::Popup MiniStore(Node& root, const kit::Text& title, const kit::Action& onClose, kit::Tone tone) {
  kit::Popup popup(root, title, onClose, {.ribbon = tone, .width = kWidth, .spacing = kGap});
  // In its usual place it would leave the narrowest screen.
  popup.close->node.At(-40, -30);
  return popup;
}

// Where the balance goes: above the title.
kit::Box Balance(const kit::Popup& popup) { return popup.At(Anchor::Top, 0, 108); }

}  // namespace

void MiniCoinStoreController::Build(Node& root) {
  const auto popup = MiniStore(root, "TITLE_MORE_COINS", &MiniCoinStoreController::OnKeyBack, kit::Tone::Gold);
  // The node is kept because OnKeyBack hides it before closing; the lives store does not need its
  // own.
  m_CoinStatus = Balance(popup).Child("Coins").Build<CoinStatus>().node;
  m_Animations = StockCoins(popup.Grid(kTileSize, 3, kGap).node, kTileSize);
}

void MiniLivesStoreController::Build(Node& root) {
  const auto popup = MiniStore(root, "TITLE_MORE_LIVES", &MiniLivesStoreController::OnKeyBack, kit::Tone::Alert);
  Balance(popup).Child("Coins").Build<CoinStatus>();
  const kit::Box row = popup.Row(kTileSize.y, kGap);
  // Makes a heart tile with its own animation and returns its parts, so that the caller can fill
  // in the amount and the button.
  const auto addHeartTile = [&](kit::Tone tone) {
    Node& place = row.Child("Tile", kTileSize);
    m_Animations.emplace_back(place.Add<StoreProductAnimation>());
    ProductTile tile(place, tone);
    tile.icon->SetPicture("icons/heart");
    return tile;
  };

  const ProductTile free = addHeartTile(kit::Tone::Teal);
  // The free tile has a word where the refill shows a number; its single life is written on the
  // button instead.
  free.amount->node.Add<LocalizedText>(LocalizedKey::BUTTON_FREE);
  free.button.Named("FreeLife")
      .VideoButton(kit::Plain(AmountText(1)), &MiniLivesStoreController::OnClickFreeLifeButton);
  const ProductTile refill = addHeartTile(kit::Tone::Build);
  // Both labels are kept for OnEnable, which writes the number of missing lives and their price.
  m_RefillHeartAmountText = refill.amount;
  m_RefillButtonText =
      refill.button.Named("Refill").PriceButton({}, &MiniLivesStoreController::OnClickRefillLifeButton).Price();
  m_Animations.emplace_back(Stock(row.Child("Tile", kTileSize).Build<StoreLiveItem>(), Products::Id("live.hour")));

  for (const auto& [id, tone] : {std::pair("live.pack", kit::Tone::Pink), {"live.pack.large", kit::Tone::Purple}}) {
    auto& pack = popup.Child("Pack", kCardSize).Build<OutOfLivesPack>(tone);
    // When the pack raises this event, the whole popup closes, just as with the back key.
    pack.onStorePackThankYouPopupDisabled = Bind(&MiniLivesStoreController::OnKeyBack);
    m_Animations.emplace_back(Stock(pack, Products::Id(id)));
  }
}

void TicketPack::Build(Node& root, kit::Tone tone) {
  m_TicketAmountText = BuildSingleItemCard(root, tone, "icons/ticket");
  // The tag shares the buy button's parent, so the button has to exist by now. TicketPack::Setup
  // shows one of the two.
  m_SoldOut = kit::Box(*m_BuyButton->node.Parent()).Named("SoldOut").Hidden().Tag();
}

void MiniTicketStoreController::Build(Node& root) {
  const auto popup = MiniStore(root, "TITLE_MORE_TICKETS", &MiniTicketStoreController::OnKeyBack, kit::Tone::Pink);
  m_TicketStatus = Balance(popup).Pill("icons/ticket");

  const kit::Box free = popup.ListRow(140, kit::Tone::Video);
  m_Animations.emplace_back(free.node.Add<StoreProductAnimation>());
  // Won tickets start their flight from this icon.
  m_AdsPos = free.Icon("icons/ticket", 104).node;
  free.Flexible().Sized(0, 96).Label("TEXT_FREE_TICKET", kit::Aligned(kit::kBody, TextAlign::Left));
  m_AdsTicketButton =
      free.Named("FreeTicket").Sized(212, 84).VideoButton({}, &MiniTicketStoreController::OnAdsTicketButtonTap);
  m_AdsTicketSoldOut = free.Named("SoldOut").TimerTag();

  for (const auto& [id, tone] : {std::pair<std::string, kit::Tone>(Const::SMALL_TICKET_PACK_ID, kit::Tone::Pink),
                                 {Const::LARGE_TICKET_PACK_ID, kit::Tone::Purple}}) {
    // The id also decides which purchase date the pack uses, through TicketPack::LastBought.
    m_Animations.emplace_back(Stock(popup.Child("Pack", kCardSize).Build<TicketPack>(tone), id));
  }
}

}  // namespace velmora
