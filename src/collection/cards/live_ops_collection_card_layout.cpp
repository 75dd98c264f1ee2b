/*
 * Builds the node trees of the collection tab and its star shop, and keeps handles to the parts
 * whose contents change later. The tab stacks a prize card, a row of actions and a grid for the
 * sets; the shop stacks a status row and one chest card for each picture. The time left, the
 * progress, the star count and the prices get no values here.
 */
#include "collection/cards/card_set_slot.h"
#include "collection/cards/live_ops_collection_card_controller.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"

namespace velmora {
namespace {

constexpr float kGap = 14;
constexpr float kTitleX = 75;
constexpr float kTitleWidth = 370;
constexpr int kSetColumns = 3;
constexpr std::array<const char*, 3> kChestPictures{"icons/chest_green", "icons/chest_blue", "icons/chest_purple"};

}  // namespace

void LiveOpsCollectionCardController::Build(Node& root, float bottomInset) {
  const kit::Page page(root, "TITLE_CARD_ALBUM", {}, {.top = Color::Hex(0xe9dcff), .bottom = Color::Hex(0xc7b0f0)});
  page.node.StretchedX();
  m_TimeText = page.header.Pinned(Anchor::Left, 16, 0).TimerTag();
  page.header.Pinned(Anchor::Right, -12, 0)
      .Named("Info")
      .RoundButton("icons/info", &LiveOpsCollectionCardController::OnTutorialButtonTap, kit::Tone::Video, 76);
  // Between the time left and the info button, which take more of the header than a title alone leaves them.
  page.title->node.At(kTitleX, 0).Sized(kTitleWidth, kit::Page::kHeaderHeight / 2);

  const auto list = page.Stretched().List(0, kGap);
  // The last padding adds two gaps to the inset, so that the end of the list stays clear of it: an
  // inset of 100 gives 128.
  list.node.Get<Layout>()->SetPadding(0, 18, 0, bottomInset + 2 * kGap);

  // The run's grand prize and the album's progress.
  const kit::Box prize = list.Card(250, kit::Tone::Neutral);
  const kit::Box badge = prize.At(Anchor::Left, 108, 22).Child("Badge");
  m_BadgeReward = badge.Named("GrandBadge").Child("Badge").Build<BadgeItemReward>(140.f);
  badge.At(0, -92).Sized(170, 50).Ribbon("TITLE_GRAND_PRIZE", kit::Tone::Gold);
  const kit::Box items = prize.At(Anchor::Right, -212, 48).Row(120, 12);
  for (int i = 0; i < 2; ++i) m_InGameItemReward.emplace_back(items.Child("Item").Build<SetCardReward>(110.f));
  prize.At(Anchor::Right, -60, 48)
      .Named("GrandChest")
      .IconButton("icons/chest_red", &LiveOpsCollectionCardController::OnProgressChestButtonTap, kit::Tone::Gold, 84);
  // An empty node at the chest button's x and 52 units above it (100 against 48), which marks a
  // place beside the button without being part of it.
  m_ChestSpawnPoint = prize.At(Anchor::Right, -60, 100).Child("ChestPoint");

  const kit::Box album = prize.At(Anchor::Bottom, 110, 52).Child("Album", {370, 64});
  m_ProgressBar = kit::Box(album).Stretched().Meter(kit::Tone::Purple);
  // The message shares the album box with the meter, so its node is kept to be shown or hidden
  // apart from the bar.
  m_CompleteText = kit::Box(album).Named("Complete").Label("MESSAGE_ALBUM_COMPLETE", kit::kHeading).node;
  prize.At(Anchor::Bottom, -96, 52)
      .Named("AlbumCard")
      .IconButton("emoji:🃏", &LiveOpsCollectionCardController::OnProgressCardButtonTap, kit::Tone::Purple, 76);
  m_CardSpawnPoint = prize.At(Anchor::Bottom, -96, 100).Child("CardPoint");

  const kit::Box actions = list.Row(96, 16);
  m_StarText = actions.Sized(220, 80).Pill("icons/star");
  actions.Named("StarShop")
      .Button("icons/star", "TITLE_STAR_SHOP", &LiveOpsCollectionCardController::OnStarShopButtonTap, kit::Tone::Build);

  // The grid is left empty here and wraps after three slots, so seven sets would take three rows.
  m_Content = list.Named("Sets").Grid(CardSetSlot::kSize, kSetColumns, kGap).node;
  m_TopTransform = root.Child("Top").Stretched();
}

void ChestStarButton::Build(Node& root, const std::string& chestPicture, int index) {
  const kit::Box card = kit::Box(root).Card(300, kit::Tone::Neutral);
  m_ChestContainer = card.At(Anchor::Left, 130, 10).Child("Chest");
  m_Chest = kit::Box(*m_ChestContainer).Chest(chestPicture, 200);
  // The callback holds a plain pointer to this component, so the chest must not outlive it.
  m_Chest->onChestTap = [this](Chest&) { OnChestButtonTap(); };
  m_Items = card.At(Anchor::Right, -150, 70).Sized(280, 100).Rewards(84);
  m_Button = card.At(Anchor::Right, -150, -70)
                 .Sized(240, 96)
                 .Named(fmt::format("BuyChest{}", index))
                 .PriceButton({}, [this] { OnBuyPackButtonTap(); }, "icons/star");
}

void LiveOpsCollectionCardStarShopController::Build(Node& root) {
  auto popup = kit::Popup(root, "TITLE_STAR_SHOP", &LiveOpsCollectionCardStarShopController::OnKeyBack,
                          {.ribbon = kit::Tone::Build});
  const kit::Box status = popup.Row(80, 12);
  m_StarStatus = status.node;
  m_StatusText = status.Named("Status").Label({}, kit::kHeading);
  status.Named("Star").Icon("icons/star", 72);
  m_TotalStarText = status.Named("Count").Label({}, kit::Outlined(52, kit::kGold));
  m_TotalStarText->SetLiteral();
  // Pictures count from zero, but node names and indexes from one: the first picture goes to
  // "Chest1", whose button is named "BuyChest1".
  for (int i = 0; i < int(kChestPictures.size()); ++i) {
    m_ChestStarButton.emplace_back(
        popup.Child(fmt::format("Chest{}", i + 1), {600, 300}).Build<ChestStarButton>(kChestPictures[i], i + 1));
  }
}

}  // namespace velmora
