/*
 * Runs the win screen once Open has added it and Init has given it the level's data. CoPresent
 * leads: it shows the rewards, waits for the piggy bank, raises the amounts if the factor is above
 * 1, lets an advert play, and ends with either the league or the continue button. Each step awaits
 * the one before, so a step that does not end holds up the rest. On the league's path a video can
 * multiply the rewards again, through a click and a result handler that share m_xReward.
 */
#include "economy/win/game_win_controller.h"

#include "config/items/currencies.h"
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "economy/double_reward/double_reward_rules.h"
#include "economy/piggy_bank/piggy_bank.h"
#include "economy/win/reward.h"
#include "economy/win/win_league.h"
#include "economy/win/win_rules.h"
#include "home/widgets/coin_status.h"
#include "platform/billing.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/vl_analytics.h"
#include "services/publisher/publisher.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kFanfareDelay = 0.35f;
constexpr float kOpeningTime = 0.85f;
constexpr float kStepTime = 0.5f;
constexpr float kTrailTime = 0.35f;
constexpr float kPauseBeforeLeague = 0.75f;
constexpr float kMakeWayTime = 0.4f;
constexpr Color colorTextLevelHard = Color::Hex(0xffe066);

// By now the level has advanced, so the first advert follows the win of the start level itself.
Routine CoInterstitial() {
  // With a start level of 5, winning level 4 leaves level_to_show at 5 and stops here; winning
  // level 5 leaves it at 6 and goes on to the advert.
  if (User::data->level_to_show <= RemoteManager::GetInterstitialStartLevel() || Billing::Get().AreAdsRemoved()) {
    co_return;
  }
  Completion ended;
  AdsManager::ShowInterstitial("levelEnd", ended);
  co_await ended;
}

}  // namespace

void GameWinController::Open(GameWinData data) {
  ScreenManager::Add<GameWinController>({.showAnimation = "FadeShow", .hideAnimation = "TopHide"},
                                        [data = std::move(data)](GameWinController& screen) { screen.Init(data); });
}

void GameWinController::Init(GameWinData data) {
  m_Data = std::move(data);
  // Read once and kept, so the amounts shown and paid later agree even if the double-reward time
  // ends while the screen is open.
  m_Factor = RewardFactor();
  m_RainBowEffect->Play();
  levelText->SetText(Localizes::Get(LocalizedKey::LEVEL_NUMBER_FORMAT, m_Data.level));
  if (m_Data.isHardLevel) {
    // Build laid this ribbon in with an alpha of 0; the opaque tint is what reveals it.
    m_titleHardLevel->SetTint(kWhite);
    levelText->SetColor(colorTextLevelHard);
  }
  Tweens().After(kFanfareDelay, [] { AudioManager::PlaySfx("LevelComplete"); });
  // Lines with an amount take their place in the row now, so that nothing shifts when Setup fills
  // them one by one. A zero amount leaves no gap.
  if (m_Data.num_coin != 0) coinReward->SetActive();
  if (m_Data.num_trophy != 0) trophyReward->SetActive();
  if (m_Data.num_token != 0) tokenReward->SetActive();
  // A task: the offer that can follow the advert hides this screen for a while.
  StartTask(CoPresent());
}

void GameWinController::OnEnable() {
  // The double reward may end while the screen is open: each second asks again.
  const auto show = [this](std::string text) {
    // Hides only the badge. The factor taken in Init still holds for the amounts.
    if (!User::data->is_in_double_reward_time) return void(m_TimeDoubleRewardObject->SetActive(false));
    m_TimerText->SetText(std::move(text));
  };
  m_Countdown.Start(*this, User::data->last_joined_time_double_reward_endedtime, Bind(show), {.goesOnAfterEnd = true});
}

Routine GameWinController::CoPresent() {
  PlayFacts::Report(WinShown{});
  co_await CoShowRewards();

  Completion saved;
  // Subscribed before the node is activated, so that the end of the animation cannot be missed.
  m_PiggyBank->onAnimationEnd.Add(this, saved);
  m_PiggyBank->node.SetActive(true);
  co_await saved;
  if (m_Factor > 1) co_await CoDoubleRewards();

  if (m_Data.isShowLeaderBoard) {
    co_await Seconds(kPauseBeforeLeague);
    m_PiggyBank->node.SetActive(false);
  }
  co_await CoInterstitial();
  // The two endings exclude each other: with the league, the continue button never appears and
  // m_Data.callback is not called from here.
  if (m_Data.isShowLeaderBoard) co_return ShowLeaderboard();
  co_await CoShowContinueButton();
}

Routine GameWinController::CoShowRewards() {
  // The counter starts with the new balance, which is to be seen arriving.
  co_await NextFrame();
  m_CoinStatus->SetBalance(m_Data.coinBefore);
  co_await Seconds(kOpeningTime);
  m_CoinStatus->RefreshCurrency();

  const auto& leagueCup = WinLeague::Get().cup;
  const Picture cup = leagueCup ? leagueCup() : Picture();
  for (const auto& [line, amount] : {std::pair{coinReward, m_Data.num_coin}, std::pair{tokenReward, m_Data.num_token},
                                     std::pair{trophyReward, m_Data.num_trophy}}) {
    if (amount == 0) continue;
    // An empty picture makes Setup keep the icon given in Build, so only the trophy line can
    // change its icon, to the cup of the player's league.
    line->Setup(amount, line == trophyReward ? cup : Picture());
    co_await Seconds(kStepTime);
  }
}

Routine GameWinController::CoDoubleRewards() {
  m_TimeDoubleRewardObject->SetActive(true);
  co_await Seconds(kStepTime);
  for (const auto& [line, amount] : {std::pair{coinReward, m_Data.num_coin}, std::pair{trophyReward, m_Data.num_trophy},
                                     std::pair{tokenReward, m_Data.num_token}}) {
    if (amount == 0) continue;
    // Awaited, so that the number starts to grow when the trail reaches it. With 30 coins and a
    // factor of 2 it then counts from 30 to 60.
    co_await TrailRunEffect(line->Amount());
    line->RunX2Effect(amount, SaturatingMultiply(amount, m_Factor));
  }
}

Routine GameWinController::TrailRunEffect(Handle<Node> target) {
  Node& trail = m_UITrailParticle->node;
  AudioManager::PlaySfx("Vut");
  kit::Burst(*m_TimeDoubleRewardObject);
  trail.SetPosition(m_TimeDoubleRewardObject->Position());
  m_UITrailParticle->Play();
  co_await Tweens().Move(trail, target->Position(), kTrailTime);
  m_UITrailParticle->Stop();
}

// The button was built hidden, transparent and not interactable. It accepts a press only after the
// fade, and pulses last.
Routine GameWinController::CoShowContinueButton() {
  m_ButtonWin->node.SetActive(true);
  co_await Tweens().Fade(m_ButtonWin, 1, kStepTime);
  m_ButtonWin->SetInteractable(true);
  m_ButtonWinAnimation->SetEnabled(true);
}

void GameWinController::ShowLeaderboard() {
  if (AdsManager::IsHighECPM(eCPMEvent::RVx4Reward)) {
    m_RVx4Button->SetActive(true);
    VL_Analytics::NexaPopUp("RVx4", std::string(NAME), ActionType::auto_, "");
  }
  for (const auto& part : m_FadeImg) Tweens().Fade(part, 0, kMakeWayTime);
  // Until now the transparent stage let the pointer through, so its unseen buttons could not be
  // pressed.
  m_LeagueStage->SetCatchesPointer(true);
  m_Anim->Play("ShowLeaderboard");
  const UserData& record = *User::data;
  const auto& climb = WinLeague::Get().climb;
  // A smaller rank is a better place: from 12 to 9 the row climbs, while an equal or worse place
  // leaves the panel as it is.
  if (climb && record.league_rankId < record.league_lastId)
    climb(*m_League, record.league_lastId, record.league_rankId);
}

void GameWinController::OnRewardedAdsButtonClicked(int xReward) {
  // A value other than 0 means that a video is under way, so a second press is ignored until the
  // result clears it.
  if (m_xReward != 0) return;
  m_xReward = xReward;
  if (PRPRewardedAds::IsReady()) m_League->SetActive(false);
  AdsManager::ShowRewardAds("Game win rewards", Bind(&GameWinController::OnRewardedAdsResult));
}

void GameWinController::OnRewardedAdsResult(bool earned) {
  const int xReward = std::exchange(m_xReward, 0);
  // Whatever the result, the x4 offer is gone. A failed video brings the x2 button back for
  // another try; an earned one hides both, so the rewards are multiplied once at most.
  m_RVx4Button->SetActive(false);
  m_RVButton->SetActive(!earned);
  // It reads the points on the next frame.
  m_League->SetActive(true);
  if (!earned) return;

  // The level has paid each reward once.
  const int shown = m_Factor * xReward;
  // Only the difference is paid. With 10 coins, a factor of 2 and an x4 video, 20 are credited
  // already and 8 * 10 = 80 are to be shown, so the extra is 8 - 2 = 6 times, or 60. Paying in
  // this same call puts the new trophies in place before the panel reads them.
  PayWinVideo(m_Data, xReward, shown - m_Factor);
  coinReward->Setup(SaturatingMultiply(m_Data.num_coin, shown));
  if (m_Data.num_token > 0) tokenReward->Setup(SaturatingMultiply(m_Data.num_token, shown));
  if (m_Data.num_trophy > 0) trophyReward->Setup(SaturatingMultiply(m_Data.num_trophy, shown));
  if (const auto& recentre = WinLeague::Get().recentre) recentre(*m_League);
}

}  // namespace velmora
