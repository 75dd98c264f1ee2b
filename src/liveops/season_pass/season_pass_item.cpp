/*
 * Runs one checkpoint row of the pass screen: fills its two reward cells, shows whether the row is
 * reached and passes claims on. Setup copies the checkpoint and has to come before the state
 * calls, which read that copy. What has been claimed is not kept in the row: the checkpoint
 * answers it from the record, so a claim marks the record first and then asks again for the cell's
 * look. The grey overlay's fill and the lock's clips show the row's own state, and two callbacks
 * tell the screen about claims.
 */
#include "liveops/season_pass/season_pass_item.h"

#include "liveops/season_pass/season_pass_single_item.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kEffectRise = 0.35f;
constexpr float kOverlayClearTime = 0.3f;
constexpr float kLockTime = 0.5f;

bool HoldsCardPack(const SeasonPassItemData& reward) {
  return std::ranges::any_of(reward.InGameItemListFillterPackCard(), &InGameItem::IsPackCollectionCardType);
}

}  // namespace

void SeasonPassItem::Setup(const SeasonPassCheckPoint& seasonPassCheckPoint) {
  m_SeasonpassCheckPoint = seasonPassCheckPoint;
  FreePassItem().Setup(seasonPassCheckPoint.freeReward);
  GoldPassItem().Setup(seasonPassCheckPoint.goldReward);
  UpdateTheme(SeasonPassListData::Pass().eventSkin);
}

void SeasonPassItem::UpdateTheme(const SeasonPassEventSkin& skin) {
  m_FreePassBG->SetTint(kit::ParseColor(skin.freePassBGColor, m_FreePassBG->Tint()));
  m_GoldPassBG->SetTint(kit::ParseColor(skin.goldPassBGColor, m_GoldPassBG->Tint()));
  FreePassItem().SetCardPicture(skin.freePassItemBGSprite);
  GoldPassItem().SetCardPicture(skin.goldPassItemBGSprite);
}

void SeasonPassItem::SetItemState(SeasonPassItemState rowState, SeasonPassSingleItemState cellState) {
  m_SeasonPassItemState = rowState;
  // A clear begun by CoPlayItemAnimation may still be running; left alive, it would go on pulling
  // the fill to 0 after the new state had set it.
  Tweener::KillTarget(*m_NotClaimableUI);
  m_NotClaimableUI->SetFill(1);
  switch (rowState) {
    case SeasonPassItemState::NextToClaim: m_Animation->Play("SSpass-LockIdle"); break;
    case SeasonPassItemState::NotClaimable: m_Animation->Play("SSpass-UnlockIdle"); break;
    case SeasonPassItemState::Claimable:
      m_NotClaimableUI->SetFill(0);
      m_Animation->Play("SSpass-UnlockIdle");
      break;
    case SeasonPassItemState::None: break;
  }
  const int index = m_SeasonpassCheckPoint.checkPointIndex;
  // Checkpoint 0 shows a star in place of its number.
  m_CheckPointIndexText->node.SetActive(index != 0);
  m_CheckPointIndexText->SetText(std::to_string(index));
  m_StarIcon->SetActive(index == 0);
  const bool isNatural = cellState == SeasonPassSingleItemState::None;
  FreePassItem().SetItemState(isNatural ? m_SeasonpassCheckPoint.freePassItemState() : cellState);
  GoldPassItem().SetItemState(isNatural ? m_SeasonpassCheckPoint.goldPassItemState() : cellState);
}

void SeasonPassItem::SetupState(SeasonPassItemState rowState, SeasonPassSingleItemState cellState) {
  SetItemState(rowState == SeasonPassItemState::None ? m_SeasonpassCheckPoint.NaturalState() : rowState, cellState);
}

void SeasonPassItem::ReceiveFreeReward(bool refreshCurrency) {
  m_SeasonpassCheckPoint.ReceiveFreeReward();
  FreePassItem().SetItemState(m_SeasonpassCheckPoint.freePassItemState());
  FreePassItem().ClaimRewardAnim(refreshCurrency);
  AfterClaim(m_SeasonpassCheckPoint.freeReward);
}

void SeasonPassItem::ReceiveGoldReward(bool refreshCurrency) {
  m_SeasonpassCheckPoint.ReceiveGoldReward();
  GoldPassItem().SetItemState(m_SeasonpassCheckPoint.goldPassItemState());
  GoldPassItem().ClaimRewardAnim(refreshCurrency);
  AfterClaim(m_SeasonpassCheckPoint.goldReward);
}

// Either callback may be unset. The finish one runs first, whether or not the reward holds a card
// pack.
void SeasonPassItem::AfterClaim(const SeasonPassItemData& reward) {
  if (OnSeasonPassItemFinishClaim) OnSeasonPassItemFinishClaim();
  if (HoldsCardPack(reward) && BlockRaycastIfNeeded) BlockRaycastIfNeeded();
}

void SeasonPassItem::PlayItemAnimation(bool unlock) { StartRoutine(CoPlayItemAnimation(unlock)); }

Routine SeasonPassItem::CoPlayItemAnimation(bool unlock) {
  if (!unlock) {
    m_Animation->Play("SSpass-Lock");
    co_await Seconds(kLockTime);
    co_return;
  }
  kit::Burst(*m_Effect, SeasonPassItem::kHeight);
  // The flash starts a quarter of the row's height down, at -232 / 4 = -58, and rises to the
  // middle while the grey clears. The routine ends without waiting for these tweens, unlike the
  // lock's branch, which lasts 0.5 s.
  m_Effect->At(0, -kHeight / 4);
  Tweens().MoveAnchored(*m_Effect, Axis::Y, 0, kEffectRise).Eased(Ease::Linear);
  Tweens().Fill(m_NotClaimableUI, 0, kOverlayClearTime).Eased(Ease::Linear);
}

}  // namespace velmora
