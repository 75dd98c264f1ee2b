/*
 * Moves values that were kept under separate keys in Prefs into the player's record, fills in the
 * competition windows that the record lacks, and saves at the end. As it runs at every start, it
 * must not undo later progress: a key is deleted once it is read, and a window that has a start
 * time is passed over.
 */
#include "app/boot/migration.h"

#include "competitions/battle_royale/battle_royale_rules.h"
#include "core/user.h"
#include "engine/host/prefs.h"

namespace velmora {
namespace {

/// Keys whose presence alone was the value.
constexpr std::pair<const char*, bool UserData::*> kOldFlags[] = {
    {"TUTORIAL1", &UserData::IsTutorial1Complete},
    {"TUTTORIALAddSlots", &UserData::isAddSlotUnlocked},
    {"TUTTORIALSort", &UserData::isSortUnlocked},
    {"TUTTORIALUndo", &UserData::isUndoUnlocked},
    {"ElementTRAY_SPAWNERUnlocked", &UserData::isTrayspawnerUnlocked},
    {"ElementMULTICOLOR_TRAYUnlocked", &UserData::isMulticolorTrayUnlocked},
    {"ElementSTICKING_TRAYUnlocked", &UserData::isStickingTrayUnlocked},
    {"ElementMYSTERY_TRAYUnlocked", &UserData::isMysteryTrayUnlocked},
    {"ElementROPE_TRAYUnlocked", &UserData::isRopeTrayUnlocked},
};

// The callers pass the record's current value as the fallback, so a missing key changes nothing.
// With "Sort" stored as 3, the record gets 3 once, and later starts keep whatever it holds by
// then.
int TakeInt(const char* key, int fallback) {
  const int value = Prefs::GetInt(key, fallback);
  Prefs::DeleteKey(key);
  return value;
}

// The deletions reach the disk in the same save as the record, so a crash in between loses nothing.
void MigrateKeys(UserData& record) {
  record.level = TakeInt("Level", record.level);
  // This value goes through a setter, which is not called when there is nothing to move.
  if (Prefs::HasKey("LevelToShow")) record.SetLevelToShow(TakeInt("LevelToShow", record.level_to_show));
  record.booster_add_slot = TakeInt("AddSlots", record.booster_add_slot);
  record.booster_sort = TakeInt("Sort", record.booster_sort);
  if (Prefs::HasKey("TrackingData")) record.TrackingAttemp = Prefs::GetString("TrackingData");
  for (const auto& [key, flag] : kOldFlags) {
    // A missing key leaves the flag alone instead of clearing it, so a flag that was set since
    // then stays set.
    if (Prefs::HasKey(key)) record.*flag = true;
    Prefs::DeleteKey(key);
  }
  // TrackingData was copied above; the two league times are dropped without being read.
  for (const char* key : {"TrackingData", "LEAGUETIME", "LASTLEAGUETIME"}) Prefs::DeleteKey(key);
}

/// Older versions stored no window for a competition. A running one gets the day that it is known to touch.
void MigrateWindow(bool running, DateTime knownTime, DateTime& started, DateTime& ended, bool& firstShow) {
  if (started != DateTime::Min()) return;
  if (running) {
    // A known time of Tuesday 17:30 gives a window from Tuesday 00:00 to Wednesday 00:00.
    started = knownTime.Date();
    ended = started.AddDays(1);
  } else {
    firstShow = false;
  }
}

}  // namespace

void MigrationData() {
  UserData& record = *User::data;
  MigrateKeys(record);
  // The known time differs by competition: the race and the bomb pass their end, the battle its
  // last battle time.
  MigrateWindow(record.inRacingTime, record.race_endTime, record.race_started_event_time, record.race_ended_event_time,
                record.racing_first_show);
  MigrateWindow(record.in_bomb_time, record.bome_endTime, record.bomb_started_event_time, record.bomb_ended_event_time,
                record.bomb_first_show);
  MigrateWindow(record.in_battle_royale, record.last_battle_time, record.battle_started_event_time,
                record.battle_ended_event_time, record.battle_first_show);
  EnsureBattleWinners();
  User::Save();
}

}  // namespace velmora
