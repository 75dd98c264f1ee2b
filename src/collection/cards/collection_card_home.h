#pragma once

#include "core/prelude.h"

namespace velmora {

class MainPanel;

/// The card event's life at home: a new season or run, the start and ended popups, and the openings that wait.
class CollectionCardHome {
 public:
  /// Each home refresh: the finish of a run gone by, a new season, a new run, and the start popup while it is due.
  static void Refresh(MainPanel& panel);
  /// The start popup's button: the run begins with a free blue pack, and the album's tab opens.
  /// It closes the popup that it belongs to, wherever that lies in the stack.
  static void OnClickStart(const Handle<Component>& popup, bool isFirstAutoShowTutorial);
  /// Whether the COLLECTION tab leads to the album now.
  static bool IsAlbumOpen();

 private:
  static void ShowIntro(int seconds, bool isFirstAutoShowTutorial);
  static void ShowEnded();
  /// Takes an ended season off the finished list, once its end has been shown or when there is none to show.
  static void ForgetEndedSeason();
};

}  // namespace velmora
