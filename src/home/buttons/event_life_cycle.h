#pragma once

#include "liveops/event_data.h"

namespace velmora {

class HomeButton;

/// The life that every live event leads on the home screen: introduced once for each run, shown while it lasts, and
/// shown as finished if it ended while the player was away. An event's button derives from this too, and calls Advance
/// in its RefreshEvent.
class EventLifeCycle {
 protected:
  /// The event's fields in the player record.
  struct RunFields {
    /// The end of the run that the player joined last; unset before the first.
    const DateTime& joinedEnd;
    /// This run has been introduced.
    bool& firstAppear;
    bool& inEvent;
  };

  ~EventLifeCycle() = default;

  void Advance(HomeButton& button, InGameEventType kind, int unlockLevel);

  virtual RunFields Fields() const = 0;
  /// Reports the joined run, if it is over and has not been reported.
  virtual void ReportFinish() = 0;
  virtual void SetupFinishedState() = 0;
  /// Resets the player's progress, stores the run's dates and clears `firstAppear`.
  virtual void JoinRun(const EventData& run) = 0;
  /// Queues the popup, behind MainPanel::Gate(), that explains the event to a player who has never been in it.
  virtual void Introduce() = 0;
  virtual void ReportStart() = 0;
  /// Whether an ended run still has something to claim, and so is shown as finished.
  virtual bool HasRewardLeft() const { return true; }
  /// The occurrence that the player can join now. By default the kind's current one; an event whose runs need more
  /// (a theme with art, say) narrows it.
  virtual std::optional<EventData> CurrentRun(InGameEventType kind) const;
  /// Whether every run opens with the introduction, and not only the first that the player joins.
  virtual bool IsIntroducedEveryRun() const { return false; }
  /// Whether the run just joined has ended already, so that nothing is shown until the next one.
  virtual bool WaitsForNewWindow() const { return false; }

 private:
  /// Kept from joining the run until its introduction, which may have to wait for ended events.
  bool m_IsFirstEver = false;
};

}  // namespace velmora
