#pragma once

#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class WeeklyQuestItem;
class WeeklyQuestMilestone;
namespace kit {
class MeterBar;
class Plate;
}  // namespace kit

/// The weekly quests' screen: the time left in the quest week, the stars of the finished quests on a bar under the
/// three chests that they open, and a row for each quest of the week.
class WeeklyQuestController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "WeeklyQuest";
  static constexpr int kChests = 3;

  static void Open();

  void Build(Node& root);
  /// Reads the week's quests and chests.
  void Setup();
  void OnKeyBack() override;
  /// While a chest opens, before the reward screen.
  void BlockInput();

 private:
  void StartCountdown();
  // A week that is over gives way to the next one's quests.
  void ShowTimeLeft(std::string text);
  void OpenTutorial();

  Handle<Node> m_Shield;
  Handle<kit::Plate> m_TimeText;
  kit::Countdown m_Countdown;
  Handle<kit::MeterBar> m_StarBar;
  Handle<Node> m_ChestTrack;
  Handles<WeeklyQuestMilestone> m_Milestones;
  Handles<WeeklyQuestItem> m_Items;
  DateTime m_WeekEnd;
  bool m_IsSetUp = false;
  bool m_IsClaiming = false;
};

}  // namespace velmora
