/*
 * Draws the plus and the charge count as two plates in the same corner and swaps them by scaling.
 * `Show` sets the number and hands both plates to `ShowHide` with opposite conditions, so just one
 * of them ends up visible.
 */
#include "boosters/booster_badges.h"

#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kSwapTime = 0.25f;

}  // namespace

void BoosterBadges::Build(Node& root) {
  const kit::Box corner(root);
  btnBuy.image = corner.Named("Buy").At(0, 0).Hidden().Badge(kit::Plain("+"), kit::Tone::Go).Background();
  const kit::Plate& count = corner.Named("Count").At(0, 0).Hidden().Badge({});
  objNumUsage.image = count.Background();
  m_TextNumber = count.Caption();
  root.Scaled(1.15f);
}

void BoosterBadges::Show(int count, bool immediately) {
  m_TextNumber->SetText(std::to_string(count));
  ShowHide(btnBuy, count <= 0, immediately);
  ShowHide(objNumUsage, count > 0, immediately);
}

void BoosterBadges::ShowHide(Badge& badge, bool show, bool immediately) {
  // Both plates start hidden with `shown` false. A refresh that changes nothing returns here and
  // leaves a running swap alone.
  if (std::exchange(badge.shown, show) == show) return;
  Node& plate = badge.image->node;
  badge.motion.Kill();
  if (show) plate.Scaled(0).SetActive(true);
  badge.motion =
      Tweens().Scale(plate, show ? 1.f : 0.f, kSwapTime).OnComplete([&plate, show] { plate.SetActive(show); });
  if (immediately) badge.motion.Complete();
}

void BoosterBadges::SetTint(Color tint) {
  btnBuy.image->SetTint(tint);
  objNumUsage.image->SetTint(tint);
}

}  // namespace velmora
