/*
 * Fills one row of the quest list from a quest's key, joining the catalogue's entry with the
 * progress in the user record. The row can be set up again with another key, so each part is
 * switched on or off explicitly.
 */
#include "liveops/weekly_quests/weekly_quest_item.h"

#include "core/localizes.h"
#include "core/user.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "ui/kit/kit.h"

namespace velmora {

void WeeklyQuestItem::Setup(const std::string& key) {
  const WeeklyQuestManager& quests = *WeeklyQuestManager::instance;
  const auto found = quests.Catalogue().find(key);
  // A key that the catalogue lacks hides the row.
  if (found == quests.Catalogue().end()) return node.SetActive(false);
  const WeeklyQuestData& quest = found->second;
  node.SetActive(true);
  m_Icon->SetPicture(quest.icon);
  m_Description->SetText(Localizes::GetString(TextId(key)));
  m_RewardText->SetText(std::to_string(quest.reward));
  // Capped, so that a stored progress above the catalogue's amount reads as full, 20/20 rather
  // than 25/20.
  const int progress = std::min(quests.Progress(key), quest.amount);
  m_Progress->SetProgress(progress, quest.amount);
  const int level = WeeklyQuestManager::LevelRequired(quest);
  const bool isLocked = User::data->level_to_show < level;
  m_Lock->SetActive(isLocked);
  if (isLocked) m_LevelText->SetText(Localizes::Get(LocalizedKey::LEVEL_NUMBER_FORMAT, level));
  // The lock, the stars and the tick share one place, and these conditions let just one of them
  // show. The lock wins even over a finished quest.
  m_Reward->SetActive(!isLocked && progress < quest.amount);
  m_Checkmark->SetActive(!isLocked && progress >= quest.amount);
}

}  // namespace velmora
