/*
 * Finds the level to play and builds it. GetLevel copies the player's numbers, lets
 * ChooseNumberedLevel and ChooseFileAndSeed settle the file name and seed, then reads the shipped
 * file and, in game only, requests one that is not shipped. The choice travels in lvName, seed and
 * easeInfo, so these must be set before CreateLevel runs. GetCurrentTheme relies on
 * CurrentLevelToShow, which GetLevel refreshes.
 */
#include "levels/vl_level_controller.h"

#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "engine/base/enum_names.h"
#include "levels/easing_mechanism.h"
#include "levels/level.h"
#include "levels/level_files.h"
#include "levels/resources_controller.h"
#include "puzzle/controller/game_controller.h"
#include "services/analytics/vl_analytics.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr int kLevelsPerTheme = 10;
/// The fourth theme is kept for another use.
constexpr int kThemesInTurn = 3;
constexpr char kFallbackChallengeLevel[] = "SM1";

/// The name of a hard level's easy variant, or its own when it has none.
std::string EasyVariantOf(const std::string& hardName) {
  // Only the first letter changes: "H12" becomes "E12". The name must not be empty, because
  // substr(1) would throw; the one caller passes names that start with 'H'.
  const std::string easyName = "E" + hardName.substr(1);
  if (Tools::IsLevelExist(easyName)) return easyName;
  Log::Warning("File {} not found", easyName);
  return hardName;
}

}  // namespace

Async<Handle<Level>> VL_LevelController::GetLevel() {
  GameController& game = *node.Get<GameController>();
  currentLevel = User::data->level;
  CurrentLevelToShow = User::data->level_to_show;
  if (showLevelNumber && game.IsInGame()) showLevelNumber(CurrentLevelToShow);

  lvName = levelNameDebug;
  std::optional<DataLevel> dataLevel;
  // A debug name short-circuits the choice, so the player's level is not checked or looped, and
  // seed and easeInfo keep the values they already had.
  if (!lvName.empty() || ChooseNumberedLevel(game)) {
    dataLevel = ReadShippedLevel(lvName);
    // The daily challenge plays only what it ships, and a day whose level is missing plays the first.
    if (!dataLevel && !game.IsInGame()) {
      Log::Warning("The challenge level {} is missing; {} is played instead", EscapedForLog(lvName),
                   kFallbackChallengeLevel);
      lvName = kFallbackChallengeLevel;
      dataLevel = ReadShippedLevel(lvName);
    }
    // value_or turns a request without a result into an empty dataLevel, so it ends on the same
    // "Home" path as a level that does not exist.
    if (!dataLevel && game.IsInGame()) dataLevel = (co_await RequestLevel(lvName)).value_or(std::nullopt);
  }
  if (dataLevel) co_return CreateLevel(*dataLevel);
  // The saved level stays, so the next play tries it again; the player is told why the level did not open.
  ScreenManager::Load("Home", [] {
    PopupController::Open(LocalizedKey::TITLE_SOMETHING_WENT_WRONG, LocalizedKey::MESSAGE_SOMETHING_WENT_WRONG);
  });
  co_return nullptr;
}

bool VL_LevelController::ChooseNumberedLevel(GameController& game) {
  const std::vector<std::string>& names = SOManager::instance->m_Levels;
  // With 100 names, level 101 becomes 66 and is saved, while the shown number stays as it was. The
  // second condition matters for a short list: with 50 names, level 66 would not exist either, so
  // level 51 is left alone and reported as an error below.
  if (currentLevel > std::ssize(names) && std::ssize(names) >= kLoopLevel) {
    currentLevel = User::data->level = kLoopLevel;
    User::Save();
  }
  if (currentLevel < 1 || currentLevel > std::ssize(names)) {
    Log::Error("There is no level {}: the level list has {}", currentLevel, names.size());
    return false;
  }
  // Levels count from 1 and the list from 0. The range check above keeps this index valid.
  ChooseFileAndSeed(names[currentLevel - 1], game);
  return true;
}

void VL_LevelController::ChooseFileAndSeed(const std::string& name, GameController& game) {
  // Counts as a replay when the attempt that analytics is tracking belongs to the level now shown.
  const bool isReplayed = VL_Analytics::trackingAttemp().level == User::data->level_to_show;
  EaseData ease;
  lvName = name;
  // The branches are tried in order: a replayed 'B' level with the remote switch on skips easing
  // altogether, even when a default easing mode is configured. The other two branches apply only
  // when this one does not.
  if (name.starts_with('B') && isReplayed && RemoteManager::GetBoosterIntroLevel()) {
    game.IsReplayLevelIntroBooster = true;
    seed = EasingMechanism::GetNormalSeed(name);
  } else if (EasingMechanism::EasingConfigData().DDA_DefaultEasingMech != EaseMechMode::none) {
    // Here the easing result decides both file and seed. In the other branches ease keeps its
    // default values, and those are what easeInfo then reports.
    ease = EasingMechanism::TryGetEaseData(name, game.onComplete);
    lvName = ease.levelName;
    seed = ease.seed;
  } else {
    // Only lvName moves to the easy variant; the seed below is still looked up by the listed name.
    if (name.starts_with('H') && isReplayed && EasingMechanism::CanGetEaseLevel()) lvName = EasyVariantOf(name);
    seed = EasingMechanism::GetEasySeedFollowLevel(name);
  }
  easeInfo = fmt::format("ease:{0},type:{1},trigger:{2}", ease.easeOn ? "On" : "Off", EnumName(ease.easeMechMode),
                         EnumName(ease.triggerType));
  Log::Info("QA test levelInfo: {} originalLv: {} lvName: {} seed: {}, EasingLevelAmount: {}", easeInfo, name, lvName,
            seed, EasingMechanism::EasingLevelsAmount());
}

void VL_LevelController::OnLevelComplete() {
  Log::Info("OnLevelComplete");
  // Reported first, while the record still shows the level that was won.
  VL_Analytics::NexaMissionComplete();
  LevelController::OnLevelComplete();
}

void VL_LevelController::OnFailed() { VL_Analytics::NexaMissionFail(); }

Theme& VL_LevelController::GetCurrentTheme() const {
  // Ten shown levels share a theme and three themes rotate: 0 to 9 give Theme1, 10 to 19 Theme2,
  // 20 to 29 Theme3, and 30 starts again at Theme1. A negative number counts as 0, which keeps the
  // remainder from going negative.
  const auto theme = static_cast<TypeTheme>(std::max(CurrentLevelToShow, 0) / kLevelsPerTheme % kThemesInTurn);
  return Templates::Make<Theme>(ResourcesController::GetTheme(theme));
}

}  // namespace velmora
