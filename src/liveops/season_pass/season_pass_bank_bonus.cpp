/*
 * Shows the season pass bank and pays it out. SetItemState loads the reward and switches the
 * panel's parts to match the state; OnBankTap previews that loaded reward in a balloon, so
 * SetItemState has to run first. ClaimReward empties the bank, redraws the panel through
 * SetItemState, and then hands over the coins.
 */
#include "liveops/season_pass/season_pass_bank_bonus.h"

#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/string_extensions.h"
#include "core/user.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr Vec2 kBalloonLift{0, 100};

}  // namespace

void SeasonPassBankBonus::OnWake() {
  m_InformationText->SetText(Format(Localizes::Get(LocalizedKey::SEASON_PASS_BANK_BONUS_INFORMATION),
                                    SeasonPassData::kBankBonusCoins, SeasonPassData::kBankBonusPoints));
  const std::string& color = SeasonPassListData::Pass().eventSkin.backgroundBottomColor;
  m_BackgroundImg->SetTint(kit::ParseColor(color, m_BackgroundImg->Tint()));
}

// Locked shows the locked part, Claimable the opened part and the button, and any other state
// hides all three. The lock object follows the gold pass instead of the state, so it can show in
// each of them.
void SeasonPassBankBonus::SetItemState(SeasonPassSingleItemState state) {
  m_Reward = SeasonPassListData::Pass().BankReward();
  m_SeasonPassSingleItemState = state;
  const bool isClaimable = state == SeasonPassSingleItemState::Claimable;
  m_BankLockedUI->SetActive(state == SeasonPassSingleItemState::Locked);
  m_LockObject->SetActive(!User::data->season_pass_gold_pass_unlocked);
  m_BankOpenedUI->SetActive(isClaimable);
  m_ClaimButton->node.SetActive(isClaimable);
  // The reward must hold at least one item, since front() on an empty list is undefined.
  m_AmountText->SetText(StringExtensions::FormatCoin(m_Reward.inGameItemList.front().amount));
}

void SeasonPassBankBonus::ClaimReward() {
  // Only what the bank holds at the tap is paid, and only once: a second tap finds it empty.
  const int paid = ClaimSeasonPassBankBonus();
  // Runs after the claim, so the panel shows the bank as the claim left it, even when nothing was
  // paid.
  SetItemState(SeasonPassListData::Pass().bankBonusState());
  if (paid <= 0) return;
  // Built from the paid amount, not from m_Reward, which SetItemState has just reloaded and which
  // no longer describes this claim.
  RewardManagerV2::instance->ClaimMultiReward({"", {{InGameItemType::coins, paid}}},
                                              {.useAnim = true,
                                               .destroyTopScreen = false,
                                               .hideTopScreen = true,
                                               .sourceTitle = Localizes::GetString("TITLE_SEASON_PASS_GOLD_PASS")});
}

void SeasonPassBankBonus::OnBankTap() {
  m_PanelAnimation->Play("ButtonTap");
  AudioManager::PlayButtonTapSfx();
  // The balloon is built and filled at the spawn point first, and only then moved to the top
  // screen. Nothing is claimed here.
  Node& spot = m_BalloonSpawnTransform->Child("Preview").At(kBalloonLift);
  spot.Build<RewardBalloon>().Init(m_Reward.inGameItemList);
  spot.SetParent(ScreenManager::Top());
}

}  // namespace velmora
