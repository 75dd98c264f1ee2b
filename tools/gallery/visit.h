#pragma once

#include "drive/driver.h"
#include "drive/event_reach.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

// The game on its way to one screen, for a player who speaks the given language: a process and a data folder of its
// own, a set clock and seed. Each step runs frames until it is done, and throws when that takes too long.
class Visit : public Driver {
 public:
  using Edit = std::function<void(UserData&)>;

  Visit(std::string language) : m_Language(std::move(language)) {}

  // Boots with a player past the tutorial at this level: coins, five lives, and every booster with a few charges. The
  // edit comes last.
  void Start(int level, const Edit& edit = {});
  // The same, at home with nothing due to greet the player, until its buttons take taps.
  void StartAtHome(int level, const Edit& edit = {});
  // The same, then Play, until the level takes taps.
  void StartLevel(int level, const Edit& edit = {});
  // The offers that greet a player by themselves (the thematic offer, the deals, the reward chain) unlock only at this
  // level, so that they wait for their own pictures; before Start.
  static void HoldBackOffers(int level = 1000);
  // The live events that this picture meets, before Start; the others stay out of reach (see KeepEventsOutOfReach).
  void Reach(std::initializer_list<InGameEventType> kinds) { m_Reached.insert(kinds.begin(), kinds.end()); }
  void ReachEveryEvent() {
    for (const InGameEventType kind : EnumValues<InGameEventType>()) m_Reached.insert(kind);
  }

  // Changes a setting before Start: Set("advertOutcome", R"("ask")"). SetRemote sets a remote value.
  void Set(std::string_view member, std::string_view json) const;

  // Opens a screen as its rules do, and runs until it takes input.
  template <class Screen>
  void OpenScreen(ScreenManager::OnScreenLoad<Screen> init = {}) {
    ScreenManager::Add<Screen>({}, std::move(init));
    UntilScreen(Screen::NAME);
  }
  // Every event greets in turn; the player takes each greeting's way on, or closes it, and comes back home.
  void CloseGreetings();
  // Home on a Tuesday at level 80, with the button of each event in reach (Reach) that runs then, each greeting taken
  // or closed as a player would. A Tuesday runs the missions, the digging and the bomb-bridge duel beside the longer
  // events.
  void MeetEveryEvent();

  // Runs until the control has come and takes a tap, and taps it.
  void TapWhenShown(std::string_view name);
  // The same, but holds it down until Release.
  void PressWhenShown(std::string_view name);

 private:
  std::set<InGameEventType> m_Reached;
  std::string m_Language;
};

}  // namespace velmora
