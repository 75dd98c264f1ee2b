/*
 * Registers the table of customize items, bound to its member of SOManager, and the templates of
 * the two controllers, the profile page and its editor.
 */
#include "home/profile/profile_templates.h"

#include "config/registry/live_events.h"
#include "home/profile/edit_profile_controller.h"
#include "home/profile/profile_controller.h"
#include "home/profile/profile_customize_data.h"

namespace velmora {

void RegisterProfileTemplates() {
  LiveEvents::RegisterTable(
      GameTable(TableRank::kProfile, "profile_customize_items", &SOManager::m_ProfileCustomizeListData));
  Templates::Register<ProfileController>();
  Templates::Register<EditProfileController>();
}

}  // namespace velmora
