#pragma once

#include "core/singleton.h"
#include "daily/missions/coffee_mission_data.h"

namespace velmora {

/// What the missions count, and the qualifier that coins and build tokens earned in levels carry.
namespace MissionAction {
inline constexpr char PLAY_A_MINUTE[] = "PLAY_A_MINUTE";
inline constexpr char COMPLETE_LEVEL[] = "COMPLETE_LEVEL";
inline constexpr char COLLECT_CUP[] = "COLLECT_CUP";
inline constexpr char COLLECT_COIN[] = "COLLECT_COIN";
inline constexpr char COLLECT_TOKEN_BUILD[] = "COLLECT_TOKEN_BUILD";
inline constexpr char COMPLETE_3_TRAYS_AT_ONCE[] = "COMPLETE_3_TRAYS_AT_ONCE";
inline constexpr char USE_BOOSTER[] = "USE_BOOSTER";
inline constexpr char USE_PLAY_ON[] = "USE_PLAY_ON";
inline constexpr char USE_SPIN_WHEEL[] = "USE_SPIN_WHEEL";
inline constexpr char PROMOTED_LEAGUE[] = "PROMOTED_LEAGUE";
inline constexpr char IN_LEVELS[] = "in-levels";
}  // namespace MissionAction

/// A task that has been reached, waiting to be told on the home page.
struct MissionNotifyData {
  /// The mission's key, which is its text's id.
  std::string description;
  int amount = 0;
  std::string icon;
  int stage = 0;
};

/// The coffee missions' manager: it holds the master list, draws a window's missions, counts what play reports and
/// keeps the notices of reached tasks until the home page shows them as toasts.
///
/// Play reaches the missions through the play facts (`ListenToPlay`); each fact is counted as an action:
///
///   CoffeeMissionManager::IncreaseProgress(MissionAction::USE_BOOSTER, "Undo");
class CoffeeMissionManager : public Singleton<CoffeeMissionManager> {
 public:
  /// Lets the missions hear play: cups, trays, coins, build tokens, boosters, play-ons, spins, wins and promotions.
  static void ListenToPlay();
  /// Counts an action into every drawn mission that matches it exactly. Nothing outside a joined window, or before
  /// the manager exists. A mission that this completes is saved at once, after the play fact's report if in one.
  static void IncreaseProgress(std::string_view action, std::optional<std::string_view> condition = std::nullopt,
                               int amount = 1);

  const CoffeeMissionMaster& data() const { return m_Data; }
  const CoffeeSingleMissionData* Find(std::string_view key) const { return m_Data.Find(key); }

  /// One mission of each type, 1 to 4, none sharing an action, in that order.
  std::vector<std::string> RandomAMissionStage() const;
  /// The level from which its tasks may be claimed.
  static int LevelRequired(const CoffeeSingleMissionData& mission);
  static int Min(std::span<const int> values);

  bool CheckHasNotifyMission() const { return !m_MissionNotifyList.empty(); }
  void ClearMissionNotifyList() { m_MissionNotifyList.clear(); }
  /// Takes the queue and shows a toast for each notice under `parent`, `delayTime` seconds apart, while it exists.
  void NotifyMission(Node& parent, float delayTime);
  /// Every stored mission is in the master list.
  bool CurrentQuestsValidation() const;
  /// Drops the stored missions that the master list no longer has. Answers whether any went.
  bool DropUnknownMissions();

  /// Reports the stage as reached once every stored mission has reached its task there.
  static void PushCoffeeMissionMilestoneAnalytic(int index, const std::string& milestoneName);
  static bool CheckPushCoffeeMissionMilestoneAnalytic(int index);

 private:
  static constexpr int kSecondsInMinute = 60;

  void OnAwake() override;
  void OnStart() override;
  void OnASecondPassedOnForeground();
  void Count(std::string_view action, std::optional<std::string_view> condition, int amount);

  CoffeeMissionMaster m_Data;
  std::vector<MissionNotifyData> m_MissionNotifyList;
  int m_SecondCounter = 0;
};

}  // namespace velmora
