/*
 * Lays out the popup and stores the handles that Init later fills and scales. A tap on the overlay
 * takes the same way out as the back key.
 */
#include "levels/claim_popup_controller.h"
#include "obstacles/element_picture.h"
#include "ui/kit/kit.h"

namespace velmora {

void ClaimPopupController::Build(Node& root) {
  const kit::Overlay overlay(root);
  overlay.Named("Continue").TapArea(&ClaimPopupController::OnKeyBack);
  overlay.At(0, 70).Rays(900, kit::kGold.WithAlpha(0.5f));
  TextCongratulation = overlay.At(0, 500).Sized(kit::kContentWidth).Label("NEW_ELEMENT_TITLE", kit::kHeadline).node;
  m_UnlockedText = overlay.At(0, 410).Sized(kit::kContentWidth).Label("NEW_ELEMENT_UNLOCKED", kit::kCaption).node;

  // The frame is larger than the explanation by 100 and 140, which leaves a margin around the
  // picture.
  const kit::Box picture = overlay.At(0, 60).Sized(kExplanationSize.x + 100).Well(kExplanationSize.y + 140);
  m_ItemImage = picture;
  kit::Plate& ribbon = overlay.At(0, 310).Ribbon({});
  m_ItemRibbon = ribbon.node;
  m_ItemText = ribbon.Caption();
  // Starts empty, because Init writes to it only when the element has a description.
  m_TutorialText = overlay.At(0, -290).Sized(600, 170).Label({}, kit::Wrapped(kit::Outlined(38)));

  // The prompt pulses, so it grows in through a node of its own.
  const kit::Box prompt = overlay.At(Anchor::Bottom, 0, 240).Sized(kit::kContentWidth).Area(60);
  kit::Pulse(prompt.Label("NEW_ELEMENT_TAP_TO_PLAY", kit::Outlined(40)));
  m_TapToPlayText = prompt;
}

}  // namespace velmora
