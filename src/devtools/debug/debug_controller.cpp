/*
 * Changes the player's record, jumps to levels and sets off ads, events and analytics from one
 * screen of buttons. The handlers act straight on User::data, the running game or the managers,
 * and those that alter a balance shown here call Refresh afterwards. Some save at once, while
 * others only change the record in memory. The two that replace the whole record, the wipe and the
 * cloud load, end by asking the app to quit.
 */
#include "devtools/debug/debug_controller.h"

#include "config/const.h"
#include "config/items/currencies.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"
#include "devtools/debug/debug_remote_controller.h"
#include "devtools/debug/fps.h"
#include "economy/lives/heart_manager.h"
#include "economy/piggy_bank/piggy_rules.h"
#include "engine/base/enum_names.h"
#include "engine/host/clock.h"
#include "engine/host/prefs.h"
#include "puzzle/controller/game_controller.h"
#include "schedule/event_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/vl_analytics.h"
#include "services/cloud/save_game_service.h"
#include "services/publisher/publisher.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr int kDebugCoins = 1000;
constexpr int kDebugTokens = 100;
constexpr int kDebugUndos = 5;
constexpr int kDebugPiggyCoins = 999;
constexpr int kDebugTickets = 10;
constexpr int kDebugStars = 1000;
constexpr char kDebugSource[] = "Debug Menu";

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

/// Gives the seed to the level that has just loaded, when the text is a number.
void ApplySeed(const std::string& seedText) {
  // Text that does not parse leaves the level's seed alone, so the field may hold anything.
  if (const auto seed = ParseNumber<int>(seedText); seed && GameController::instance) {
    GameController::instance->DebugSeed(*seed);
  }
}

}  // namespace

void DebugController::Open() {
  ScreenManager::Add<DebugController>({.showAnimation = "RightShow", .hideAnimation = "RightHide"});
}

void DebugController::Refresh() {
  const UserData& record = *User::data;
  m_CoffeeTokenText->SetText(std::to_string(record.token) + " tokens");
  m_CoinText->SetText(std::to_string(record.money) + " coins");
  m_PiggyText->SetText(std::to_string(record.piggy_saving_amount) + " piggy");
  // Without an ads manager its three flags read False, and the screen still opens.
  const AdsManager* ads = AdsManager::instance ? AdsManager::instance.Get() : nullptr;
  const auto ready = [](bool flag) { return std::string("Ready: ") + TrueOrFalse(flag); };
  m_BannerText->SetText(ready(ads && ads->bannerReady));
  // Two answers side by side, the manager's flag and then the publisher's own, so "Ready: True
  // False" means that they disagree. The rewarded line below works the same way.
  m_InterText->SetText(ready(ads && ads->interReady) + " " + TrueOrFalse(PRPInterstitials::IsReady()));
  m_RewardText->SetText(ready(ads && ads->rewardReady) + " " + TrueOrFalse(PRPRewardedAds::IsReady()));
}

void DebugController::OnKeyBack() { ScreenManager::Close(); }

void DebugController::OnAddCoinButtonTap() {
  User::data->CoinTransaction(kDebugCoins, kDebugSource, kDebugSource);
  User::Save();
  Refresh();
}

void DebugController::OnAddCoffeeTokenButtonTap() {
  TokenTransaction(kDebugTokens, kDebugSource, kDebugSource);
  User::Save();
  Refresh();
}

void DebugController::OnHomeButtonTap() { ScreenManager::Load("Home"); }

void DebugController::OnGoToLevelButtonTap() {
  const std::string level = m_TestLevelIndex;
  const std::string seed = m_SeedText->Text();
  // A number such as 12 becomes the player's level, and 0 or less is ignored. Any other text is
  // handed to DebugLevel once the scene has loaded.
  if (const auto number = ParseNumber<int>(level)) {
    if (*number <= 0) return;
    User::data->SetLevelToShow(*number);
    User::data->level = *number;
    // The level is set before the load, so that the scene finds it on starting. The callback holds
    // a copy of the seed and not this screen, which may be gone by then.
    ScreenManager::Load(std::string(GameController::GAME_SCENE_NAME), [seed] { ApplySeed(seed); });
    return;
  }
  ScreenManager::Load(std::string(GameController::GAME_SCENE_NAME), [level, seed] {
    if (GameController::instance) GameController::instance->DebugLevel(level);
    // Comes after DebugLevel, so that the seed goes to the level chosen there and not to the one
    // the scene opened with.
    ApplySeed(seed);
  });
}

void DebugController::OnEndLeagueTap() {
  if (User::data->level_to_show < Const::LEVEL_UNLOCK_LEAGUE) return;
  User::data->league_ended = true;
  User::Save();
}

void DebugController::OnClearAllData() {
  Prefs::DeleteAll();
  // Loading after the wipe replaces the record in memory; without it, the save below would write
  // the old one back.
  User::Load();
  User::Save();
  Frame::RequestQuit();
}

void DebugController::LoadCloudData() { StartTask(CoLoadCloudData()); }

// The local record goes only once a cloud copy is in hand: a refused sign-in or an empty slot must not cost the game.
Routine DebugController::CoLoadCloudData() {
  // Serves for the progress message too; the other calls end the routine through co_return.
  const auto refuse = [this](std::string why) { m_StatusText->SetText(std::move(why)); };
  refuse("Signing in...");
  // A missing result becomes a default CloudResult, so that the checks have an object to read.
  const CloudResult signIn = (co_await SaveGameService::SignInForSaveGameAsync()).value_or(CloudResult{});
  if (!signIn.success) co_return refuse("Sign-in failed: " + signIn.message);
  const CloudResult load = (co_await SaveGameService::LoadFromCloudAsync()).value_or(CloudResult{});
  if (!load.success || load.data.empty()) co_return refuse("No cloud copy: " + load.message);
  // Stays null when parsing throws, so the one test after the try turns away both an unreadable
  // copy and one that yields no record.
  std::unique_ptr<UserData> record;
  try {
    record = User::Parse(load.data);
  } catch (const JsonError& error) {
    Log::Warning("VL: the cloud copy cannot be read: {}", error.what());
  }
  if (!record) co_return refuse("The cloud copy holds no record");

  // The local data goes here, so every step that can refuse has to stay above this line. The
  // connection flags are set before Adopt, because the move leaves this pointer empty.
  Prefs::DeleteAll();
  record->IsConnected = record->IsSignedIn = true;
  User::Adopt(std::move(record));
  User::Save();
  Frame::RequestQuit();
}

void DebugController::OnAddHeartButtonTap() { HeartManager::AddHeart("debug"); }

void DebugController::AddUndo() {
  User::data->booster_undo += kDebugUndos;
  // The screen can be open without a level, and then there is no game to refresh.
  if (GameController::instance) GameController::instance->RefreshUI();
}

void DebugController::OnBannerButtonTap() { PRPBanners::Show(); }

void DebugController::OnInterstitialButtonTap() {
  PRPInterstitials::ShowWithILRD("debug", [](const auto&) { Log::Info("VL: Interstitial: onContinueAction"); });
}

void DebugController::OnRewardButtonTap() {
  PRPRewardedAds::Show("debug", [](bool rewarded) { Log::Info("VL: Rewarded: {}", TrueOrFalse(rewarded)); });
}

// The win runs on the level's controller, so that closing this screen does not cut it short.
void DebugController::OnWinButtonTap() {
  const Handle<GameController> game = GameController::instance;
  // Needs a level that is loaded and not yet over; otherwise this screen simply stays open.
  if (!game || !game->CurrentLevel() || game->IsGameOver) return;
  ScreenManager::Destroy();
  game->StartTask(game->Win(true));
}

void DebugController::OnCrashButtonTap() {
  // Thrown out of the handler on purpose: catching it here would leave the crash reporter nothing
  // to report.
  throw std::runtime_error("Debug: the crash button was pressed, for the crash reporter");
}

void DebugController::OnRemoteButtonTap() {
  ScreenManager::Add<DebugRemoteController>({.showAnimation = "RightShow", .hideAnimation = "RightHide"});
}

void DebugController::OnAddPiggyCoinButton() {
  AddPiggySaving(kDebugPiggyCoins);
  // The date is stamped at each tap that finds the bank full, not only at the one that fills it.
  if (IsPiggyFull()) {
    User::data->piggy_last_full_date = Clock::Now();
    User::Save();
  }
  Refresh();
}

void DebugController::OnAddChallengeTicket() { TicketTransaction(kDebugTickets, "test"); }

void DebugController::OnFpsButtonTap() {
  if (Fps::instance) Fps::instance->Show();
}

void DebugController::OnEndInfiLiveButtonTap() { HeartManager::SetNotUnlimited(); }

// Each line goes through the code that applies one record of the remote schedule. Nothing is saved: the next remote
// refresh puts the schedule back.
void DebugController::OnTurnOnLOETap() {
  const std::string today = std::to_string(static_cast<int>(Clock::Today().DayOfWeek()));
  const int level = User::data->level_to_show;
  for (const DebugEntries::EventLine& line : DebugEntries::EventLines()) {
    // The unlock level is the player's own, so no event is left waiting for a higher one. Only the
    // TimeAndUnlock lines also get a schedule, which starts on today's weekday and has no
    // interval.
    EventRV record{.eventType = std::string(EnumName(line.kind)), .unlockedLevel = level};
    if (line.line == DebugEntries::Line::TimeAndUnlock) {
      record.startedDay = today;
      record.hasInterval = false;
      record.intervalDays = 0;
    }
    EventManager::ApplySetupRecord(record);
  }
}

void DebugController::OnSendAnalyticsTap() {
  const auto& uuid = User::data->save_uuid;
  // Sends a load state and a load error in a row under the same save id, so one tap covers both
  // kinds of event.
  VL_Analytics::NexaSaveState("Load", uuid);
  VL_Analytics::NexaSaveStateError("Load", "Failed to open saved game", uuid);
}

// Adds to the record in memory without saving or refreshing, as this screen does not show the star
// total.
void DebugController::OnAddCollectionStarShop() { User::data->collection_card_total_star += kDebugStars; }

}  // namespace velmora
