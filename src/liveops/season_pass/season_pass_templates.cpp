#include "liveops/season_pass/season_pass_templates.h"

#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"
#include "liveops/season_pass/season_pass_button.h"
#include "liveops/season_pass/season_pass_controller.h"
#include "liveops/season_pass/season_pass_intro_controller.h"
#include "liveops/season_pass/season_pass_offer_controller.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "liveops/season_pass/season_pass_tutorial_controller.h"

namespace velmora {

void RegisterSeasonPassTemplates() {
  Templates::Register<SeasonPassController>();
  Templates::Register<SeasonPassIntroController>();
  Templates::Register<SeasonPassTutorialController>();
  Templates::Register<SeasonPassOfferController>();
  HomeSlots::Fill(HomeSlot::SeasonPass, [](Node& button) { button.Build<SeasonPassButton>(); });
  ListenSeasonPassToPlay();
  DebugEntries::AddEventLine(InGameEventType::SeasonPass, DebugEntries::Line::UnlockOnly);
}

}  // namespace velmora
