/*
 * Runs the album page, with its set slots, progress bar, grand reward preview and countdown, and
 * the star shop opened from it. Enabling the page builds it from the configuration and the
 * player's record; after that ReSetupProgress reads changed numbers into the existing widgets. The
 * set view and the shop report back through callbacks that hold a handle to the page and test it
 * first, since the page may be gone by then. A purchase is settled by the album's rules before its
 * animation starts.
 */
#include "collection/cards/live_ops_collection_card_controller.h"

#include "collection/cards/card_set_slot.h"
#include "collection/cards/collection_card_reward.h"
#include "collection/cards/collection_card_rules.h"
#include "collection/cards/live_ops_collection_set_view_controller.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "platform/settings.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"
#include "ui/widgets/balloon.h"

namespace velmora {
namespace {

constexpr float kCardBalloonWidth = 700;
constexpr float kBadgeInBalloon = 0.7f;
constexpr float kChestScale = 0.5f;
constexpr float kTooltipHeight = 250;

}  // namespace

void LiveOpsCollectionCardController::OnEnable() { Setup(); }

void LiveOpsCollectionCardController::OnUpdate() {
  // A cheat for testing the openings, which no phone has a key for.
  if (!Settings::Get().developerTools || !Input::KeyDown("space") || !InGameItem::CheckInCollectionCardTime()) return;
  // The pack is granted and saved before its opening is shown, so the progress can be read again
  // at once.
  OpenCheatPack();
  CollectionCardReward::AddScreenOpenPack(false);
  ReSetupProgress();
}

void LiveOpsCollectionCardController::Setup() {
  // Must come first: the slots and counts set up below read the saved entries, and a card added to
  // the configuration has none until this call.
  SyncCollectionCardProgress();
  // Taken from the season last joined, which outlives a resume past its end.
  m_Countdown.Start(*this, User::data->collection_card_last_ended_time, *m_TimeText,
                    {.finished = Localizes::Get(LocalizedKey::ENDED)});
  SetupCardSetSlot();
  SetupProgressBar();
  SetupGrandReward();
}

void LiveOpsCollectionCardController::SetupCardSetSlot() {
  // The handles go before the nodes they point to. Setup runs at every enabling, so the slots of
  // the previous one are removed here and not doubled.
  m_CardSetSlotMap.clear();
  m_Content->DestroyChildren();
  for (const CardSetData& set : CollectionCardData::Get().cardSetData) {
    auto& slot = m_Content->Child("Set_" + set.cardSetId).Build<CardSetSlot>();
    slot.Setup(set, *this);
    // Keyed by set id, so that the set view's callback can find the slot of the set just viewed.
    m_CardSetSlotMap[set.cardSetId] = slot;
  }
}

void LiveOpsCollectionCardController::ReSetupProgress() {
  for (const auto& [id, slot] : m_CardSetSlotMap) {
    // A handle may have outlived its slot.
    if (slot) slot->ReSetupProgress();
  }
  SetupProgressBar();
  m_StarText->SetText(std::to_string(User::data->collection_card_total_star));
}

void LiveOpsCollectionCardController::SetupProgressBar() {
  const int owned = GetOwnedCardCount();
  const int total = GetTotalCard();
  // Both conditions are needed. With all cards owned but the grand reward still unpaid, the full
  // bar stays; with the reward paid and a card since added to the configuration, the bar returns.
  const bool isComplete = User::data->collection_card_grand_reward && owned == total;
  m_ProgressBar->node.SetActive(!isComplete);
  m_CompleteText->SetActive(isComplete);
  m_ProgressBar->SetProgress(owned, total);
  m_StarText->SetText(std::to_string(User::data->collection_card_total_star));
}

void LiveOpsCollectionCardController::SetupGrandReward() {
  const ProfileReward* reward = CollectionCardData::Get().GrandRewardOfRun(User::data->collection_card_join_time);
  // Without a reward for the run, the badge and the item cells stay as they were built.
  if (!reward) return;
  // Kept as a copy because the chest balloon and the tutorial read it later.
  m_GrandReward = *reward;
  m_BadgeReward->Setup(m_GrandReward.BadgePicture(), m_GrandReward.badgeEffectColor);
  const auto items = m_GrandReward.InGameItemListFillterPackCard();
  for (std::size_t i = 0; i < m_InGameItemReward.size(); ++i) {
    // The number of cells is fixed: those without an item are hidden, and items beyond the last
    // cell are not shown.
    m_InGameItemReward[i]->node.SetActive(i < items.size());
    if (i < items.size()) m_InGameItemReward[i]->Setup(items[i]);
  }
}

void LiveOpsCollectionCardController::OpenSetView(int index) {
  ScreenManager::Add<LiveOpsCollectionSetViewController>(
      {}, [page = Handle<LiveOpsCollectionCardController>(*this), index](LiveOpsCollectionSetViewController& view) {
        // Called for a set that has been viewed: only its own slot loses the notification icon,
        // without a refresh of the whole page.
        view.onCardSetViewed = [page](const CardSetData& set) {
          if (!page) return;
          if (const auto slot = page->m_CardSetSlotMap.find(set.cardSetId); slot != page->m_CardSetSlotMap.end()) {
            slot->second->HideNotifyIcon();
          }
        };
        // Looking through the sets changes what counts as new, so every slot is read again when
        // the view closes.
        view.onClosed = [page] {
          if (page) page->ReSetupProgress();
        };
        view.Setup(CollectionCardData::Get().cardSetData, index);
      });
}

void LiveOpsCollectionCardController::OnStarShopButtonTap() {
  ScreenManager::Add<LiveOpsCollectionCardStarShopController>(
      {}, [page = Handle<LiveOpsCollectionCardController>(*this)](LiveOpsCollectionCardStarShopController& shop) {
        // Runs after a purchase, which takes stars and may add cards from packs, so both the star
        // count and the slots can change.
        shop.Setup([page] {
          if (page) page->ReSetupProgress();
        });
      });
}

void LiveOpsCollectionCardController::OnProgressCardButtonTap() {
  auto& balloon = m_CardSpawnPoint->Child("Balloon").Build<MessageBallon>();
  balloon.Init(Localizes::Get(LocalizedKey::MESSAGE_COLLECT_ALL_CARD), BalloonMode::Left);
  balloon.LimitBalloonWidth(kCardBalloonWidth);
  // Built at the spawn point, then handed to the page's top node, which both progress balloons
  // share.
  balloon.node.SetParent(m_TopTransform);
}

void LiveOpsCollectionCardController::OnProgressChestButtonTap() {
  auto& balloon = m_ChestSpawnPoint->Child("Balloon").Build<RewardBalloonGrid>();
  // The badge is not among the reward's items, so it joins the balloon as a custom cell. Picture
  // and colour are captured by value and do not depend on the page.
  balloon.InitCustomItem([picture = m_GrandReward.BadgePicture(), colour = m_GrandReward.badgeEffectColor](
                             Node& root) { root.Build<BadgeItemReward>(PackInGameItem::kSize).Setup(picture, colour); },
                         kBadgeInBalloon);
  balloon.Init(m_GrandReward.InGameItemListFillterPackCard(), BalloonMode::Right);
  balloon.node.SetParent(m_TopTransform);
}

void LiveOpsCollectionCardController::OnTutorialButtonTap() {
  const Picture step3 = m_GrandReward.TutorialPicture();
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [step3](InformationController& popup) {
        // Only the third picture depends on the run's reward; the first two entries are left
        // empty.
        popup.Init(InformationType::CollectionCardTutorial, {.customSpriteArray = {{}, {}, step3}});
      });
}

void ChestStarButton::Setup(const LiveOpsReward& reward, Callback afterPurchase, int index) {
  m_RewardData = reward;
  // The chest's collect condition serves as its price in stars.
  m_Cost = reward.collectCondition;
  m_Index = index;
  m_Action = std::move(afterPurchase);
  m_Button->SetPrice(m_Cost);
  m_Items->Setup(reward.InGameItemListFillterPackCard());
  // Affects the colour only. With 80 stars and a price of 100 the button turns neutral but can
  // still be tapped, and BuyStarChest then refuses and the tooltip explains why.
  const bool canBuy = User::data->collection_card_total_star >= m_Cost;
  m_Button->SetTone(canBuy ? kit::Tone::Go : kit::Tone::Neutral);
  m_Chest->SetClosedState();
  m_Chest->ActiveAnimator(false);
  m_Chest->node.SetLocalScale(kChestScale * 2);
}

void ChestStarButton::OnChestButtonTap() {
  auto& balloon = m_Chest->RewardStartPos->Child("Balloon").Build<RewardBalloon>();
  balloon.Init(m_RewardData.InGameItemListFillterPackCard(), BalloonMode::Left);
  balloon.node.SetParent(ScreenManager::CanvasNode());
}

// The tooltip belongs to the screen manager, not to this button, so it has to be taken down when
// the button goes.
void ChestStarButton::OnDisable() { ScreenManager::HideTooltip(); }

void ChestStarButton::OnBuyPackButtonTap() {
  // A local copy, so that the flight below shows the chest that was bought whatever the callback
  // does to this button.
  const LiveOpsReward reward = m_RewardData;
  // Stars and items are saved together inside this call; everything after it only shows the
  // result.
  if (!BuyStarChest(reward, m_Index)) {
    return ScreenManager::ShowTooltip(Localizes::Get(LocalizedKey::MESSAGE_NOT_ENOUGH_STARS), m_Button->node.Position(),
                                      kTooltipHeight);
  }
  // The page behind is refreshed before the chest starts to open.
  if (m_Action) m_Action();
  m_Chest->ActiveAnimator(true);
  // Lifted out of the shop's row onto the canvas for the opening.
  m_Chest->node.SetParent(ScreenManager::CanvasNode());
  RewardManagerV2::instance->ClaimMultiReward(
      reward, {.chest = m_Chest, .sourceTitle = Localizes::GetString("EVENT_NAME_CARD_ALBUM")});
  RefreshableCurrency::RefreshAll();
}

void LiveOpsCollectionCardStarShopController::Setup(Callback afterPurchase) {
  m_StatusText->SetText(Localizes::Get(LocalizedKey::MESSAGE_STARS_ONWER));
  m_TotalStarText->SetText(std::to_string(User::data->collection_card_total_star));
  AdjustStarStatusLayout();
  const auto& chests = CollectionCardData::Get().starChestReward;
  // Stops at the shorter of the two lists. Positions start from 0 but BuyStarChest counts chests
  // from 1, so the first button passes 1.
  for (std::size_t i = 0; i < m_ChestStarButton.size() && i < chests.size(); ++i) {
    m_ChestStarButton[i]->Setup(chests[i], afterPurchase, int(i) + 1);
  }
}

void LiveOpsCollectionCardStarShopController::AdjustStarStatusLayout() {
  // Read from the right, the count and its star come first.
  using Order = std::array<std::string_view, 3>;
  const Order order =
      Localizes::CurrentLanguage() == "Arabic" ? Order{"Count", "Star", "Status"} : Order{"Status", "Star", "Count"};
  for (int i = 0; i < int(order.size()); ++i) {
    // Indices are given in rising order, so the parts end up in the listed order however they
    // stood before. In Arabic the count takes 0, the star 1 and the status 2; the star keeps the
    // middle either way.
    if (const auto part = m_StarStatus->FindChild(order[i])) part->SetSiblingIndex(i);
  }
}

void LiveOpsCollectionCardStarShopController::OnKeyBack() { ScreenManager::Close(*this); }

}  // namespace velmora
