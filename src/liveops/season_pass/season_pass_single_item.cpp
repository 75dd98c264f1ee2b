/*
 * Runs one reward cell of the pass, free or gold. Setup picks what it shows, either a chest or a
 * plain item, and SetItemState then dresses it; that order matters because the state is applied to
 * whichever of the two Setup left. Taps go by the stored state: they claim, preview the chest or
 * explain in a balloon. Claiming flies copies of the rewards out and then turns to the card packs,
 * and disabling the cell removes copies still in flight.
 */
#include "liveops/season_pass/season_pass_single_item.h"

#include "collection/cards/collection_card_reward.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "liveops/season_pass/season_pass_reward_item.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kChestSize = 150;
constexpr float kCellSize = 110;
constexpr float kCellInterval = 0.1f;
constexpr float kAfterCells = 0.6f;
constexpr float kCellShift = 40;
constexpr float kClaimButtonPopTime = 0.2f;
constexpr int kWideBalloon = 3;
constexpr float kBalloonSide = 20;
constexpr float kRewardBalloonY = 80;
constexpr float kMessageBalloonY = 100;

}  // namespace

void SeasonPassSingleItem::SetCardPicture(const std::string& picture) {
  if (!picture.empty()) m_Background->SetPicture(picture);
}

void SeasonPassSingleItem::Setup(const SeasonPassItemData& seasonPassItemData) {
  m_SeasonPassItemData = seasonPassItemData;
  m_SeasonPassRewardItem->node.SetActive(false);
  m_RewardChessParentTransform->DestroyChildren();
  // The old chest goes with the destroyed children, so the handle is emptied too; the other
  // methods take a set handle to mean that the cell shows a chest.
  m_Chest = {};
  // 0 means a plain item without a chest; from 1 up the value picks the chest, so 3 takes
  // chests[2]. A value beyond the list is logged and leaves the cell empty.
  const int size = m_SeasonPassItemData.MeasureRewardValue();
  const auto items = m_SeasonPassItemData.InGameItemListFillterPackCard();
  if (size == 0) {
    if (items.empty()) return;
    // The item that is shown is the one that is granted: outside the card season a pack is paid as coins.
    m_SeasonPassRewardItem->node.SetActive(true);
    m_SeasonPassRewardItem->Setup(items.front());
    return;
  }
  const auto& chests = SeasonPassListData::Pass().chestObjectList;
  if (size > int(chests.size())) return Log::Error("Season pass: the pass has no chest {}", size);
  m_Chest = kit::Box(*m_RewardChessParentTransform).Chest(chests[size - 1], kChestSize);
  m_Chest->onChestTap = Bind([this](Chest&) { OnItemTap(); });
}

void SeasonPassSingleItem::SetItemState(SeasonPassSingleItemState state) {
  // The lock overrides any state asked for, even Claimed. After the gold pass is unlocked the
  // state must be set again, as the stored one is Locked.
  if (m_IsGoldItem && !User::data->season_pass_gold_pass_unlocked) state = SeasonPassSingleItemState::Locked;
  m_SeasonPassSingleItemState = state;
  m_Animation->Stop();
  // The looping scale clip can be stopped in the middle of a swing, so the size is put back to 1.
  node.SetLocalScale(1);
  // A pop still running from an earlier call would go on writing the button's scale, so it is
  // ended before the new state sets it.
  Tweener::KillTarget(m_ClaimButton->node);
  m_ClaimButton->node.SetActive(state == SeasonPassSingleItemState::Claimable);
  switch (state) {
    case SeasonPassSingleItemState::Claimed:
      if (m_Chest) m_Chest->SetOpenedState();
      break;
    case SeasonPassSingleItemState::Claimable:
      if (m_Chest) m_Chest->SetReadyState();
      m_Animation->Play("PingPongScale");
      m_ClaimButton->node.SetLocalScale(0);
      Tweens().Scale(m_ClaimButton->node, 1, kClaimButtonPopTime).Eased(Ease::OutBack);
      break;
    case SeasonPassSingleItemState::NotClaimable:
    case SeasonPassSingleItemState::Locked:
      if (m_Chest) m_Chest->SetClosedState();
      break;
    case SeasonPassSingleItemState::None: break;
  }
  // The plain item is active only when Setup chose it over a chest. It is greyed when claimed or
  // locked and keeps its full colour while it can still be earned.
  if (m_SeasonPassRewardItem->node.IsActiveSelf()) {
    m_SeasonPassRewardItem->ChangeState(state == SeasonPassSingleItemState::Claimable ||
                                        state == SeasonPassSingleItemState::NotClaimable);
  }
  m_ClaimedUI->SetActive(state == SeasonPassSingleItemState::Claimed);
  m_LockObject->SetActive(state == SeasonPassSingleItemState::Locked);
}

void SeasonPassSingleItem::ClaimRewardAnim(bool refreshCurrency) {
  if (refreshCurrency) RefreshableCurrency::RefreshAll();
  // On a hidden screen too: the copies are its own and go with it.
  StartTask(CoClaimRewardAnim());
}

Routine SeasonPassSingleItem::CoClaimRewardAnim() {
  m_TmpObjects.clear();
  const auto items = m_SeasonPassItemData.InGameItemListFillterPackCard();
  for (size_t i = 0; i < items.size(); ++i) {
    auto& copy = kit::Box(*m_FlyOutParent).Child("Claimed", Vec2(kCellSize)).Build<SeasonPassRewardItem>(kCellSize);
    m_TmpObjects.push_back(copy.node);
    copy.Setup(items[i]);
    // A single copy rises straight up; more of them alternate sides, so three go to -40, 40 and
    // -40.
    copy.PlayClaimed(items.size() < 2 ? 0 : (i % 2 == 0 ? -kCellShift : kCellShift));
    // Copies start 0.1 s apart but fly for 1.1 s, so they overlap. After the last start the packs
    // follow in 0.1 + 0.6 = 0.7 s, while that copy is still fading.
    co_await Seconds(kCellInterval);
  }
  co_await Seconds(kAfterCells);
  // The packs just received are opened next.
  CollectionCardReward::AddScreenOpenPack(false);
}

void SeasonPassSingleItem::OnDisable() {
  for (const auto& copy : m_TmpObjects) {
    // Copies that finished have already destroyed themselves, so each handle is tested first.
    if (copy) copy->Destroy();
  }
  m_TmpObjects.clear();
}

void SeasonPassSingleItem::OnItemTap() {
  m_Animation->Play("ButtonTap");
  AudioManager::PlayButtonTapSfx();
  switch (m_SeasonPassSingleItemState) {
    case SeasonPassSingleItemState::Claimed:
      return OpenMessageBalloon(Localizes::Get(LocalizedKey::TEXT_SEASON_PASS_ITEM_CLAIMED));
    // Tapping the cell runs the claim button's own handlers, so both ways of claiming share one
    // path.
    case SeasonPassSingleItemState::Claimable: return m_ClaimButton->onClick();
    case SeasonPassSingleItemState::None: return;
    default: break;
  }
  // Only NotClaimable and Locked get this far. A chest shows what it holds, while a plain item,
  // already visible, gets a message that depends on the lock.
  if (m_Chest) return OpenRewardBalloon();
  OpenMessageBalloon(Localizes::Get(m_SeasonPassSingleItemState == SeasonPassSingleItemState::Locked
                                        ? LocalizedKey::TEXT_SEASON_PASS_GOLD_INTRODUCTION
                                        : LocalizedKey::TEXT_SEASON_PASS_INTRODUCTION));
}

void SeasonPassSingleItem::OpenRewardBalloon() {
  const auto& items = m_SeasonPassItemData.inGameItemList;
  // Three items still fit the plain balloon; four or more take the wide one, moved 20 units right
  // for a gold cell and left for a free one.
  const bool isWide = int(items.size()) > kWideBalloon;
  const float x = !isWide ? 0 : (m_IsGoldItem ? kBalloonSide : -kBalloonSide);
  Node& spot = node.Child("Preview").At(x, kRewardBalloonY);
  auto& balloon = spot.Build<RewardBalloon>();
  isWide ? balloon.Init(items, m_IsGoldItem ? BalloonMode::Right : BalloonMode::Left) : balloon.Init(items);
  // The balloon is placed as the cell's child, because its offset is measured from the cell, and
  // only then handed to the top node.
  spot.SetParent(ScreenManager::Top());
}

void SeasonPassSingleItem::OpenMessageBalloon(const std::string& text) {
  Node& spot = node.Child("Message").At(0, kMessageBalloonY);
  spot.Build<MessageBallon>().Init(text);
  spot.SetParent(ScreenManager::Top());
}

}  // namespace velmora
