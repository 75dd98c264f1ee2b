#include "ui/popups/save_failure_notice.h"

#include <memory>

#include "core/localizes.h"
#include "engine/host/prefs.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

struct Notice {
  /// The scene, by its build number, in which the player was last told; 0 for none since the last save that worked.
  int toldInScene = 0;
  /// Held by the request of a popup that has not opened yet: a scene change that drops the request lets it go.
  std::weak_ptr<char> waiting;
};

Notice& TheNotice() {
  static Notice notice;
  return notice;
}

void Tell() {
  Notice& notice = TheNotice();
  if (notice.toldInScene == Scenes::Builds() || !notice.waiting.expired()) return;
  const auto request = std::make_shared<char>();
  notice.waiting = request;
  // After a scene change, not before it: a popup asked for while a scene loads would go with the old one.
  ScreenManager::Add<PopupController>(
      {.addCondition = [request] { return !ScreenManager::IsChangingScene(); }, .hideTopScreen = false},
      [](PopupController& popup) {
        TheNotice().toldInScene = Scenes::Builds();
        TheNotice().waiting.reset();
        popup.Init({.title = Localizes::Get("TITLE_CANNOT_SAVE"), .message = Localizes::Get("MESSAGE_CANNOT_SAVE")});
      });
}

}  // namespace

void SaveFailureNotice::Listen() {
  Prefs::onSaveFailed.Add(&App(), Tell);
  // Once a save has worked, the next failure is news again, in this scene too.
  Prefs::onSaved.Add(&App(), [] { TheNotice().toldInScene = 0; });
  // A new scene while the saves fail is told as it opens; so is a failure that began in the boot, whose own scene goes
  // before the screens could show it.
  Scenes::Loaded().Add(&App(), [] {
    if (Prefs::IsFailing()) Tell();
  });
}

}  // namespace velmora
