#pragma once

#include <map>

#include "core/singleton.h"
#include "core/user_data_types.h"
#include "engine/base/fields.h"

namespace velmora {

/// One quest of the catalogue. Its key is also the id of its description's text.
struct WeeklyQuestData {
  std::string action;
  /// Refines the action, such as the booster of "USE_BOOSTER".
  std::optional<std::string> condition;
  int amount = 0;
  std::string icon;
  /// The stars that it is worth, and its tier in the draw.
  int reward = 0;
  /// "GAP_LOGIN": an unfinished quest starts over after a day without a login.
  std::optional<std::string> reset_condition;

  STORED_FIELDS(action, condition, amount, icon, reward, reset_condition)
};

class UserData;

/// Keeps the quest week of now, Tuesday to Monday, in the record; the coffee missions' week is the same one, kept in
/// the same fields.
void KeepQuestWeek(UserData& record);

/// Draws six quests a week from the catalogue, one for each tier and no two of one action, and counts the logins and
/// the minutes of play towards them.
class WeeklyQuestManager : public Singleton<WeeklyQuestManager> {
 public:
  /// The stars of each tier, in the order of the draw.
  static constexpr std::array kTiers{10, 10, 15, 15, 20, 30};

  /// A new draw when the quest week has changed, then the day's login.
  void RefreshWeeklyQuest();
  /// The quests' screen opens: the week and the day are brought up to date, and the notice is seen. Saves.
  void OpenWeek();
  void IncreaseProgress(const std::string& action, const std::optional<std::string>& condition, int amount);
  void ResetProgress(const std::string& resetCondition);
  /// Of the week's quests that are done, and of all of them.
  int Stars() const;
  int TotalStars() const;
  /// The level from which a quest can be done.
  static int LevelRequired(const WeeklyQuestData& quest);

  const std::map<std::string, WeeklyQuestData>& Catalogue() const { return data; }
  /// The week's quests that the catalogue still has, by their stars and then by key: the order of the draw's tiers.
  std::vector<std::pair<std::string, const WeeklyQuestData*>> WeekQuests() const;
  int Progress(const std::string& key) const;

  /// When the quest week ends: the coming Tuesday at midnight.
  static DateTime WeekEnd();
  /// Chest `index` of the week: claimed, open to claim with the stars so far, or not yet.
  RewardState ChestState(int index) const;
  /// Marks the chest claimed and pays it, in one save; false, with nothing paid, unless it could be claimed.
  bool ClaimChest(int index);

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnASecondPassedOnForeground();
  void CreateNewWeeklyQuest();
  std::vector<std::string> RandomAWeeklyQuest() const;
  void CheckLogin();
  void IncreaseLogin();

  std::map<std::string, WeeklyQuestData> data;
  /// The catalogue's order, which the draw follows.
  std::vector<std::string> m_Order;
  int m_SecondCounter = 0;
};

}  // namespace velmora
