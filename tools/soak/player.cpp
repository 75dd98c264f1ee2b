#include "soak/player.h"

#include "core/user.h"
#include "daily/challenge/stack_minigame_controller.h"
#include "daily/missions/coffee_mission_manager.h"
#include "daily/missions/coffee_mission_rules.h"
#include "drive/bot.h"
#include "economy/lives/out_of_lives_controller.h"
#include "economy/lose/lose_warning_controller.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "home/buttons/home_slots.h"
#include "home/home_controller.h"
#include "home/navigation/home_navigation_bar.h"
#include "puzzle/controller/game_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// More than the longest honest way from any screen to a level: a chain of greetings, rewards and a league's end.
constexpr int kMostMoves = 150;
// How long a player waits after trying a control or the back key, for what it starts.
constexpr float kTryTime = 0.25f;
// How long a screen may take to come in, or a reward to fly, before the player acts anyway.
constexpr float kPatience = 6;
// The moves that a dead end's message tells of.
constexpr std::size_t kTrailLength = 12;
// How often a way on is taken from one state before the player takes it for a loop, as a Play that only opens a
// store that the back key closes, and tries something else.
constexpr int kMostTries = 3;
// Seconds that a player waits at home for its buttons' gains and the popups behind them, on the way to a level.
constexpr int kMostWaitsAtHome = 20;

// What a player taps to take what is given and go on, the first that is there. Anything else is closed.
// The home's own level button comes before any other "Play": an event's button of that name leads to its own scene.
constexpr std::array kGoingOn{"Claim", "Collect", "Continue", "Next", "TapToContinue", "PlayButton", "Play", "HomeTab"};

bool IsAtALevel() {
  const Handle<GameController>& game = GameController::instance;
  // A day of the daily challenge is a level too.
  const bool isLevelScene = Scenes::Current() == "Game" || Scenes::Current() == StackMinigameController::NAME;
  return isLevelScene && game && game->CurrentLevel() && !game->IsGameOver && ScreenManager::IsNoMoreScreen() &&
         ScreenManager::PendingScreensCount() == 0 && !ScreenManager::IsChangingScene();
}

bool IsSettled() { return ScreenManager::TakesInput() && !ScreenManager::IsChangingScene(); }

bool HasNoLife() { return User::data && User::data->heart <= 0 && !User::data->heart_unlimited; }

// Home's own tab holds its Play while it plays the buttons' gains, and the popups that wait behind them come after.
bool IsHomeBusy() {
  if (Scenes::Current() != "Home" || !ScreenManager::IsNoMoreScreen() || ScreenManager::PendingScreensCount() == 0) {
    return false;
  }
  const Handle<HomeController> home = Scenes::Find<HomeController>();
  return home && home->HomeNavigationBarComponent().LastIndex() == int(TopView::HOME);
}

// What the screen stack is doing, beyond the names of its screens.
std::string StackState() {
  return fmt::format("{} waiting, {}, {}", ScreenManager::PendingScreensCount(),
                     ScreenManager::TakesInput() ? "taking input" : "not taking input",
                     ScreenManager::IsChangingScene() ? "changing the scene" : "in its scene");
}

}  // namespace

void Player::Settle() {
  for (float waited = 0; waited < kPatience && !IsSettled() && !IsAtALevel(); waited += Driver::kFrameTime) {
    m_Driver.Step();
  }
}

bool Player::Enter(std::string_view control) {
  m_Tries.clear();
  for (int move = 0; move < kMostMoves; ++move) {
    Settle();
    if (m_Driver.CanTap(control)) {
      Note(fmt::format("tap {}", control));
      m_Driver.Tap(control);
      return true;
    }
    if (IsAtALevel()) return false;
    MoveOn();
  }
  return false;
}

void Player::ReachLevel() {
  m_Tries.clear();
  for (int move = 0; move < kMostMoves; ++move) {
    Settle();
    if (IsAtALevel()) return;
    MoveOn();
  }
  std::vector<std::string> buttons;
  for (const ReachableControl& control : ReachableControls()) buttons.push_back(control.name);
  throw DriverError(
      fmt::format("a dead end: {} moves lead to no level from the scene {}, with screens [{}] ({}), "
                  "buttons [{}] and texts [{}]; the last moves: {}",
                  kMostMoves, Scenes::Current(), Join(m_Driver.Screens(), ", "), StackState(), Join(buttons, ", "),
                  Join(VisibleTexts(), " | "), Trail()));
}

void Player::Note(std::string_view move) {
  std::string entry = fmt::format("{} in {}:[{}]", move, Scenes::Current(), Join(m_Driver.Screens(), ","));
  // The same move over and over is told once, with how often.
  if (!m_Trail.empty() && m_Trail.back().entry == entry) {
    ++m_Trail.back().times;
    return;
  }
  m_Trail.push_back({std::move(entry)});
  if (m_Trail.size() > kTrailLength) m_Trail.erase(m_Trail.begin());
}

std::string Player::Trail() const {
  std::vector<std::string> moves;
  for (const Move& move : m_Trail) {
    moves.push_back(move.times == 1 ? move.entry : fmt::format("{} ({} times)", move.entry, move.times));
  }
  return Join(moves, "; ");
}

bool Player::Build() {
  const std::vector<ReachableControl> controls = ReachableControls();
  const auto control = std::ranges::find(controls, std::string("Build"), &ReachableControl::name);
  if (control == controls.end() || !User::data || User::data->token <= 0) return false;
  ++m_Moves;
  Note("build");
  const int before = User::data->token;
  m_Driver.Press(Driver::Flip(control->point));
  for (float held = 0; held < kPatience && User::data->token > 0; held += Driver::kFrameTime) m_Driver.Step();
  m_Driver.Release();
  m_TokensBuilt += before - User::data->token;
  m_Driver.Wait(1);
  return true;
}

void Player::MoveOn() {
  for (std::string& screen : m_Driver.Screens()) m_Screens.insert(std::move(screen));
  if (Build() || SpendCoins()) return;
  if (HasNoLife() && (m_Driver.TopScreen() == OutOfLivesController::NAME || m_Driver.TopScreen().empty())) {
    Note("wait for a life");
    WaitForALife();
  }
  const std::string seen = State();
  // A player waits for it there, where taps on the other tabs would start it over at each return.
  if (IsHomeBusy() && !m_Driver.CanTap("PlayButton") && ++m_Tries["a busy home"] <= kMostWaitsAtHome) {
    Note("wait for home");
    return m_Driver.Wait(1);
  }
  for (const char* name : kGoingOn) {
    if (!m_Driver.CanTap(name) || ++m_Tries[seen + name] > kMostTries) continue;
    ++m_Moves;
    Note(fmt::format("tap {}", name));
    m_Driver.Tap(name);
    // A reward flies to its counter before the next screen comes.
    return m_Driver.Wait(0.5f);
  }
  // Where the back key changed nothing, a player tries what else there is, or waits.
  if (std::exchange(m_LastState, seen) == seen) {
    const std::vector<ReachableControl> controls = ReachableControls();
    if (controls.empty()) return m_Driver.Wait(1);
    ++m_Moves;
    const ReachableControl& control = Random::Pick(controls);
    Note(fmt::format("tap {} at random", control.name));
    m_Driver.Tap(Driver::Flip(control.point));
    // A scene that plays out a result (a duel's end) shows its way on only once it has played.
    return m_Driver.Wait(kTryTime);
  }
  ++m_Moves;
  Note("back");
  m_Driver.Back();
  m_Driver.Wait(kTryTime);
}

std::string Player::State() const {
  std::string state = Scenes::Current() + ":" + Join(m_Driver.Screens(), ",") + ":";
  for (const ReachableControl& control : ReachableControls()) state += control.name + ",";
  return state;
}

void Player::WaitForALife() {
  m_Driver.Pause();
  m_Driver.Skip(User::data->heart_remain_time + 1.0);
  m_Driver.Resume();
  m_Driver.Wait(1);
}

namespace {

// The taps of a level before a player reaches for a booster: an undo needs a move to take back.
constexpr int kTapsBeforeABooster = 2;
// A player who holds boosters uses one in about one level of this many, beyond what the missions ask.
constexpr int kLevelsPerBooster = 4;
// The boosters that act at once, by their control's name and what the record holds of each. The wand waits for a
// tray to be picked, which the level's player does not do.
constexpr std::array kBoosters{std::pair{"Undo", &UserData::booster_undo}, std::pair{"Sort", &UserData::booster_sort},
                               std::pair{"AddSlots", &UserData::booster_add_slot}};

// The booster that a mission of the joined window asks for while its last task is not reached: the one it names,
// or "" for any.
std::optional<std::string> BoosterAskedFor() {
  const UserData& user = *User::data;
  if (!user.in_coffee_mission_time || !CoffeeMissionManager::instance) return std::nullopt;
  for (const auto& [key, progress] : user.coffee_mission_progress) {
    const CoffeeSingleMissionData* mission = CoffeeMissionManager::instance->Find(key);
    if (mission && mission->action == MissionAction::USE_BOOSTER && progress.progress < mission->Total()) {
      return mission->condition.value_or("");
    }
  }
  return std::nullopt;
}

// A mission of the joined window asks for a play-on for the chest that the player is after. A level played on after
// a full bar is mostly lost, so a player goes for the task in front of it only.
bool IsPlayOnAskedFor() {
  const UserData& user = *User::data;
  if (!user.in_coffee_mission_time || !CoffeeMissionManager::instance) return false;
  const int stage = CurrentMissionStage();
  return std::ranges::any_of(user.coffee_mission_progress, [stage](const auto& entry) {
    const CoffeeSingleMissionData* mission = CoffeeMissionManager::instance->Find(entry.first);
    if (!mission || mission->action != MissionAction::USE_PLAY_ON) return false;
    const std::optional<int> amount = mission->AmountOf(stage);
    return amount && entry.second.progress < *amount;
  });
}

// The booster that a player holding some reaches for in this level, or none.
const char* BoosterToUse() {
  std::vector<const char*> held;
  for (const auto& [name, count] : kBoosters) {
    if ((*User::data).*count > 0) held.push_back(name);
  }
  if (held.empty()) return nullptr;
  const std::optional<std::string> asked = BoosterAskedFor();
  if (asked && !asked->empty()) {
    const auto named = std::ranges::find(held, *asked);
    if (named != held.end()) return *named;
  }
  if (asked || Random::Range(0, kLevelsPerBooster) == 0) return Random::Pick(held);
  return nullptr;
}

}  // namespace

bool Player::PlayLevel() {
  ReachLevel();
  const bool isMainGame = Scenes::Current() == "Game";
  PlayResult result;
  if (!m_HasPlayedOn && IsPlayOnAskedFor()) {
    // After a play-on, as the missions ask, once a sitting: the bar filled on purpose, a video for the space, and on
    // to the end.
    m_HasPlayedOn = true;
    ClosePopups(m_Driver);
    if (RunOutOfSpace(m_Driver) && m_Driver.CanTap("Video")) {
      Note("play on");
      ++m_Moves;
      m_Driver.Tap("Video");
      m_Driver.Wait(2);
    }
    result = velmora::PlayLevel(m_Driver);
  } else if (const char* booster = BoosterToUse()) {
    // A few taps, the booster if the level still runs, and on to the end.
    result = velmora::PlayLevel(m_Driver, kTapsBeforeABooster);
    if (result.taps == kTapsBeforeABooster && IsAtALevel() && m_Driver.CanTap(booster)) {
      Note(fmt::format("use {}", booster));
      m_Driver.Tap(booster);
      m_Driver.Wait(1);
      ++m_BoostersUsed;
    }
    if (result.taps == kTapsBeforeABooster) result = velmora::PlayLevel(m_Driver);
  } else {
    result = velmora::PlayLevel(m_Driver);
  }
  // A level that is still on but took not one tap of the bot is one that a player could not play on either.
  if (result.taps == 0 && IsAtALevel()) {
    throw DriverError(fmt::format("the level {} takes no tap; the last moves: {}", User::data->level_to_show, Trail()));
  }
  const bool won = result.won;
  ++m_Levels;
  m_Wins += won ? 1 : 0;
  m_MainGameWins += won && isMainGame ? 1 : 0;
  return won;
}

// ---- What a career takes on its way, beyond the levels

namespace {

// Coins that a player keeps in hand before spending on lives or a continue.
constexpr int kCoinsKept = 1500;
// More than the longest honest visit of one event: its greetings, a claim or two, a chest, a pack and the way back.
constexpr int kMostVisitMoves = 40;
// What a player taps on an event's screen to take what it gives or to join it, the first that is there.
// A name stands for every control whose name starts with it ("Claim" for "Claim Free 2"). The videos are watched: a
// player who wants the reward sits through them.
// "Refresh" starts the cinema's next set of cups once every cup of the last is open.
constexpr std::array kTaking{"Claim", "Collect", "Open",     "FreeSpin", "TimedReward", "WatchVideo", "Video",
                             "Join",  "Start",   "Activate", "Reveal",   "Continue",    "Next",       "TapToContinue",
                             "Skip",  "Block",   "Chest",    "Pass",     "Cup",         "Refresh"};
// The events whose Play on their own screen leads to their own level, which the career plays.
constexpr std::array kPlayedFromTheirScreen{"DailyChallenge"};
// The home's buttons beside the events' slots that give something: the lucky wheel and the reward chain.
constexpr std::array kOtherHomeButtons{"Spin", "JoyBundle"};
// From home to the profile's looks, which sell for coins.
constexpr std::array kToTheLooks{"Avatar", "EditProfile"};
constexpr std::array kLooksForSale{"Frames", "Badges"};
// How long the home's buttons stay as they are before they count as all come in.
constexpr float kButtonsStill = 0.5f;
// How long a player looks at an event's screen as it comes in.
constexpr float kLookTime = 2.5f;
// Longer than an advert takes before its reward can be collected.
constexpr float kAdvertPatience = 4;
// Taps on one control that gives, while nothing else changes.
constexpr int kMostTapsOnOne = 3;
// Holds of the build button in one visit: more than the parts that a session's tokens can finish.
constexpr int kMostHolds = 20;
// The controls that leave home for a level; a visit of the events does not take them.
constexpr std::array kToALevel{"PlayButton", "Play"};

bool IsAtBareHome() {
  return Scenes::Current() == "Home" && ScreenManager::IsNoMoreScreen() && ScreenManager::PendingScreensCount() == 0 &&
         !ScreenManager::IsChangingScene();
}

}  // namespace

bool Player::SpendCoins() {
  if (!User::data || User::data->money < kCoinsKept) return false;
  const std::string top = m_Driver.TopScreen();
  const char* spend = top == OutOfLivesController::NAME    ? "Refill"
                      : top == LoseWarningController::NAME ? "PlayOn"
                                                           : nullptr;
  if (!spend || !m_Driver.CanTap(spend)) return false;
  const int before = User::data->money;
  ++m_Moves;
  m_Driver.Tap(spend);
  m_Driver.Wait(1);
  m_CoinsSpent += std::max(0, before - User::data->money);
  return true;
}

void Player::AwaitHomeButtons() {
  std::string last;
  float still = 0;
  for (float waited = 0; waited < kPatience && still < kButtonsStill; waited += Driver::kFrameTime) {
    const std::string state = State();
    still = state == last && !ReachableControls().empty() ? still + Driver::kFrameTime : 0;
    last = state;
    m_Driver.Step();
  }
}

void Player::Shop() {
  if (!User::data || User::data->money < kCoinsKept || !ReachHome() || !IsAtBareHome()) return;
  const int before = User::data->money;
  for (const char* step : kToTheLooks) {
    if (!m_Driver.CanTap(step)) return;
    ++m_Moves;
    m_Driver.Tap(step);
    for (float waited = 0; waited < kPatience && (!IsSettled() || !m_Driver.CanTap("Close"));
         waited += Driver::kFrameTime) {
      m_Driver.Step();
    }
  }
  // The first look for sale on each page, frames first: the cheapest are there.
  for (const char* page : kLooksForSale) {
    if (User::data->money < kCoinsKept || !m_Driver.CanTap(page)) continue;
    ++m_Moves;
    m_Driver.Tap(page);
    m_Driver.Wait(0.5f);
    for (const ReachableControl& control : ReachableControls()) {
      if (!control.name.starts_with("Buy")) continue;
      ++m_Moves;
      m_Driver.Tap(Driver::Flip(control.point));
      m_Driver.Wait(1);
      break;
    }
  }
  m_CoinsSpent += std::max(0, before - User::data->money);
}

bool Player::ReachHome() {
  for (int move = 0; move < kMostMoves; ++move) {
    for (float waited = 0; waited < kPatience && !IsSettled() && !IsAtALevel(); waited += Driver::kFrameTime) {
      m_Driver.Step();
    }
    // Home is its own tab: a greeting may have left the album's, the challenge's or the league's open.
    if (Scenes::Current() == "Home" && m_Driver.Screens().empty() && !m_Driver.CanTap("PlayButton") &&
        m_Driver.CanTap("HomeTab")) {
      Note("tap HomeTab");
      m_Driver.Tap("HomeTab");
      m_Driver.Wait(1);
      continue;
    }
    if (IsAtBareHome()) return AwaitHomeButtons(), true;
    if (IsAtALevel()) return false;
    if (Scenes::Current() == "Home" && std::ranges::any_of(kToALevel, [&](const char* name) {
          return m_Driver.CanTap(name) && m_Driver.Screens().empty();
        })) {
      return true;
    }
    MoveOn();
  }
  return false;
}

bool Player::TakeFromEvent(std::map<std::string, int>& taken) {
  if (Build() || SpendCoins()) return true;
  const std::string state = State();
  const std::vector<ReachableControl> controls = ReachableControls();
  for (const char* name : kTaking) {
    for (const ReachableControl& control : controls) {
      if (!control.name.starts_with(name)) continue;
      // Going on can take a few taps while a reward counts up; what gives is taken a few times at most.
      const bool goesOn = std::ranges::find(kGoingOn, std::string_view(name)) != kGoingOn.end();
      // Controls of one name (a page of chests) are told apart by where they lie.
      const std::string key = fmt::format("{}|{}@{:.0f},{:.0f}", state, control.name, control.point.x, control.point.y);
      if (!goesOn && ++taken[key] > kMostTapsOnOne) continue;
      ++m_Moves;
      m_Driver.Tap(Driver::Flip(control.point));
      m_Driver.Wait(0.5f);
      // A control that changed nothing, as a cup already open, is not tried again: a player sees that it is done.
      if (!goesOn && State() == state) taken[key] = kMostTapsOnOne;
      return true;
    }
  }
  return false;
}

void Player::BuildAll() {
  for (int hold = 0; hold < kMostHolds && ReachHome() && Build();) ++hold;
}

void Player::VisitEvents() {
  // What was earned goes into the maps first.
  BuildAll();
  std::vector<std::string> buttons{std::begin(kOtherHomeButtons), std::end(kOtherHomeButtons)};
  for (const HomeSlot& slot : HomeSlots::All()) buttons.emplace_back(slot.name);
  for (const std::string& button : buttons) {
    if (!ReachHome() || !IsAtBareHome() || !m_Driver.CanTap(button)) continue;
    m_EventsShown.insert(button);
    ++m_Moves;
    m_Driver.Tap(button);
    // A player looks at what the screen shows before acting: its greeting, a milestone reached, a chest filling.
    m_Driver.Wait(kLookTime);
    std::map<std::string, int> taken;
    for (int move = 0; move < kMostVisitMoves; ++move) {
      // A screen that has come in may still be bringing in its controls.
      for (float waited = 0; waited < kPatience && (!IsSettled() || ReachableControls().empty());
           waited += Driver::kFrameTime) {
        m_Driver.Step();
      }
      for (std::string& screen : m_Driver.Screens()) m_Screens.insert(std::move(screen));
      // An event's Play leads into a level or into the event's own scene: the visit ends there.
      if (Scenes::Current() != "Home" || IsAtBareHome()) break;
      if (TakeFromEvent(taken)) continue;
      // The daily challenge is played from its own screen, in its own scene; the visit ends there.
      if (std::ranges::find(kPlayedFromTheirScreen, button) != kPlayedFromTheirScreen.end() &&
          m_Driver.CanTap("Play")) {
        ++m_Moves;
        m_Driver.Tap("Play");
        m_Driver.Wait(0.5f);
        continue;
      }
      // An advert plays before it pays, with only its close in reach.
      for (float waited = 0; waited < kAdvertPatience && ReachableControls().size() <= 1;
           waited += Driver::kFrameTime) {
        m_Driver.Step();
      }
      if (TakeFromEvent(taken)) continue;
      ++m_Moves;
      m_Driver.Back();
      m_Driver.Wait(0.5f);
    }
    if (Scenes::Current() != "Home") return;
  }
}

std::vector<std::string> NegativeBalances(const Json& record) {
  static constexpr std::array kCounts{"money",
                                      "token",
                                      "heart",
                                      "booster_add_slot",
                                      "booster_sort",
                                      "booster_undo",
                                      "booster_magic_wand",
                                      "challenge_ticket",
                                      "live_ops_token",
                                      "spinFree",
                                      "piggy_saving_amount"};
  std::vector<std::string> negative;
  for (const char* name : kCounts) {
    if (record[name].AsInt() < 0) negative.push_back(fmt::format("{} is {}", name, record[name].AsInt()));
  }
  return negative;
}

}  // namespace velmora
