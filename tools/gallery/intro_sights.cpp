// The intros and the how-it-works popups, each of its kind, as the events open them.

#include "engine/base/enum_names.h"
#include "gallery/sights.h"
#include "ui/popups/information_controller.h"
#include "ui/popups/popup_intro_controller.h"

namespace velmora {

void AddIntroSights(std::vector<Sight>& sights) {
  for (const IntroType type : EnumValues<IntroType>()) {
    sights.push_back({fmt::format("Intro{}", EnumName(type)), [type](Visit& visit) {
                        visit.StartAtHome(kLevel);
                        // The events that count levels say how many.
                        visit.OpenScreen<PopupIntroController>(
                            [=](auto& intro) { intro.Init(type, 2 * 86400, {.contentArg = "7"}); });
                      }});
  }
  for (const InformationType type : EnumValues<InformationType>()) {
    sights.push_back({fmt::format("HowItWorks{}", EnumName(type)),
                      [type](Visit& visit) {
                        visit.StartAtHome(kLevel);
                        visit.OpenScreen<InformationController>([=](auto& info) { info.Init(type); });
                      },
                      3});
  }
}

}  // namespace velmora
