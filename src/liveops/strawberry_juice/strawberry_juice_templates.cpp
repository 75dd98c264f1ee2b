#include "liveops/strawberry_juice/strawberry_juice_templates.h"

#include "home/buttons/home_slots.h"
#include "liveops/strawberry_juice/strawberry_juice_button.h"
#include "liveops/strawberry_juice/strawberry_juice_controller.h"

namespace velmora {

void RegisterStrawberryJuiceTemplates() {
  Templates::Register<StrawberryJuiceController>();
  HomeSlots::Fill(HomeSlot::StrawberryJuice, [](Node& button) { button.Build<StrawberryJuiceButton>(); });
}

}  // namespace velmora
