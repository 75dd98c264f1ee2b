#pragma once

#include "core/event_data.h"
#include "core/singleton.h"
#include "schedule/event_time.h"

namespace velmora {

struct TableDeclaration;

class UserData;

/// Decides which live events run now, from the calendar, the weekly rules, the unlock levels and the remote schedule.
/// It also keeps the record's finished list: the occurrences that have ended without the player having been told.
class EventManager : public Singleton<EventManager> {
 public:
  /// Rebuilds the current list. Runs at every scene load after the boot, and on resume.
  void SetCurrentEventList();
  const std::vector<EventData>& currentEventList() const { return m_CurrentEventList; }
  std::optional<EventData> GetCurrentEvent(InGameEventType kind) const;
  /// Seconds until the kind's occurrence ends, negative once it has; 0 if there is none.
  int GetRemainTime(InGameEventType kind) const;
  /// Whether the remote schedule lets the kind run. It never takes an event from a player who is in it.
  bool CheckActiveEvent(InGameEventType kind) const;

  /// Whether an event has progress that the home screen has yet to show.
  bool IsEventIncreaseProgress() const;
  /// Whether an event is new to the player.
  bool IsIntroEvent() const;
  /// Whether the current run of a weekly event is not the one that the player joined last.
  bool IsNewWeeklyRun(InGameEventType kind, const UserData& user) const;

  std::optional<EventData> GetPreEvent(InGameEventType kind) const;

  /// The kind's current run, the current run of one of its themes, and its run that ended last: none while no
  /// calendar runs (a tool or a test that reads the tables alone).
  static std::optional<EventData> CurrentRun(InGameEventType kind);
  static std::optional<EventData> CurrentRun(InGameEventType kind, EventName theme);
  static std::optional<EventData> EndedRun(InGameEventType kind);
  bool IsExistedFinishedEvent() const;
  void RemoveEventFromCurrentList(InGameEventType kind);
  // These three save the record.
  void RemoveEventFromFinishedList(InGameEventType kind);
  void RemoveEventFromLists(InGameEventType kind);
  void RemoveAllEventFromFinishedList();
  /// RemoveEventFromFinishedList has left the list empty, so the home screen can bring its event buttons back.
  Signal<> onFinishedListEmptied;

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Applies the remote schedule "setup_events". Throws JsonError, and changes nothing, for a bad text.
  void UpdateFromJson(std::string_view json);
  /// What UpdateFromJson does with each record: the weekly rule and the unlock level. The list it keeps is unchanged.
  static void ApplySetupRecord(const EventRV& record);
  /// An unlock level may always fall, but rises only for a player who has never joined the event.
  static bool CheckCanUpdateUnlockedLevel(int newLevelUnlocked, int currentLevelUnlocked, DateTime eventEndedTime);
  /// Moves `unlockLevel` to `level` where CheckCanUpdateUnlockedLevel allows it.
  static void MoveUnlockLevel(int level, int& unlockLevel, DateTime lastJoined);
  /// Sets `unlockLevel` to a positive `level`, for a feature that the player cannot have joined.
  static void SetUnlockLevel(int level, int& unlockLevel, bool allowed = true);

  /// The kind's name in analytics; empty for many.
  static std::string GetEventShortName(InGameEventType kind);
  /// The short names of all kinds that have run since the game started, separated by commas.
  std::string GetEventActiveDuringSession() const;

 private:
  void OnAwake() override;
  void OnStart() override { RemoveActiveEventFromFinishedEventList(); }
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;
  void OnSceneLoaded();

  bool KeepCurrentAsFinished();
  void RemoveActiveEventFromFinishedEventList();
  void NoteActiveKinds();

  std::vector<EventData> m_CurrentEventList;
  std::vector<EventRV> m_EventRvList;
  std::vector<InGameEventType> m_EventActiveDuringSessionList;
  /// The pause filled the finished list, in case the game is not resumed.
  bool checkSetList = false;
};

}  // namespace velmora
