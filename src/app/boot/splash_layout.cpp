/*
 * Draws the boot's title card in code: a gradient backdrop, then rays, glow, logo, sparkles, the
 * name and a spinner.
 */
#include "app/boot/splash_controller.h"
#include "ui/kit/kit.h"

namespace velmora {

void BuildTitleCard(Node& root) {
  root.Add<Canvas>();
  root.Child("Backdrop").Stretched().Add<Image>(kWhite).SetGradient(Color::Hex(0xffe9bd), Color::Hex(0xeeb06c));

  const kit::Box card(root.Child("Card").Stretched());
  // Rays, glow and logo share the centre (0, 190); the sparkles sit 30 units off it.
  card.At(0, 190).Rays(1100, kWhite.WithAlpha(0.55f));
  card.At(0, 190).Glow(760);
  card.At(0, 190).Sprite("boot/logo");
  card.At(0, 220).Sparkles(620);
  card.At(0, -170).Sized(kit::kContentWidth, 190).Label(kit::Plain("Velmora"), kit::Outlined(140));
  card.At(Anchor::Bottom, 0, 240).Spinner();
}

}  // namespace velmora
