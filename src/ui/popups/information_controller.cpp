/*
 * Opens the explanation of a feature and fills it from the table entry of its type.
 * InformationButton adds the screen with a callback that runs Init, which looks the entry up and
 * leaves the drawing to Show; the two sound methods are run by the clip that Show sets up.
 */
#include "ui/popups/information_controller.h"

#include "config/registry/so_manager.h"
#include "core/audio_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void InformationController::Init(InformationType informationType, const InformationOptions& options) {
  // Cleared before the checks, so a repeated Init never stacks two layouts, and an unknown type or
  // count leaves the steps empty.
  m_Steps->DestroyChildren();
  const InformationData* data = SOManager::instance->m_InformationDataList->GetInformationData(informationType);
  if (!data || (options.numOfItem != 3 && options.numOfItem != 4)) return;
  // Only a warning: Show draws as many steps as there are.
  if (std::ssize(data->informationItems) < options.numOfItem) {
    Log::Warning("explanation {} has fewer than {} steps", int(informationType), options.numOfItem);
  }
  Show(*data, options);
}

void InformationController::OnKeyBack() { ScreenManager::Close(); }

void InformationController::OnShowTutorial() { AudioManager::PlaySfx("Box"); }

void InformationController::OnTutorialDone() { AudioManager::PlaySfx("TutorialDone"); }

void InformationButton::OpenInformation() {
  ScreenManager::Add<InformationController>(
      {}, [type = m_InformationType](InformationController& screen) { screen.Init(type); });
}

}  // namespace velmora
