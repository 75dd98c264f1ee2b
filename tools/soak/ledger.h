#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/json.h"

namespace velmora {

/// What each feature paid a career and how often the player joined it, read from the analytics that the game sends
/// (the starts of its runs, its currency and booster grants, its claimed milestones and tasks) and from the home
/// buttons that the player met. A session fills one in its own process and sends it; the career adds them up.
class Ledger {
 public:
  /// One feature's line.
  struct Line {
    // Sessions in which its home button was shown.
    int shown = 0;
    // Runs joined: the starts that the game reported.
    int joined = 0;
    // Milestones, tasks and chests claimed, and packs of cards opened.
    int claims = 0;
    // Granted amounts, by currency or booster.
    std::map<std::string, int> paid;
    // The event's own currency that play collected for it: progress, not pay.
    std::map<std::string, int> collected;
    // Runs whose end the game reported, those that passed a milestone by then (a duel won, a cup placed, a chest
    // reached), and the places on a board at the ends that rank the player.
    int ended = 0;
    int passed = 0;
    std::vector<int> places;

    bool HasPaid() const { return claims > 0 || !paid.empty(); }
  };

  /// Reads a session's analytics. `record` is the player record at its end, which names the themed runs.
  void Read(const std::vector<Json>& events, const Json& record);
  /// The home buttons, by slot name, that a session met.
  void Shown(const std::set<std::string>& buttons);
  void Add(const Ledger& other);

  Json ToJson() const;
  static Ledger FromJson(const Json& json);

  /// A table of every feature: shown, joined, claims, what it paid and what play collected for it.
  std::string Table() const;
  /// A feature that ran and was never joined or never paid, one line each, for a career that was at home last at
  /// `levelVisited`.
  /// Without `everyEvent`, only the features that run always once unlocked are asked, as a short career may see an
  /// event begin and not yet pay. Empty when all is well.
  std::vector<std::string> Faults(int levelVisited, bool everyEvent) const;
  const std::map<std::string, Line>& Lines() const { return m_Lines; }

 private:
  // The feature that an analytics name belongs to, or empty.
  std::string FeatureOf(const std::string& name, const Json& record) const;

  std::map<std::string, Line> m_Lines;
  // What was granted from a source that no feature claims, by source: to name in the table, not to fail.
  std::map<std::string, int> m_Unowned;
};

/// Letters and digits only, in lower case: "Season Pass", "SeasonPass" and "season_pass" are one name.
std::string NormalName(std::string_view name);

}  // namespace velmora
