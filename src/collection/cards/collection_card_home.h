#pragma once

#include "collection/cards/collection_card_data.h"
#include "core/prelude.h"

namespace velmora {

class HomeController;

/// The card event's life at home: a new season or run, the start and ended popups, and the openings that wait.
class CollectionCardHome {
 public:
  /// Each home refresh: the finish of a run gone by, a new season, a new run, and the start popup while it is due.
  static void Refresh();
  /// The start popup's button: the run begins with a free blue pack, and the album's tab opens.
  /// It closes the popup that it belongs to, wherever that lies in the stack.
  static void OnClickStart(const Handle<Component>& popup, bool isFirstAutoShowTutorial);
  /// Whether the COLLECTION tab leads to the album now.
  static bool IsAlbumOpen();
  /// The COLLECTION tab's lock: the level that unlocks it, 0 while no run is open, nothing when the album is open.
  static std::optional<int> TabLock();

 private:
  static void ShowIntro(int seconds, bool isFirstAutoShowTutorial);
  static void ShowEnded();
  /// Takes an ended season off the finished list, once its end has been shown or when there is none to show.
  static void ForgetEndedSeason();
  /// Opens the album's tab, with its how-it-works popup the first time.
  static Routine CoFirstShowTutorial(Handle<HomeController> home, bool isAutoShowTutorial);
};

/// The completed sets whose reward screens wait, on the home scene, for the pack's screens to close.
class CardSetRewardQueue : public Component {
 public:
  /// The home scene's queue.
  static CardSetRewardQueue& Of(HomeController& home);

  /// Lists a completed set for its reward screen, once.
  void Add(const CardSetData& set);
  /// Once no screen is left, shows the listed sets' reward screens on the HOME tab.
  void Show();

 private:
  Routine CoShow();

  std::vector<CardSetData> m_Sets;
  /// A showing already waits.
  bool m_IsWaiting = false;
};

}  // namespace velmora
