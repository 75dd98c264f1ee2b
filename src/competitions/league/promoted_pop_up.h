#pragma once

#include "competitions/league/league_rules.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class Chest;
class League;

/// Presents a week that has been settled already, around the page's final standings: a chest for a promoted player, and
/// then the cup of the next week's league.
class PromotedPopUp : public Component, public IKeyBack {
 public:
  static constexpr char NAME[] = "Promoted";

  void Build(Node& root);
  void Init(const LeagueWeekResult& result);

  void OnClickClaimReward() { StartTask(CoClaimReward()); }
  void OnClickNextSeason() { StartRoutine(CoNextSeason()); }
  /// Skips the rest of the presentation.
  void OnKeyBack() override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine CoClaimReward();
  Routine CoPopInCup();
  Routine CoNextSeason();
  void ShowCupPanel();
  void StartSeason();

  LeagueWeekResult m_Result;
  Handle<League> m_League;
  bool m_SeasonStarted = false;

  Handle<Group> m_Stage;
  Handle<Label> m_RankText;
  Handle<Node> m_ChessPanel;
  Handle<Chest> m_Chest;
  Handle<Button> m_ClaimButton;
  /// Its children pop in one after another.
  Handle<Node> m_CupPanel;
  Handle<Image> m_NewLeague;
  Handle<Label> m_NewLeagueText;
  Handle<Label> m_Verdict;
  Handle<Button> m_NextSSButton;
};

}  // namespace velmora
