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
  // Reaches a level and plays it to its end. True when it was won.
  bool PlayLevel();

  int Levels() const { return m_Levels; }
  int Wins() const { return m_Wins; }
  int Moves() const { return m_Moves; }
  // Tokens sent into the maps.
  int TokensBuilt() const { return m_TokensBuilt; }
  // The screens that it met on its way to the levels.
  const std::set<std::string>& Screens() const { return m_Screens; }

 private:
  // One tap or back key on the way to a level.
  void MoveOn();
  // Holds the build button while there are tokens to spend, as a player does who has earned them. False when the
  // button is not there.
  bool Build();
  void WaitForALife();
  // The scene, the screens and the controls in reach.
  std::string State() const;
  // Keeps a move, with the state that it was made in, for the message of a dead end.
  void Note(std::string_view move);
  // The last moves, as the message of a dead end tells them.
  std::string Trail() const;

  Driver& m_Driver;
  int m_Levels = 0;
  int m_Wins = 0;
  int m_Moves = 0;
  int m_TokensBuilt = 0;
  std::string m_LastState;
  std::set<std::string> m_Screens;
  struct Move {
    std::string entry;
    int times = 1;
  };
  // The last moves, oldest first.
  std::vector<Move> m_Trail;
};

// The record's counts that can never be below zero, by name, that are.
std::vector<std::string> NegativeBalances(const Json& record);

}  // namespace velmora
