#pragma once

#include "ui/popups/popup_controller.h"

namespace velmora {

/// Asks whether the game may send notifications, with a refill of lives as thanks.
class PopupNotificationController : public MessagePopupController {
 public:
  static constexpr std::string_view NAME = "PopupNotification";

  /// `onAnswer` runs after a yes and after a no.
  static void Open(const Callback& onAnswer);

  void Build(Node& root);
  void Init(PopupData data) override;
  void OkButtonTap() override;

 private:
  Handle<Label> m_NumOfHeartText;
};

}  // namespace velmora
