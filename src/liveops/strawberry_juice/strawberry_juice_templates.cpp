/*
 * Ties the strawberry event into the game through a single call: its screen template, its live
 * event record, its play listener and its debug entries. The record is mostly data, but three of
 * its entries are lambdas that work at the moment they are called: one fills the home button, one
 * recolours a level and one tells what a loss would cost. They read the level, the user record and
 * the event's remaining time then, so nothing about the event's state is fixed at registration.
 */
#include "liveops/strawberry_juice/strawberry_juice_templates.h"

#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"
#include "levels/level.h"
#include "liveops/strawberry_juice/strawberry_juice_button.h"
#include "liveops/strawberry_juice/strawberry_juice_controller.h"
#include "liveops/strawberry_juice/strawberry_juice_data.h"
#include "liveops/strawberry_juice/strawberry_juice_progress_bar.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "schedule/event_manager.h"

namespace velmora {

void RegisterStrawberryJuiceTemplates() {
  Templates::Register<StrawberryJuiceController>();
  LiveEvents::Register({
      .kind = InGameEventType::StrawberryJuice,
      .analyticsName = STRAWBERRY_JUICE_NAME,
      .analyticsId = STRAWBERRY_JUICE_ID,
      .unlockLevel = &LEVEL_UNLOCK_STRAWBERRY_JUICE,
      .tables = {CheckedTable<StrawberryJuiceEventData>(TableRank::kRewardChain + 20, "strawberry_juice_rewards")},
      .homeSlot = HomeSlot{HomeColumn::Left, 90, "StrawberryJuice"},
      .homeButton = [](Node& button) { button.Build<StrawberryJuiceButton>(); },
      .intro = IntroType::StrawberryJuice,
      // While the juice is being collected, the level serves red cups: its first colour turns red, unless it has red.
      .buildLevel =
          [](Level& level) {
            // The collecting state is asked at each call, so a level built outside the collecting
            // time keeps its own colours.
            if (IsCollectingStrawberryJuice()) level.ReplaceColor(ElementColor::Red);
          },
      // The strawberries that the level has gathered, which a loss leaves behind.
      .stake = EventStake{40,
                          [](const LevelStakes& level) -> std::optional<LoseStake> {
                            // Copied out of the level, since the drawing lambda below captures the
                            // number rather than the level.
                            const int gathered = level.strawberryToken;
                            // An empty result means that this event has nothing at stake: no
                            // strawberries gathered, the event's flag off, or its time run out.
                            if (gathered <= 0 || !User::data->in_strawberry_juice_time ||
                                EventManager::instance->GetRemainTime(InGameEventType::StrawberryJuice) <= 0)
                              return {};
                            // With 12 gathered, the label reads "x12" and the drawing function
                            // gets the same 12.
                            return LoseStake{fmt::format("x{}", gathered), "events/strawberry",
                                             [gathered](Node& place) { ShowStrawberryJuiceAtStake(place, gathered); }};
                          }},
  });
  ListenStrawberryJuiceToPlay();
  DebugEntries::AddEventLine(InGameEventType::StrawberryJuice, DebugEntries::Line::TimeAndUnlock);
  DebugEntries::AddButton("OnAddStrawberryJuicePoint", "+200 strawberries", [] { AddStrawberryJuiceDebugPoints(200); });
}

}  // namespace velmora
