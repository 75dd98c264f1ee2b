/*
 * Shows a week's login days, claims them and plays the gain. OnStart hands the data of the
 * player's current week to the cells, and each cell derives its look from the saved marks. A tap
 * on a cell's button reaches the controller, which asks the cells in turn to claim, redraws the
 * home button and closes after a short delay. The flying copies and the card packs run as an
 * application task, apart from the popup's life. A closing flag, shared by claim and back key,
 * lets one of them close the popup.
 */
#include "daily/login/daily_login_controller.h"

#include "collection/cards/collection_card_reward.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "daily/login/daily_login_button.h"
#include "ui/kit/kit.h"
#include "ui/rewards/flight.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kCloseDelay = 0.3f;
constexpr float kCopyInterval = 0.1f;
constexpr float kPacksDelay = 0.3f;
constexpr float kCopySize = 96;
constexpr float kCopyRise = 120;
constexpr float kCopyTime = 0.7f;
constexpr float kPunch = 1.4f;
constexpr float kPunchTime = 0.5f;
constexpr Color kGreyed = Color(0.5f, 0.5f, 0.5f, 1);
/// Where the items of the last day sit beside its coins; without coins they are centred.
constexpr Vec2 kItemsBesideCoins{90, 0};

}  // namespace

void DailyLoginItem::Setup(const DailyLoginItemData& data) {
  m_DailyLoginItemData = data;
  const std::vector<InGameItem> items = data.InGameItemListFillterPackCard();
  const auto coins = std::ranges::find(items, InGameItemType::coins, &InGameItem::type);
  // Only the wide cell of the last day has room for the coins beside the items.
  const bool coinsApart = m_IsWide && coins != items.end();
  m_CoinObject->SetActive(coinsApart);
  // Kept for CoFlyRewards, which needs the coins again because the loop below leaves them out of
  // the row.
  m_CoinsShown = coinsApart ? std::optional(*coins) : std::nullopt;
  if (coinsApart) {
    m_CoinImage->SetPicture(coins->icon());
    m_CoinText->SetText(fmt::format("x{}", coins->amount));
  }
  m_ItemsShown.clear();
  for (const InGameItem& item : items) {
    if (!coinsApart || item.type != InGameItemType::coins) m_ItemsShown.push_back(item);
  }
  m_ItemsParent->Setup(m_ItemsShown);
  m_ItemsParent->node.At(coinsApart ? kItemsBesideCoins.x : 0, m_ItemsParent->node.AnchoredPosition().y);
  SetObjectDailyLoginItemState();
}

void DailyLoginItem::SetObjectDailyLoginItemState() {
  const DailyLoginItemState state = m_DailyLoginItemData.State();
  const bool claimed = state == DailyLoginItemState::Claimed;
  const bool claimable = state == DailyLoginItemState::Claimable;
  m_BackgroundImage->SetPicture(claimable ? "kit/button_gold" : "kit/button_neutral");
  m_Glow->SetActive(claimable);
  m_Pulse->SetEnabled(claimable);
  // The pulse scales the card and may be switched off in mid-beat, which would leave the card
  // slightly enlarged.
  if (!claimable) m_Card->SetLocalScale(kOne);
  m_InfoText->node.SetActive(!claimable);
  m_InfoText->SetText(
      claimed ? Localizes::Get(LocalizedKey::BUTTON_CLAIMED)
              : fmt::format("{} {}", Localizes::Get(LocalizedKey::DAILY_LOGIN_DAY), m_DailyLoginItemData.day));
  m_InfoText->SetColor(claimed ? kit::kGo : kit::kSoftInk);
  m_ClaimCheckmark->SetActive(claimed);
  m_ClaimedShield->SetActive(claimed);
  m_ClaimButton->node.SetActive(claimable);
  for (int index = 0; index < std::ssize(m_ItemsShown); ++index) {
    m_ItemsParent->Cell(index).ItemIcon().SetTint(claimed ? kGreyed : kWhite);
  }
  m_CoinImage->SetTint(claimed ? kGreyed : kWhite);
}

void DailyLoginItem::ClaimItem() {
  if (m_DailyLoginItemData.State() != DailyLoginItemState::Claimable) return;
  // The grant comes before the redraw: the state is read from the saved marks, so the cell turns
  // to claimed only once the day is marked.
  m_DailyLoginItemData.ConsumeInGameItem("Daily Login");
  SetObjectDailyLoginItemState();
  AudioManager::PlaySfx("Done");
  kit::Burst(node);
  Tweens().PunchScale(m_ClaimCheckmark, Vec3(kPunch), kPunchTime);
  ClaimReward();
}

void DailyLoginItem::ClaimReward() {
  RefreshableCurrency::RefreshAll();
  // The gain outlives the popup, which closes at once.
  App().StartTask(CoFlyRewards());
}

void DailyLoginItem::FlyCopy(const InGameItem& item, Vec3 from) {
  const Handle<Node> copy =
      Flight::CreateRewardObject(Flight::Icon(item.icon(), kCopySize), from, kNoRotation, kOne, ScreenManager::Top());
  App().Tweens().Move(copy, from + Vec3(0, kCopyRise, 0), kCopyTime).Eased(Ease::OutCubic);
  // The fade also owns the copy's end. The handle is tested because the copy may be gone before
  // the tween is.
  App().Tweens().Fade(copy->GetOrAdd<Group>(), 0, kCopyTime).Eased(Ease::InQuad).OnKill([copy] {
    if (copy) copy->Destroy();
  });
}

Routine DailyLoginItem::CoFlyRewards() {
  // Read now: the popup and this cell may go while the copies fly.
  // Each item flies from its own icon: the coins first, then the rest in their order.
  std::vector<std::pair<InGameItem, Vec3>> copies;
  for (int index = 0; index < std::ssize(m_ItemsShown); ++index) {
    copies.emplace_back(m_ItemsShown[index], m_ItemsParent->Cell(index).node.Position());
  }
  if (m_CoinsShown) copies.insert(copies.begin(), {*m_CoinsShown, m_CoinImage->node.Position()});
  // In a small cell the coins can sit anywhere in the row. The stable partition moves them to the
  // front without disturbing the rest: gems, coins, hammer would fly as coins, gems, hammer.
  std::ranges::stable_partition(copies, [](const auto& copy) { return copy.first.type == InGameItemType::coins; });
  // A lone item starts from the cell's middle and skips the interval. With three copies the packs
  // come 3 x 0.1 + 0.3 = 0.6 seconds after the first start; with one, after 0.3.
  if (copies.size() == 1) {
    FlyCopy(copies.front().first, node.Position());
  } else {
    for (const auto& [item, from] : copies) {
      FlyCopy(item, from);
      co_await Seconds(kCopyInterval);
    }
  }
  // The packs of the day open after its gain, whether or not the popup is still there.
  co_await Seconds(kPacksDelay);
  CollectionCardReward::AddScreenOpenPack(false);
}

void DailyLoginController::OnStart() {
  const DailyLoginWeekData& week = DailyLoginRewardData::Get().GetDailyLoginWeekData(User::data->currentLoginWeek);
  for (std::size_t index = 0; index < m_DailyLoginItems.size() && index < week.weekLoginItemDatas.size(); ++index) {
    m_DailyLoginItems[index]->Setup(week.weekLoginItemDatas[index]);
  }
}

void DailyLoginController::ClaimItem() {
  if (m_IsClosing) return;
  // Cells whose day is not claimable return at once, so one tap collects earlier unclaimed days as
  // well.
  for (const auto& item : m_DailyLoginItems) item->ClaimItem();
  if (const auto button = Scenes::Find<DailyLoginButton>(Inactive::Include)) button->Redraw();
  m_IsClosing = true;
  StartTask(CoClose());
}

Routine DailyLoginController::CoClose() {
  co_await Seconds(kCloseDelay);
  ScreenManager::Close(*this);
}

void DailyLoginController::OnKeyBack() {
  // Sets the flag and reads its former value in one step: during the delay after a claim the back
  // key does nothing, since CoClose will close the popup.
  if (std::exchange(m_IsClosing, true)) return;
  ScreenManager::Close(*this);
}

}  // namespace velmora
