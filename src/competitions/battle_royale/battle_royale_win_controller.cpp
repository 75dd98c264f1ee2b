/*
 * Shows the end of a won battle: the pot, the winners' avatars and the player's share counting up
 * from zero. Enabling the node fixes the amounts and starts the show, while the caller passes the
 * winners to Init separately. The continue button comes last and fades the panel out.
 */
#include "competitions/battle_royale/battle_royale_win_controller.h"

#include "competitions/battle_royale/battle_royale_data.h"
#include "competitions/battle_royale/live_ops_battle_royale_user.h"
#include "core/localizes.h"
#include "core/string_extensions.h"
#include "core/user.h"

namespace velmora {
namespace {

constexpr float kFadeTime = 0.3f, kFirstPop = 0.4f, kPopInterval = 0.5f;
constexpr float kPopScale = 1.1f, kGrowTime = 0.25f, kSettleTime = 0.08f;
constexpr float kCountTime = 1, kPunch = -0.3f, kPunchTime = 0.25f;

std::string Coins(int amount) { return Format("x{0}", StringExtensions::FormatCoin(amount)); }

}  // namespace

void BattleRoyaleWinController::OnEnable() {
  const auto pot = LiveOpsBattleRoyaleData::Get().battleReward.coins();
  m_CoinAmount = PotShare();
  // A reward without coins reads as a pot of 0.
  m_PotText->SetText(Coins(pot ? pot->amount : 0));
  m_ShareText->SetText(Coins(0));
  StartRoutine(CoShow());
}

void BattleRoyaleWinController::Init(const std::vector<std::optional<LiveOpsBattleRoyaleUserData>>& winners) {
  // Every winner is counted on the panel: past its places, the last one says how many more there are.
  const size_t places = m_WinnerPositions.size();
  // With 12 places, 12 winners are all shown; 15 show 11 avatars, and the twelfth place is left
  // for "+4".
  const size_t shown = winners.size() > places ? places - 1 : winners.size();
  const size_t used = std::min(winners.size(), places);
  for (size_t i = 0; i < places; ++i) {
    Node& spot = *m_WinnerPositions[i];
    spot.SetActive(i < winners.size());
    // A short last row stands in the middle.
    const size_t row = i / kPerRow,
                 inRow = std::min<size_t>(kPerRow, std::max(used, row * kPerRow + 1) - row * kPerRow);
    // Centres each row on x = 0: with 8 winners the second row holds 2, at -50 and 50. The max
    // above keeps the unsigned subtraction from wrapping in a row without winners.
    const float x = (float(i % kPerRow) - float(inRow - 1) / 2) * kSpacing;
    spot.SetAnchoredPosition({x, spot.AnchoredPosition().y});
    // An avatar already there is kept, so a second Init does not stack another on it.
    if (i >= shown || spot.FindInChildren<LiveOpsBattleRoyaleUser>()) continue;
    auto& avatar = spot.Child("Avatar").Build<LiveOpsBattleRoyaleUser>();
    // An empty entry stands for the player.
    winners[i] ? avatar.SetUp(*winners[i]) : avatar.ShowPlayer();
  }
  m_MoreWinners->SetActive(shown < winners.size());
  m_MoreWinnersText->SetText(fmt::format("+{}", winners.size() - shown));
  const int remain = User::data->battleRoyale_remainOp;
  m_SharedWith->SetText(remain < 2 ? Localizes::Get(LocalizedKey::BARISTA_ONLY_WIN)
                                   : Localizes::Get(LocalizedKey::BATTLE_SHARED, remain - 1));
}

Routine BattleRoyaleWinController::CoShow() {
  m_CanvasGroup->SetAlpha(0);
  Tweens().Fade(m_CanvasGroup, 1, kFadeTime);
  co_await Seconds(kFirstPop);
  // Each pop takes 0.33 s and so settles before the next, 0.5 s later.
  for (const auto& part : m_PopObjects) {
    Tweens()
        .Chain()
        .Append(Tweens().Scale(part, kPopScale, kGrowTime))
        .Append(Tweens().Scale(part, 1, kSettleTime).Eased(Ease::Linear));
    co_await Seconds(kPopInterval);
  }
  // The count holds its own handle to the label and checks it, so it does not rely on this
  // component.
  Handle<Label> share = m_ShareText;
  co_await Tweens()
      .Count(0, m_CoinAmount, kCountTime,
             [share](int coins) {
               if (share) share->SetText(Coins(coins));
             })
      .Eased(Ease::Linear);
  Tweens().PunchScale(m_ShareFrame, Vec3(kPunch), kPunchTime);
  m_ContinueButton->SetActive(true);
}

void BattleRoyaleWinController::OnClickTapToContinue() {
  // Hidden at once, so a second tap cannot start another fade.
  m_ContinueButton->SetActive(false);
  Tweens().Fade(m_CanvasGroup, 0, kFadeTime).OnComplete(Bind([this] { node.SetActive(false); }));
}

}  // namespace velmora
