/*
 * Fills the profile page from the player's record. ProfileController::Init builds a container per
 * section of the achievement data, the container builds an item per entry, and the item picks its
 * title and figure by the entry's name. The figures are read once, in Setup, whereas the notify
 * mark is read again whenever the page is enabled.
 */
#include "home/profile/profile_controller.h"

#include "competitions/league/league_reward_data.h"
#include "config/registry/so_manager.h"
#include "core/localize_elements.h"
#include "core/time_utils.h"
#include "core/user.h"
#include "economy/piggy_bank/piggy_bank_level_data.h"
#include "economy/piggy_bank/piggy_figure.h"
#include "services/analytics/analytics_types.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

// Ready text such as a number goes to m_Value, while text looked up by a key goes to m_ValueText.
// A new AchievementName needs its own case here, or its item shows an icon without title or
// figure.
void AchievementItem::Setup(const AchievementData& entry) {
  const UserData& record = *User::data;
  m_Icon->SetPicture(entry.icon);
  const auto show = [this](int value) { m_Value->SetText(std::to_string(value)); };
  switch (entry.achievementName) {
    using enum AchievementName;
    using enum LocalizedKey;
    case BestWinStreak:
      m_Title->SetId(TITLE_ACHIVE_BEST_WIN_STREAK);
      show(record.best_win_streak);
      break;
    case FirstTryWin:
      m_Title->SetId(TITLE_ACHIVE_FIRST_TRY_WIN);
      show(record.first_try_win);
      break;
    case WinRate:
      m_Title->SetId(TITLE_ACHIVE_WIN_RATE);
      // Two decimals, so 66.666 reads "66.67%".
      m_Value->SetText(fmt::format("{:.2f}%", record.WinRate()));
      break;
    case LeaguesWon:
      m_Title->SetId(TITLE_ACHIVE_LEAGUE_WON);
      show(record.leagues_won);
      break;
    case CurrentLeague: {
      m_Title->SetId(TITLE_ACHIVE_CURRENT_LEAGUE);
      const auto& cups = SOManager::instance->m_LeagueRewardData->allCupsThumb;
      // Keeps the stored league within the ranks, so that the cast below yields a real one: -1
      // becomes 0, and anything above RUBY becomes RUBY.
      const int league = std::clamp(record.current_league, 0, int(LeagueRank::RUBY));
      // With fewer cups than ranks, the entry's own icon stays.
      if (league < int(cups.size())) m_Icon->SetPicture(cups[league]);
      // The key is put together from the rank's name, so RUBY looks up "TEXT_RUBY". Renaming a
      // rank therefore needs its key renamed too.
      m_ValueText->SetText("TEXT_" + EnumName(static_cast<LeagueRank>(league)));
      break;
    }
    case BuildCompleted:
      m_Title->SetId(TITLE_ACHIVE_BUILD_COMPLETED);
      show(record.current_map);
      break;
    case RacesWon:
      m_Title->SetId(TITLE_ACHIVE_RACES_WON);
      show(record.races_won);
      break;
    case WinStreakBeat:
      m_Title->SetId(TITLE_ACHIVE_WIN_STREAK_BEAT);
      show(record.win_streak_beat);
      break;
    case CoffeeSmash:
      m_Title->SetId(TITLE_COFFEESMASH_EVENT);
      show(record.coffee_smash_won);
      break;
    case QuestCompleted:
      m_Title->SetId(TITLE_ACHIVE_QUEST_COMPLETED);
      show(record.quest_completed);
      break;
    case BestPiggyBank: {
      m_Title->SetId(TITLE_ACHIVE_BEST_PIGGY_BANK);
      // The stored level counts from zero: piggy_level 0 is shown as level 1. The table lookup
      // below uses the stored number, without the 1.
      m_ValueText->SetText(LEVEL_NUMBER_FORMAT, record.piggy_level + 1);
      // The piggy of that level, when the table has it, in place of the icon.
      const bool hasPiggy = SOManager::instance->m_PiggyBankLevelData->piggyLevels.contains(record.piggy_level);
      m_Icon->node.SetActive(!hasPiggy);
      m_Piggy->node.SetActive(hasPiggy);
      if (hasPiggy) m_Piggy->Refresh();
      break;
    }
    case PlayTime:
      m_Title->SetId(TITLE_ACHIVE_PLAY_TIME);
      m_Value->SetText(TimeUtils::FormatTime(record.total_play_time));
      break;
  }
}

void AchievementContainer::Setup(const ProfileAchievementData::Section& section) {
  m_Title->SetId(section.first.localizeKey);
  for (const AchievementData& entry : section.second) {
    kit::Box(*m_ItemContainer).Child("Achievement", AchievementItem::kSize).Build<AchievementItem>().Setup(entry);
  }
}

void ProfileController::Init(Callback onClose) {
  m_OnClose = std::move(onClose);
  SetupAchievement();
}

// Adds sections without clearing earlier ones, so a second call on the same page would show them
// all twice.
void ProfileController::SetupAchievement() {
  for (const auto& section : ProfileAchievementData::Get().achievementData) {
    kit::Box(*m_Content).Child("Section", {kit::kContentWidth, 0}).Build<AchievementContainer>().Setup(section);
  }
}

void ProfileController::OnKeyBack() { ScreenManager::Close(); }

void ProfileController::OnEnable() {
  // Read at each enabling, so the mark follows the record when the page comes back into sight.
  if (m_Notify) m_Notify->SetActive(User::data->showProfileExclamation);
}

void ProfileController::OnDisable() {
  if (m_OnClose) m_OnClose();
}

}  // namespace velmora
