#include "drive/bot.h"

#include "boosters/popups/claim_new_booster_controller.h"
#include "boosters/wand/magic_wand_booster.h"
#include "drive/board_view.h"
#include "economy/lose/lose_warning_controller.h"
#include "level_rules/players.h"
#include "level_rules/running_level.h"
#include "obstacles/pack_glue.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Longer than the slowest chain of effects that frees a tray: a key's way through the box into its lock.
constexpr float kEffectsTime = 8;
// More careless taps than any bar takes to fill.
constexpr int kMostCarelessTaps = 60;
constexpr int kMostPlans = 4;

bool CanMove(const PackCoffee& pack) {
  if (pack.m_PackGlue) return pack.m_PackGlue->CanMove() && !pack.m_IsMysteryBox;
  const auto isFree = [](const PackCoffee& tray) {
    return tray.IsReady() && !tray.m_IsMysteryBox && !tray.node.FindInParents<PackContainer>();
  };
  return isFree(pack) && (!pack.linkedPack || isFree(*pack.linkedPack));
}

class Bot {
 public:
  Bot(Driver& driver, int mostTaps) : m_Driver(driver), m_MostTaps(mostTaps) {
    driver.WaitUntil("a level", [] {
      return GameController::instance && GameController::instance->CurrentLevel() && !ScreenManager::IsChangingScene();
    });
    m_Game = GameController::instance;
  }

  // False when the level is over.
  bool Settle() {
    return Await(Driver::kPatience, [&] { return ClearTheWay() && IsAtRest(); });
  }

  PlayResult Play() {
    // One plan is enough unless something else interferes.
    for (int plan = 0; plan < kMostPlans && Settle(); ++plan) {
      const auto [puzzle, packs] = rules::RunningLevel::Read(*m_Game);
      const std::optional<std::vector<int>> solution = rules::Solve(puzzle);
      const std::vector<int> taps = solution ? *solution : rules::PlayToTheEnd(puzzle);
      if (std::ranges::all_of(taps, [&](int tray) { return m_Taps < m_MostTaps && Tap(packs[tray]); })) break;
      if (m_Taps == m_MostTaps) {
        Settle();
        return {false, m_Taps};
      }
    }
    // Pairs that do not fit the last slot bring up a popup without ending the level.
    Await(Driver::kPatience, [&] { return !m_Driver.TopScreen().empty(); });
    return {m_Game && m_Game->Queue().TotalCupCoffee() == 0, m_Taps};
  }

 private:
  bool IsOver() const { return !m_Game || m_Game->IsGameOver; }

  // False when the level ends or the time runs out first.
  bool Await(float seconds, const std::function<bool()>& condition) {
    for (int frames = static_cast<int>(seconds / Driver::kFrameTime); frames > 0 && !IsOver(); --frames) {
      if (condition()) return true;
      m_Driver.Step();
    }
    return false;
  }

  bool IsAtRest() const {
    const auto isBusy = [](const Handle<PackCoffee>& pack) {
      return pack->IsMoving || (pack->IsFullSlot && (!pack->linkedPack || pack->linkedPack->IsFullSlot));
    };
    return m_Game->IsGameReady && !m_Game->IsPlayingBooster() && m_Game->m_TotalObjIsFlying == 0 &&
           !m_Game->Queue().IsProcessing && std::ranges::none_of(m_Game->Board().SlottedPacks(), isBusy);
  }

  // Closes the popup on top, if there is one, and spends a magic wand that waits for its tray. True when the board
  // is in reach.
  bool ClearTheWay() {
    if (!m_Driver.TopScreen().empty() && ScreenManager::TakesInput()) {
      // The gift of a new booster is the one popup that the back key leaves open.
      m_Driver.TopScreen() == ClaimNewBoosterController::NAME&& m_Driver.CanTap("Claim") ? m_Driver.Tap("Claim")
                                                                                         : m_Driver.Back();
    } else if (IsWandWaiting() && ScreenManager::IsNoMoreScreen() && !ScreenManager::IsChangingScene()) {
      SpendTheWand();
    }
    return !IsOver() && ScreenManager::IsNoMoreScreen() && ScreenManager::PendingScreensCount() == 0 &&
           !ScreenManager::IsChangingScene();
  }

  // The wand takes the board's taps until it has cleared a tray. A tap meant for something else can start it: the
  // hard level's banner lets taps through to the boosters.
  static bool IsWandWaiting() {
    const Handle<MagicWandBooster> wand = Scenes::Find<MagicWandBooster>();
    return wand && wand->IsModeOn();
  }

  // On a tray that a tap reaches, as a player would choose one, or else on any.
  void SpendTheWand() {
    const BoardView board = BoardView::Read();
    if (board.trays.empty()) return;
    const auto reached = std::ranges::find_if(board.trays, &TrayView::tappable);
    m_Driver.Tap((reached == board.trays.end() ? board.trays.front() : *reached).point);
  }

  bool Tap(const Handle<PackCoffee>& pack) {
    std::optional<Vec2> point;
    const auto isInReach = [&] { return ClearTheWay() && pack && CanMove(*pack) && (point = FindTapPoint(*pack)); };
    if (!Settle() || !Await(kEffectsTime, isInReach)) return false;
    m_Driver.Tap(Driver::Flip(*point));
    ++m_Taps;
    return Await(kEffectsTime, [&] { return !pack || pack->CurrentSlot(); });
  }

  Driver& m_Driver;
  Handle<GameController> m_Game;
  int m_MostTaps;
  int m_Taps = 0;
};

}  // namespace

PlayResult PlayLevel(Driver& driver, int mostTaps) { return Bot(driver, mostTaps).Play(); }

void ClosePopups(Driver& driver) { Bot(driver, 0).Settle(); }

bool RunOutOfSpace(Driver& driver) {
  const auto isOffered = [&driver] {
    return driver.TopScreen() == LoseWarningController::NAME && ScreenManager::TakesInput();
  };
  for (int taps = 0; taps < kMostCarelessTaps && !isOffered(); ++taps) {
    if (!driver.TopScreen().empty()) {
      if (ScreenManager::TakesInput()) driver.Back();
      driver.Wait(0.5f);
      continue;
    }
    const BoardView board = BoardView::Read();
    if (board.over) return false;
    const auto last = std::ranges::find_if(board.trays.rbegin(), board.trays.rend(), &TrayView::tappable);
    if (last != board.trays.rend()) driver.Tap(last->point);
    driver.Wait(0.5f);
  }
  driver.WaitUntil("the offer to play on", [&] { return isOffered() || BoardView::Read().over; });
  return isOffered();
}

}  // namespace velmora
