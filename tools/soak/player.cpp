#include "soak/player.h"

#include "core/user.h"
#include "daily/challenge/stack_minigame_controller.h"
#include "drive/bot.h"
#include "economy/lives/out_of_lives_controller.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "puzzle/controller/game_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// More than the longest honest way from any screen to a level: a chain of greetings, rewards and a league's end.
constexpr int kMostMoves = 150;
// How long a screen may take to come in, or a reward to fly, before the player acts anyway.
constexpr float kPatience = 6;
// The moves that a dead end's message tells of.
constexpr std::size_t kTrailLength = 12;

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

// What the screen stack is doing, beyond the names of its screens.
std::string StackState() {
  return fmt::format("{} waiting, {}, {}", ScreenManager::PendingScreensCount(),
                     ScreenManager::TakesInput() ? "taking input" : "not taking input",
                     ScreenManager::IsChangingScene() ? "changing the scene" : "in its scene");
}

}  // namespace

void Player::ReachLevel() {
  for (int move = 0; move < kMostMoves; ++move) {
    for (float waited = 0; waited < kPatience && !IsSettled() && !IsAtALevel(); waited += Driver::kFrameTime) {
      m_Driver.Step();
    }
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
  if (Build()) return;
  if (HasNoLife() && (m_Driver.TopScreen() == OutOfLivesController::NAME || m_Driver.TopScreen().empty())) {
    Note("wait for a life");
    WaitForALife();
  }
  for (const char* name : kGoingOn) {
    if (!m_Driver.CanTap(name)) continue;
    ++m_Moves;
    Note(fmt::format("tap {}", name));
    m_Driver.Tap(name);
    // A reward flies to its counter before the next screen comes.
    return m_Driver.Wait(0.5f);
  }
  // Where the back key changed nothing, a player tries what else there is, or waits.
  const std::string state = State();
  if (std::exchange(m_LastState, state) == state) {
    const std::vector<ReachableControl> controls = ReachableControls();
    if (controls.empty()) return m_Driver.Wait(1);
    ++m_Moves;
    const ReachableControl& control = Random::Pick(controls);
    Note(fmt::format("tap {} at random", control.name));
    return m_Driver.Tap(Driver::Flip(control.point));
  }
  ++m_Moves;
  Note("back");
  m_Driver.Back();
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

bool Player::PlayLevel() {
  ReachLevel();
  const bool won = velmora::PlayLevel(m_Driver).won;
  ++m_Levels;
  m_Wins += won ? 1 : 0;
  return won;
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
