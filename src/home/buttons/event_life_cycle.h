#pragma once

#include "core/event_data.h"
#include "home/buttons/home_slots.h"

namespace velmora {

class HomeButton;
class UserData;

/// The life that every live event leads on the home screen: introduced once for each run, shown while it lasts, and
/// shown as finished if it ended while the player was away. An event's button derives from this too, and calls Advance
/// in its RefreshEvent. Each step below is a hook: an event whose button shows more than the common ladder, a
/// competition say, fills in the steps it needs and keeps the rest.
class EventLifeCycle {
 protected:
  /// The event's members in the player record, which the life cycle's own steps write and save: the button only names
  /// them.
  struct RunFields {
    /// The end of the run that the player joined last; unset before the first.
    DateTime UserData::* joinedEnd;
    /// This run has been introduced.
    bool UserData::* firstAppear;
    /// Whether the player is in a run; none for an event that the player joins on its own screen, whose flag the life
    /// cycle leaves alone.
    bool UserData::* inEvent = nullptr;
  };

  ~EventLifeCycle() = default;

  /// Takes the event one step along its life, and saves what the step changed.
  void Advance(HomeButton& button, InGameEventType kind, int unlockLevel);

  /// Whether the event is there for the player at all. By default it is once unlocked, while the schedule lets it run
  /// and the clock has not been moved back behind the last play.
  virtual bool IsOpen(InGameEventType kind, int unlockLevel) const;
  /// The event is not there (see IsOpen). By default the button stays as it is.
  virtual void Close(HomeButton&) {}
  virtual RunFields Fields() const = 0;
  /// Reports the joined run, if it is over and has not been reported.
  virtual void ReportFinish() = 0;
  virtual void SetupFinishedState() = 0;
  /// No run can be joined now. By default the button stays as it is.
  virtual void WithoutRun(HomeButton&) {}
  /// Resets the player's progress, stores the run's dates and clears `firstAppear`.
  virtual void JoinRun(const EventData& run) = 0;
  /// A run that has not been introduced yet waits for the ended events to be shown. By default the button stays as it
  /// is.
  virtual void HoldBack(HomeButton&) {}
  /// Shows the run on the shown button. By default it only greets it (see Greet); a button that shows more greets the
  /// run itself once it has shown it.
  virtual void ShowRun(HomeButton& button, const EventData& run);
  /// Greets the run the first time it is shown: introduces the event to a player who has never been in it (or each
  /// run, see IsIntroducedEveryRun) and otherwise reminds of it, and reports the start.
  void Greet(HomeButton& button);
  /// Queues the popup, behind MainPanel::Gate(), that explains the event to a player who has never been in it.
  virtual void Introduce() = 0;
  /// A run that is not the player's first of the event is greeted with this. By default a dot on the button; a button
  /// that shows its own dot for each state leaves it to that.
  virtual void Remind(HomeButton& button);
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

  /// Whether the player has reached the event and the schedule lets it run.
  static bool IsUnlocked(InGameEventType kind, int unlockLevel);

 private:
  void Step(HomeButton& button, InGameEventType kind, int unlockLevel);

  InGameEventType m_Kind{};
};

/// What RetireEndedEvent does with the event's button at home.
enum class RetiredButton { Hide, Keep };
/// Retires an event whose end the player has been shown: takes it off the current and the finished lists, which saves
/// the record, and hides its button at home. A screen that still plays the end over the button keeps it, and hides it
/// itself when it is done, with HideEventButton. A run that has begun since stays, for the button to show.
void RetireEndedEvent(InGameEventType kind, RetiredButton button = RetiredButton::Hide);
/// Hides the event's button in its home slot, if home is loaded. Where a run of the event has begun since the retired
/// one, the button's life takes it on at once: it shows that run, drawn afresh, or stays hidden while the run is held
/// back, and never keeps the finished look over a running run.
void HideEventButton(InGameEventType kind);

}  // namespace velmora
