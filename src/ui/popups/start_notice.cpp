#include "ui/popups/start_notice.h"

#include <memory>

#include "core/localizes.h"
#include "ui/popups/popup_controller.h"

namespace velmora {
namespace {

struct Notice {
  TextId title;
  TextId message;
  /// Held by the request of a popup that has not opened yet: a scene change that drops the request lets it go.
  std::weak_ptr<char> waiting;
};

std::optional<Notice>& TheNotice() {
  static std::optional<Notice> notice;
  return notice;
}

}  // namespace

void StartNotice::Hold(TextId title, TextId message) {
  std::optional<Notice>& notice = TheNotice();
  // One popup at most: a request that waits shows the newer texts.
  notice = Notice{.title = std::move(title),
                  .message = std::move(message),
                  .waiting = notice ? notice->waiting : std::weak_ptr<char>()};
}

void StartNotice::Tell(ScreenOptions options) {
  std::optional<Notice>& notice = TheNotice();
  if (!notice || !notice->waiting.expired()) return;
  const auto request = std::make_shared<char>();
  notice->waiting = request;
  // A popup asked for while a scene loads would go with the old scene.
  options.addCondition = [request, gate = std::move(options.addCondition)] {
    return !ScreenManager::IsChangingScene() && (!gate || gate());
  };
  ScreenManager::Add<PopupController>(std::move(options), [](PopupController& popup) {
    const Notice told = *std::exchange(TheNotice(), std::nullopt);
    popup.Init({.title = Localizes::Get(told.title), .message = Localizes::Get(told.message)});
  });
}

}  // namespace velmora
