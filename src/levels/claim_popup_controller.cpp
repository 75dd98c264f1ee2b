/*
 * Opens a popup for a new board element, fills it from the element's data and lets its parts grow
 * in by turns. Init relies on the handles that Build sets.
 */
#include "levels/claim_popup_controller.h"

#include "core/audio_manager.h"
#include "core/localizes.h"
#include "obstacles/element_picture.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kGrowTime = 0.5f;
constexpr float kStepTime = 0.3f;

}  // namespace

void ClaimPopupController::Open(const GameElementData& element) {
  ScreenManager::Add<ClaimPopupController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .waitUntilNoScreen = true},
      [element](ClaimPopupController& popup) { popup.Init(element); });
}

void ClaimPopupController::Init(const GameElementData& element) {
  AudioManager::PlaySfx("Done");
  m_ItemText->SetText(Localizes::GetString(element.name));
  // Without a description the label keeps the empty text it was built with.
  if (!element.description.empty()) m_TutorialText->SetText(Localizes::GetString(element.description));
  BuildElementPicture(*m_ItemImage, element.gameElementType);

  const auto grow = [this](Node& part, float delay) {
    // Set at once, so a delayed part stays invisible until its tween starts.
    part.SetLocalScale(0);
    Tweens().Scale(part, 1, kGrowTime).Eased(Ease::OutBack).Delayed(delay);
  };
  grow(*TextCongratulation, 0);
  for (const Handle<Node>& part : {m_ItemRibbon, m_TapToPlayText, m_UnlockedText}) grow(*part, kStepTime);
  // The picture comes last: it starts at 0.6 seconds and is full size at 1.1.
  grow(*m_ItemImage, 2 * kStepTime);
}

void ClaimPopupController::OnKeyBack() {
  AudioManager::PlaySfx("Out");
  ScreenManager::Close(*this);
}

}  // namespace velmora
