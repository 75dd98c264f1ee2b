#pragma once

#include "drive/driver.h"

namespace velmora {

// Plays as a person would, with taps and the back key only: takes what the popups give, leaves the offers, goes
// home and presses play. Out of lives, it waits for the next one with the game in the background.
class Player {
 public:
  explicit Player(Driver& driver) : m_Driver(driver) {}

  // Until a level takes taps. Throws DriverError at a dead end: a state that no tap or back key leaves for a level.
  void ReachLevel();
  // Takes what the popups give until the control is in reach, and taps it. False when a level or a dead end came
  // first.
  bool Enter(std::string_view control);
  // Reaches a level and plays it to its end. True when it was won.
  bool PlayLevel();

  int Levels() const { return m_Levels; }
  int Wins() const { return m_Wins; }
  // The levels of the main game among the wins, without the daily challenge's days.
  int MainGameWins() const { return m_MainGameWins; }
  int Moves() const { return m_Moves; }
  // Boosters used in the levels, as a player uses those that the rewards gave, and those that the missions ask for.
  int BoostersUsed() const { return m_BoostersUsed; }
  // Tokens sent into the maps.
  int TokensBuilt() const { return m_TokensBuilt; }
  // The screens that it met on its way to the levels.
  const std::set<std::string>& Screens() const { return m_Screens; }

  // ---- What a career takes on its way, beyond the levels

  // Goes on, as to a level, until home shows with nothing over it. False when a level came first.
  bool ReachHome();
  // Goes home and holds the build button while the tokens in hand can lay bricks.
  void BuildAll();
  // At home, opens each event's button that is shown, takes what its screens give, joins what it can and comes back.
  // Stops early when a tap leads into a level or an event's own scene.
  void VisitEvents();
  // At home with coins to spare, buys a look for the profile; coins are what the levels and the events pay, and a
  // player spends them.
  void Shop();
  // Holds the build button while there are tokens to spend, as a player does who has earned them. False when the
  // button is not there.
  bool Build();
  // The home buttons of the events that it met.
  const std::set<std::string>& EventsShown() const { return m_EventsShown; }
  // Coins spent on lives, continues and looks, where a player with coins to spare spends them.
  int CoinsSpent() const { return m_CoinsSpent; }

 private:
  // Runs frames while a screen comes in or goes, for a while at most.
  void Settle();
  // One tap or back key on the way to a level.
  void MoveOn();
  void WaitForALife();
  // The scene, the screens and the controls in reach.
  std::string State() const;
  // Keeps a move, with the state that it was made in, for the message of a dead end.
  void Note(std::string_view move);
  // The last moves, as the message of a dead end tells them.
  std::string Trail() const;
  // Until the home's buttons have come in and stay.
  void AwaitHomeButtons();
  // Refills the lives or buys a continue with coins, when the popup asks and the coins are there. True when it did.
  bool SpendCoins();
  // On an event's screen: takes the first control that gives, joins or goes on, a few times at most in one state
  // (`taken` counts them). False when there is nothing left to take.
  bool TakeFromEvent(std::map<std::string, int>& taken);

  Driver& m_Driver;
  int m_Levels = 0;
  int m_Wins = 0;
  int m_MainGameWins = 0;
  int m_Moves = 0;
  int m_TokensBuilt = 0;
  int m_BoostersUsed = 0;
  std::string m_LastState;
  std::set<std::string> m_Screens;
  struct Move {
    std::string entry;
    int times = 1;
  };
  // The last moves, oldest first.
  std::vector<Move> m_Trail;
  // How often each way on was taken from each state, on the way to this level.
  std::map<std::string, int> m_Tries;
  std::set<std::string> m_EventsShown;
  int m_CoinsSpent = 0;
  // A level of this sitting has been played on for a mission.
  bool m_HasPlayedOn = false;
};

// The record's counts that can never be below zero, by name, that are.
std::vector<std::string> NegativeBalances(const Json& record);

}  // namespace velmora
