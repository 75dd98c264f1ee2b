#pragma once

#include "competitions/league/leader_board.h"
#include "competitions/league/league_rules.h"

namespace velmora {

/// The weekly league's page: the cups of all leagues, the countdown and the board. It ends a week that is over.
class League : public LeaderBoard {
 public:
  void Build(Node& root);

  /// Shows the new week, with fresh rivals.
  void ResetRank(LeagueRank league);
  /// Makes the player's cup turn into the one that the next ResetRank shows.
  void UpdateCup();
  /// Lifts the board above the screens and their shields, or puts it back into the page.
  void RaiseBoard(bool raised) { m_DetailCanvas->SetEnabled(raised); }

  void OnClickInfoButton();
  void OnClickLeagueCupButton(int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void CreateDataBoard();
  virtual void EndLeague();
  /// Fills the rows and the heading, and stores the player's place.
  void ShowStandings();
  /// A row with the league's cup, its name and the countdown.
  kit::Box BuildHeading(const kit::Box& place);

  /// Filling the board takes a frame after each enabling.
  RoutineHandle m_Showing;

 private:
  void OnASecondPassedOnForeground() override;
  Routine CoShow();
  void LoadRivals();
  void CreateData(std::vector<LeagueUserData> rivals);
  void StartCountdown();
  Routine SetUpCurrentLeague(LeagueRank league);
  Routine CoShowResult(LeagueWeekResult result);
  void BuildLeagueStrip(const kit::Box& stage);

  /// The league shown. While a week's result is presented, the record is a step ahead.
  LeagueRank currentLeague = LeagueRank::BRONZE;
  DateTime m_WeekEnd;
  bool m_IsCupUpdate = false;

  Handle<Image> m_MyCup;
  Handle<Label> m_LeagueText;
  // One of each for every league.
  Handles<Image> m_AllLeague;
  Handles<Node> m_CupButton;
  Handles<Node> m_GiftBoxObj;
  Handle<Node> m_ActiveEffect;
  Handle<Node> m_RewardParents;
  Handle<Canvas> m_DetailCanvas;
  Handle<Node> m_InfoButton;
};

}  // namespace velmora
