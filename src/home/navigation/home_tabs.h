#pragma once

#include <functional>
#include <optional>

#include "core/prelude.h"
#include "home/navigation/top_view.h"

namespace velmora {

class HomeController;

/// A tab of the home screen whose page a feature above the home fills. The home builds the page and asks the tab what
/// it needs, without naming the feature; each registers its own from its folder's templates file:
///
///   HomeTabs::Register({.view = TopView::CHALLENGE, .pageName = "ChallengePage",
///                       .build = [](Node& page) { page.Child("DailyChallenge").Build<DailyChallengeController>(true);
///                       }});
struct HomeTab {
  TopView view = TopView::HOME;
  /// The node name of the page, which the driver finds it by.
  std::string pageName;
  /// Fills the page, a whole screen that keeps clear of the navigation bar (HomeNavigationBar::kClearance).
  std::function<void(Node& page)> build;
  /// When the bar starts: the level that unlocks the tab while it is locked, 0 for "coming soon", nothing while it is
  /// open. Empty for a tab that the bar leaves open.
  std::function<std::optional<int>()> lock;
  /// The same a frame after the bar starts, once the home panel has refreshed the events. A selected tab that this
  /// locks hands the screen to HOME.
  std::function<std::optional<int>()> lockLater;
  /// Each time the home scene is shown, after its greetings.
  std::function<void(HomeController& home, Node& page)> onHomeShown;
  /// Opens the popup that explains the tab to a player who has just reached it.
  std::function<void()> introduce;
  /// Shows on the page, once the bar has switched to it, how the level that the player comes back from ended: won or
  /// not, and whether before the day's first try.
  std::function<void(Node& page, bool isWin, bool isPreFirstTry)> showReturn;
};

/// The tabs that registered.
class HomeTabs {
 public:
  /// Replaces a tab of the same view, so that a second boot registers nothing twice.
  static void Register(HomeTab tab);
  static const HomeTab* Find(TopView view);
};

}  // namespace velmora
