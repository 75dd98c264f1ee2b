#include "home/profile/profile_templates.h"

#include "home/profile/edit_profile_controller.h"
#include "home/profile/profile_controller.h"

namespace velmora {

void RegisterProfileTemplates() {
  Templates::Register<ProfileController>();
  Templates::Register<EditProfileController>();
}

}  // namespace velmora
