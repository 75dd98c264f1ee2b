// How a level ends: the win and its rewards, the lose warning, the revive and the loss.
#include "boosters/booster.h"
#include "boosters/popups/booster_recommendation_controller.h"
#include "boosters/popups/popup_buy_booster_controller.h"
#include "boosters/wand/magic_wand_ui.h"
#include "config/const.h"
#include "config/items/currencies.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "economy/double_reward/double_reward_rules.h"
#include "economy/lose/game_lose_controller.h"
#include "economy/lose/lose_warning_controller.h"
#include "economy/store/product_shelf.h"
#include "economy/win/game_win_controller.h"
#include "economy/win/win_league.h"
#include "engine/base/random.h"
#include "levels/easing_mechanism.h"
#include "levels/level.h"
#include "levels/vl_level_controller.h"
#include "obstacles/express/express_delivery_popup.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Furthest a coin or token payout is moved from its configured base, up or down.
constexpr int kRewardSpread = 10;
constexpr float kWinScreenDelay = 2.5f;
constexpr float kNewSlotTime = 0.3f;

// Tokens come a level early, so that there is something to build with when building opens.
bool EarnsTokens() { return User::data->level_to_show >= Const::LEVEL_UNLOCK_BUILD - 1; }
// Both gates read level_to_show as it stands at the call, so they answer for the level being won
// only until the number moves on.
bool EarnsTrophies() { return User::data->level_to_show >= Const::LEVEL_UNLOCK_LEAGUE; }
// The m_Num fields hold amounts before the reward factor, so whatever goes to the player's account
// has to pass through here. A product too large is capped instead of wrapping round.
int Credited(int amount) { return SaturatingMultiply(amount, RewardFactor()); }

// What the player was buying must not stay open under a screen that ends the level.
void CloseShops() {
  for (const auto& screen : ScreenManager::Screens()) {
    if (screen.As<PopupBuyBoosterController>() || screen.As<ProductShelf>()) ScreenManager::Destroy(screen);
  }
}

}  // namespace

// ---- The win

void GameController::GetRewardAmount() {
  // Draws the amounts once into fields, so that the win screen and the account work from the same
  // draw.
  const RewardSettings& rewards = SOManager::instance->m_RewardSettings;
  // The spread never takes a payout below 0, nor past the largest count.
  const auto spread = [](int base) {
    // A base of 4 with a draw of -10 comes to -6 and is paid as 0; a base of 50 stays within 40 to
    // 60.
    return std::max(0, SaturatingAdd(base, Random::Range(-kRewardSpread, kRewardSpread)));
  };
  m_NumCoin = spread(rewards.rewardCoin);
  m_NumToken = EarnsTokens() ? spread(rewards.rewardToken) : 0;
  // The trophy is a fixed single one, without spread.
  m_NumTrophy = EarnsTrophies() ? 1 : 0;
}

// Books the win at once, then waits, then pays the coins and opens the win screen. IsGameOver is
// the guard: a second call, or one made while a lose warning has the flag up, returns without
// counting anything.
Routine GameController::Win(bool isImmediately) {
  if (std::exchange(IsGameOver, true)) co_return;
  CountWin();
  GetReward();
  // The level number, the way onward and the league placing are all settled before onComplete
  // reaches the level controller, so they belong to the level just won.
  const int wonLevel = m_LevelController->CurrentLevelToShow;
  const Callback callbackWin = GetCallbackOnWin();
  if (const auto& placeAnew = WinLeague::Get().placeAnew; placeAnew && EarnsTrophies()) placeAnew();
  onComplete();
  // The rewards are saved by now, so a restart must not offer the same level again.
  User::Save();
  if (!isImmediately) co_await Seconds(kWinScreenDelay);
  // CountWin has already reported and zeroed the juice, so this carries only what landed during
  // the wait. With 5 before the win and 2 after it, LevelWon reports 5 and this reports 2.
  PlayFacts::Report(WinSettled{.juice = std::exchange(sbjEventCollectedAmount, 0)});

  // The tray coins are settled before coinBefore is read, so the step from there to the new
  // balance is the win reward alone.
  CoinEventTransaction("ClearPackInTheWinGame");
  const int coinBefore = User::data->money;
  User::data->CoinTransaction(Credited(m_NumCoin), "Win Game", "InGame", false);
  PlayFacts::Report(CoinsEarned{Credited(m_NumCoin)});
  User::Save();
  // The counts are handed over without the reward factor, though the account was credited with it.
  GameWinController::Open(
      {.level = wonLevel,
       .isShowLeaderBoard = User::data->level_to_show > Const::LEVEL_UNLOCK_LEAGUE && !User::data->league_ended,
       .callback = callbackWin,
       .coinBefore = coinBefore,
       .num_coin = m_NumCoin,
       .num_token = m_NumToken,
       .num_trophy = m_NumTrophy,
       .isHardLevel = m_CurrentLevel->m_IsHardLevel});
  User::SaveToCloud();
}

// Runs before onComplete and without waiting, so the streak, the counters and the reported facts
// all change together.
void GameController::CountWin() {
  UserData& record = *User::data;
  // The flag is raised by a loss or by quitting, so a level won after either does not count as a
  // first-try win.
  if (!record.is_lose_first_try) record.first_try_win = SaturatingAdd(record.first_try_win, 1);
  record.SetAchieveWinStreakCount(record.achieve_win_streak_count + 1);
  record.win_count = SaturatingAdd(record.win_count, 1);
  User::lossCount = 0;
  ++User::winCount;
  // The competitions count the level before its number moves on.
  PlayFacts::Report(LevelWon{.isHardLevel = m_CurrentLevel->m_IsHardLevel,
                             .cups = CupCount(),
                             .eventTokens = eventToken,
                             .juice = std::exchange(sbjEventCollectedAmount, 0)});
  // The win has banked the event's tokens; those still flying are banked as they land.
  m_IsEventTokenBanked = true;
  // Colours dealt for a retry belong to the level just won, and the next one must not inherit
  // them.
  record.level_colors.clear();
}

void GameController::BankEventTokens() {
  PlayFacts::Report(EventTokensBanked{eventToken});
  m_IsEventTokenBanked = true;
}

// Pays tokens and trophies from the amounts GetRewardAmount has drawn; the coins follow in Win
// after its wait. Once the league has ended the trophy is no longer added to the score.
void GameController::GetReward() {
  if (EarnsTokens()) {
    TokenTransaction(Credited(m_NumToken), "Win Game", "InGame");
    PlayFacts::Report(BuildTokensEarned{Credited(m_NumToken)});
  }
  if (EarnsTrophies() && !User::data->league_ended)
    User::data->league_score = SaturatingAdd(User::data->league_score, Credited(m_NumTrophy));
  User::Save();
}

// Levels from 2 up to and including LEVEL_UNLOCK_LEAGUE lead home; level 1 and the later ones go
// straight into the next game, unless the league has ended.
Callback GameController::GetCallbackOnWin() const {
  const int level = User::data->level_to_show;
  const bool isEarlyLevel = level >= 2 && level <= Const::LEVEL_UNLOCK_LEAGUE;
  return isEarlyLevel || User::data->league_ended ? GoHome : PlaySceneGame;
}

void GameController::GoHome() { ScreenManager::Load("Home"); }
void GameController::PlaySceneGame() { ScreenManager::Load(std::string(GAME_SCENE_NAME)); }

// ---- The loss

void GameController::ShowBoosterRecommendation() {
  // A popup that exists but is inactive counts too, so there is at most one.
  if (Scenes::Find<BoosterRecommendationController>(Inactive::Include)) return;
  CloseShops();
  const auto offer = [this](BoosterRecommendationController& popup) {
    // Filters a copy, since `boosters` must keep the locked and unavailable ones as well.
    Handles<Booster> available = boosters;
    std::erase_if(available,
                  [](const auto& booster) { return !booster->IsUnlock() || !booster->ConditionAvailable(); });
    popup.Setup(available);
  };
  ScreenManager::Add<BoosterRecommendationController>({.showAnimation = "BottomShow",
                                                       .hideAnimation = "BottomHide",
                                                       .animationObjectName = "Animation",
                                                       .hasShield = false},
                                                      Bind(offer));
}

void GameController::LoseWarning(FailureType failureType, float delayShowPopupLose, bool forceGameOver) {
  // A time-out comes from the express delivery itself; for other failures the popup has to be told
  // that the level is ending.
  if (failureType != FailureType::EDTimeOut && m_ExpressDeliveryPopup) m_ExpressDeliveryPopup->OnLoseByOutOfSpace();
  StartRoutine(CoLoseWarning(failureType, delayShowPopupLose, forceGameOver));
}

Routine GameController::CoLoseWarning(FailureType failureType, float delay, bool forceGameOver) {
  // Forgets a press still held down, so that its release cannot select anything under the warning.
  gameElementCurrent = nullptr;
  if (std::exchange(IsGameOver, true)) co_return;
  CloseShops();
  if (const auto wand = Scenes::Find<MagicWandUI>()) wand->TurnOffMagicWand();
  if (delay != 0) co_await Seconds(delay);

  // Asked after the delay, so the answer fits the bar as it is when the warning would open.
  const bool hasSlotToAdd = QueuePuzzleCoffee().IsNewSlotAvailable();
  // The order of the tests matters: the exchange comes last, so the last revive is used up only
  // when no slot is left and the remote switch allows it. The first such warning finds false and
  // offers it; the next finds true and goes on to Lose.
  const bool isThirdRevive = !hasSlotToAdd && RemoteManager::ThirdRevive() && !std::exchange(m_IsLastRevive, true);
  if (forceGameOver || !(hasSlotToAdd || isThirdRevive)) co_return Lose(true);
  HideUI();
  // The juice is passed on but not zeroed, because a revived level can still be won with it.
  // `attemp` is 0 for the first warning.
  LoseWarningController::Open({.isHardLevel = m_CurrentLevel->m_IsHardLevel,
                               .tokenEvent = {eventToken, sbjEventCollectedAmount},
                               .onOk = Bind(&GameController::Revive),
                               .onCancel = Bind(&GameController::Lose),
                               .isThirdRevive = isThirdRevive,
                               .attemp = attemp++,
                               .failureType = failureType});
}

// Sets IsGameOver without testing it, as the warning has usually raised it already, so call this
// once per lost level. The parameter governs only User::lossCount; the saved lose_count rises
// either way.
void GameController::Lose(bool isIncreaseLossCount) {
  if (isIncreaseLossCount) ++User::lossCount;
  UserData& record = *User::data;
  record.SetAchieveWinStreakCount(0);
  record.is_lose_first_try = true;
  record.lose_count = SaturatingAdd(record.lose_count, 1);
  PlayFacts::Report(LevelLost{});
  IsGameOver = true;
  // This also saves, so the changes to the record have to be made above it.
  CoinEventTransaction("ClearPackInTheLoseGame");
  onFailed();
  User::SaveToCloud();
  CloseShops();
  GameLoseController::Open(m_LevelController->CurrentLevelToShow);
  EasingMechanism::OnGameFailed();
}

void GameController::DealNewColorsForRetry() {
  if (!m_CurrentLevel || !RemoteManager::RetryResetColor()) return;
  // Kept in the player's record so that they outlast this scene; a win clears them.
  User::data->level_colors = m_CurrentLevel->GetRandomColors();
  User::Save();
}

// Touches only the player's data: it raises no onFailed and opens no lose screen.
void GameController::CountQuitAsLoss() {
  UserData& record = *User::data;
  ++User::lossCount;
  record.is_lose_first_try = true;
  record.SetAchieveWinStreakCount(0);
  ++record.lose_count;
  PlayFacts::Report(LevelLost{.isQuit = true});
  User::Save();
}

void GameController::Revive(int coinRevive, FailureType failureType) {
  // The express tray and cup go first, before the routine checks the board and the queue.
  if (m_ExpressDeliveryPopup && m_ExpressDeliveryPopup->IsVisible()) m_ExpressDeliveryPopup->ClearEDPackAndEDCup();
  StartRoutine(CoRevive(coinRevive, failureType));
}

Routine GameController::CoRevive(int coinRevive, FailureType failureType) {
  ShowUI();
  Board().AllPackCheckAbove(true);
  if (coinRevive != 0) {
    User::data->CoinTransaction(-coinRevive, IsInGame() ? "Revive" : "daily_challenge_revive", "InGame", true);
    User::Save();
  }
  // Once the last revive has been offered the flag stays up, so the queue is sorted instead of a
  // slot being added, whatever the failure was. BeginBooster holds back taps and matching
  // meanwhile.
  if (m_IsLastRevive) {
    BeginBooster(BoosterType::Sort);
    Queue().SortQueue({});
  } else if (failureType != FailureType::EDTimeOut) {
    // A time-out skips this, for it was not caused by a lack of space.
    QueuePuzzleCoffee().Reborn();
    co_await Seconds(kNewSlotTime);
  }
  RefreshUI();
  co_await NextFrame();
  // IsGameOver stays up until everything in flight has landed.
  co_await Until([this] { return m_TotalObjIsFlying == 0; });

  IsGameOver = false;
  // While the sort still plays this is put off until its end.
  Queue().CheckQueueToListPack();
  // With no tray left the level is won on the spot. IsGameOver must be down by now, or Win would
  // return at its first line.
  if (m_CurrentLevel->TotalTray == 0) StartRoutine(Win(true));
}

}  // namespace velmora
