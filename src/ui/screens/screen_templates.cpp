/*
 * Builds the loading overlay and the tooltip in code and registers both as templates, which the
 * screen manager requests by the names in its configuration.
 */
#include "ui/screens/screen_templates.h"

#include "ui/kit/kit.h"
#include "ui/screens/loading_controller.h"
#include "ui/screens/tooltip_controller.h"

namespace velmora {

void LoadingController::Build(Node& root) {
  const kit::Overlay screen(root);
  root.Add<Image>(Color::Hex(0x140802, 0.88f));
  // Covers the whole overlay, so presses land here and not on the screens beneath.
  root.Add<PointerArea>();
  screen.At(0, 50).Glow(420, kit::kBuild.WithAlpha(0.35f));
  screen.At(0, 50).Spinner(280).SetTint(kit::kTable);
  kit::Sway(screen.At(0, 58).Icon("icons/cup", 150));
  m_LoadingText = screen.At(0, -150).Label({}, kit::kTitle);
}

void TooltipController::Build(Node& root) {
  root.Anchored(Anchor::Center).Add<Image>("kit/tooltip");
  // The node takes its size from the label plus this padding, so a new text needs a layout pass
  // before that size can be read.
  root.Add<RowLayout>().SetPadding(32, 22, 32, 22).FitContent(true, true);
  contentText = root.Child("Text").Add<Label>("", kit::Wrapped(kit::Inked(32, kit::kPaper))).FitWidth(600).FitHeight();
}

void RegisterScreenTemplates() {
  Templates::Register<LoadingController>();
  Templates::Register<TooltipController>();
}

}  // namespace velmora
