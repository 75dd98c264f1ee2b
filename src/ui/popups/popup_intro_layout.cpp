/*
 * Lays out an event's intro popup in two steps. Build makes the widgets, some with empty texts and
 * pictures, and keeps handles to them; Dress then colours and fills the ribbon, stage and picture
 * from m_PopupData. Dress reads those handles, so it must run after Build and once the data is in
 * place.
 */
#include "core/localizes.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_intro_controller.h"

namespace velmora {

void PopupIntroController::Build(Node& root) {
  // The neutral ribbon is white, and takes the event's colour.
  auto popup = kit::Popup(root, {}, &PopupIntroController::OnKeyBack, {.ribbon = kit::Tone::Neutral});
  m_Tittle = popup.ribbon;
  // The tint takes the ribbon's own gloss away.
  auto& gloss = kit::Box(m_Tittle->node).Stretched(57, 12, 57, 76).Sprite({}).SetRadius(15);
  // First among its siblings, so that what else the ribbon holds draws over it.
  gloss.SetGradient(kWhite.WithAlpha(0.4f), kWhite.WithAlpha(0.05f)).node.MoveToFirst();
  m_CloseButton = popup.close->node;

  auto stage = popup.Named("Stage").Area(380);
  m_Stage = stage.node;
  m_MainPopup = stage.node.Add<Image>(kWhite).SetRadius(36);
  stage.Stretched().Sprite({}, kit::kInk.WithAlpha(0.18f)).SetRadius(36).SetStroke(5);
  m_Content = stage.Hero("icons/cup", 240);
  m_Timer = stage.At(Anchor::Bottom, 0, 4).TimerTag();
  popup.Space(4);
  m_ContentText = popup.Label({});
  m_StartButton = popup.Named("Start").MainButton({}, &PopupIntroController::OnClickButton);
}

void PopupIntroController::Dress() {
  const Color banner = kit::ParseColor(m_PopupData.tittleData.tittleColor, kit::kAlert);
  m_Tittle->Background().SetTint(banner);
  m_Tittle->Caption().SetStyle(kit::Outlined(m_Tittle->Caption().Style().size, kWhite, banner.Shaded(0.4f)));
  m_Tittle->SetText(Localizes::Get(m_PopupData.tittleData.localizeKey));

  const auto& gradient = m_PopupData.gradientColor;
  // Only the first and last colours count, so a list of one gives a flat fill. Without the flag,
  // or with an empty list, baseColor tints the panel.
  if (m_PopupData.useGradientColor && !gradient.empty()) {
    m_MainPopup->SetGradient(kit::ParseColor(gradient.front(), kit::kWell),
                             kit::ParseColor(gradient.back(), kit::kWell));
  } else {
    m_MainPopup->SetTint(kit::ParseColor(m_PopupData.baseColor, kit::kWell));
  }
  m_Content->SetPicture(m_PopupData.picture);

  // Any other position leaves the timer inside the stage, where Build put it.
  if (m_PopupData.timerPos == TimerPos::Bottom) {
    m_Timer->node.SetParent(m_Tittle->node.Parent(), Keep::LocalPose);
    // Astride the frame's lower edge, clear of the screen beneath.
    m_Timer->node.Pinned(Anchor::Bottom).At(0, -8).GetOrAdd<LayoutItem>()->SetIgnored();
  }
}

}  // namespace velmora
