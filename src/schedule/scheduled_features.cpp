/*
 * Registers the offers and features that the remote schedule steers, together with the
 * "setup_events" table that feeds EventManager. Each descriptor may carry two hooks:
 * `outlastsSwitchOff`, which CheckActiveEvent asks when a record switches the kind off, and
 * `moveUnlock`, which receives the level from a record. A kind without the first can be switched
 * off, and one without the second has its level moved through its weekly row, if it has one.
 */
#include "schedule/scheduled_features.h"

#include "config/const.h"
#include "config/registry/live_events.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "schedule/event_manager.h"
#include "schedule/weekly_events.h"

namespace velmora {

void RegisterScheduledFeatures() {
  using enum InGameEventType;
  using namespace Const;
  const auto always = [](const UserData&) { return true; };
  // The inner lambda refers to the level variable itself, not to the parameter, so it stays valid
  // after `set` returns. The variable must live as long as the registration.
  const auto set = [](int& unlockLevel) {
    return [&unlockLevel](int level, const UserData&) { EventManager::SetUnlockLevel(level, unlockLevel); };
  };
  // The instance is looked up when a text arrives, not here, so EventManager must exist by then.
  LiveEvents::RegisterTable({TableRank::kSchedule + 1, "setup_events",
                             [](const std::string& text) { FeedTable("setup_events", *EventManager::instance, text); },
                             RemoteManager::GetSetupEvents, EventManager::Declaration()});
  // This kind and the joy bundle have weekly rows, so their levels follow MoveUnlockLevel. A
  // switch-off spares players who are inside the window they joined.
  LiveEvents::Register(
      {.kind = ThematicOffer,
       .analyticsName = THEMATIC_OFFER_NAME,
       .unlockLevel = &LEVEL_UNLOCK_THEMATIC_OFFER,
       .outlastsSwitchOff = [](const UserData& user) { return IsInsideJoinedWindow(ThematicOffer, user); }});
  LiveEvents::Register(
      {.kind = JoyBundle,
       .analyticsName = JOY_BUNDLE_NAME,
       .analyticsId = JOY_BUNDLE_ID,
       .unlockLevel = &LEVEL_UNLOCK_JOY_BUNDLE,
       .outlastsSwitchOff = [](const UserData& user) { return IsInsideJoinedWindow(JoyBundle, user); }});
  // With no `moveUnlock` and no weekly row, a level in the schedule's record does not reach this
  // kind.
  LiveEvents::Register({.kind = DealEvent, .unlockLevel = &LEVEL_UNLOCK_DEAL_EVENT, .outlastsSwitchOff = always});
  LiveEvents::Register({.kind = ThemeChanging, .outlastsSwitchOff = always});
  LiveEvents::Register({.kind = Other, .outlastsSwitchOff = always});
  LiveEvents::Register({.kind = LuckyWheel,
                        .analyticsName = LUCKY_WHEEL_NAME,
                        .unlockLevel = &LEVEL_UNLOCK_LUCKY_WHEEL,
                        .moveUnlock = set(LEVEL_UNLOCK_LUCKY_WHEEL)});
  LiveEvents::Register({.kind = League,
                        .unlockLevel = &LEVEL_UNLOCK_LEAGUE,
                        .moveUnlock =
                            [](int level, const UserData& user) {
                              // The level may move up or down, but not once the tutorial is
                              // completed.
                              EventManager::SetUnlockLevel(level, LEVEL_UNLOCK_LEAGUE, !user.tutorial_completed);
                            },
                        .outlastsSwitchOff = always});
  LiveEvents::Register({.kind = MetaBuild,
                        .moveUnlock =
                            [](int level, const UserData& user) {
                              // Any build progress or token held blocks the change, a lower level
                              // included, so a player who has begun keeps the level.
                              const bool untouched = user.current_map == 0 && user.current_map_item == 0 &&
                                                     user.current_map_item_progress == 0 && user.token == 0;
                              EventManager::SetUnlockLevel(level, LEVEL_UNLOCK_BUILD, untouched);
                            },
                        .outlastsSwitchOff = always});
  // This kind and those below have no `outlastsSwitchOff`, so an inactive record does switch them
  // off.
  LiveEvents::Register({.kind = StarterPack, .moveUnlock = set(SHOW_STARTER_PACK)});
  LiveEvents::Register({.kind = GlobalLeague, .moveUnlock = set(LEVEL_UNLOCK_GLOBAL)});
  LiveEvents::Register({.kind = ShowRateUs, .moveUnlock = set(LEVEL_SHOW_RATE_US)});
  LiveEvents::Register({.kind = ECPM, .moveUnlock = set(LEVEL_CHECK_ECPM)});
  LiveEvents::Register({.kind = ShowNoAds, .moveUnlock = set(SHOW_NO_ADS)});
}

}  // namespace velmora
