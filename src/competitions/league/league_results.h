#pragma once

#include "competitions/league/league.h"

namespace velmora {

/// The win screen's league panel, on which the player's row climbs, and its "Next" button. It fills its node, but
/// for a gap above that button, where the screen puts its video offer.
class LeagueResults : public League {
 public:
  void Build(Node& root);

  /// Places count from 1.
  void InitAnim(int lastRank, int newRank) { StartRoutine(CoInitAnim(lastRank, newRank)); }
  /// After the panel has been enabled again with new points: centres the player's row, without a climb.
  void ReAnim() { StartRoutine(CoReAnim()); }

  /// Goes home or on to the next level.
  void OnClickNextButton();
  static void GoHome();

 private:
  void OnEnable() override;
  void CreateDataBoard() override;
  void EndLeague() override;
  Routine CoInitAnim(int lastRank, int newRank);
  Routine CoClimb(int lastRank, int newRank);
  Routine CoReAnim();
  Node& AddEmptyRow(int siblingIndex);
  void EndClimb();

  // The gaps in the list that the player's row leaves, and lands in.
  Handle<Node> m_OldEmpty;
  Handle<Node> m_NewEmpty;
};

}  // namespace velmora
