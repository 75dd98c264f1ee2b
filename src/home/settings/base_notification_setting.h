#pragma once

#include "core/prelude.h"

namespace velmora {

/// A row of the settings for a player who took the refill for turning notifications on, but has them off. It leads to
/// the system's settings, and goes once they are allowed.
class BaseNotificationSetting : public Component {
 public:
  void Build(Node& root);

 private:
  void OnStart() override;
  void OnFocus(bool focused) override;
  void OnTap();
  void OpenSystemSettings();
  Routine CheckNotificationPermission();

  Handle<Toggle> m_NotificationToggle;
  /// The player is away in the system's settings.
  bool m_Requesting = false;
};

}  // namespace velmora
