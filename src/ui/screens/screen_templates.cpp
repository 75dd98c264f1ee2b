#include "ui/screens/screen_templates.h"

#include "ui/kit/style.h"
#include "ui/screens/tooltip_controller.h"

namespace velmora {
namespace {

void BuildLoading(Node& root) {
  root.Add<Image>(kBlack.WithAlpha(0.7f));
  root.Add<PointerArea>();
  root.Child("Text").Sized(600, 80).Add<Label>("...", kit::kTitle);
}

}  // namespace

void TooltipController::Build(Node& root) {
  root.Anchored(Anchor::Center).Sized(0, 84).Add<Image>(kit::kInk.WithAlpha(0.92f)).SetRadius(42);
  root.Add<RowLayout>().SetPadding(32, 0, 32, 0).FitContent();
  contentText = root.Child("Text").Sized(0, 76).Add<Label>("", kit::kCaption).FitWidth(620);
}

void RegisterScreenTemplates() {
  Templates::Register("Loading", BuildLoading);
  Templates::Register<TooltipController>();
}

}  // namespace velmora
