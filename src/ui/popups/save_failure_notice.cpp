#include "ui/popups/save_failure_notice.h"

#include <memory>

#include "core/localizes.h"
#include "core/sqlite_service.h"
#include "engine/host/prefs.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

/// The key-value store, among the files of the other stores.
constexpr std::string_view kPrefs = "prefs";

struct Notice {
  /// The scene, by its build number, in which the player was last told; 0 for none since the saves last all worked.
  int toldInScene = 0;
  /// Held by the request of a popup that has not opened yet: a scene change that drops the request lets it go.
  std::weak_ptr<char> waiting;
  /// The popup while it is open.
  Handle<PopupController> popup;
  /// The stores whose last write failed.
  std::set<std::string, std::less<>> failing;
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
        TheNotice().popup = popup;
        popup.Init({.title = Localizes::Get("TITLE_CANNOT_SAVE"), .message = Localizes::Get("MESSAGE_CANNOT_SAVE")});
      });
}

void Note(std::string_view store, bool kept) {
  Notice& notice = TheNotice();
  if (!kept) {
    notice.failing.emplace(store);
    return Tell();
  }
  // Once every store saves again, the next failure is news again, in this scene too.
  if (const auto found = notice.failing.find(store); found != notice.failing.end()) {
    notice.failing.erase(found);
    if (notice.failing.empty()) notice.toldInScene = 0;
  }
}

// A screen that opened over the popup before it was answered has hidden it: it comes back over that screen, so that
// the player reads it in the scene where the save failed.
void BringBackOnTop() {
  Notice& notice = TheNotice();
  if (!notice.popup || notice.popup->node.IsActive() || notice.popup->node.IsDoomed()) return;
  ScreenManager::Destroy(std::exchange(notice.popup, {}));
  notice.toldInScene = 0;
  Tell();
}

}  // namespace

void SaveFailureNotice::Listen() {
  if (Prefs::IsFailing()) TheNotice().failing.emplace(kPrefs);
  Prefs::onSaveFailed.Add(&App(), [] { Note(kPrefs, false); });
  Prefs::onSaved.Add(&App(), [] { Note(kPrefs, true); });
  StoreFiles::onWritten.Add(&App(), [](const Files::Path& file, bool kept) { Note(file.filename().string(), kept); });
  ScreenManager::OnScreenChanged().Add(&App(), [](int) { BringBackOnTop(); });
  // A new scene while the saves fail is told as it opens; so is a failure that began in the boot, whose own scene goes
  // before the screens could show it.
  Scenes::Loaded().Add(&App(), [] {
    if (!TheNotice().failing.empty()) Tell();
  });
}

}  // namespace velmora
