/*
 * Sets both sign-in flags together and saves the record before any cloud upload.
 */
#include "home/settings/settings_rules.h"

#include "core/user.h"

namespace velmora {

void KeepCloudConnection(bool connected) {
  User::data->IsConnected = User::data->IsSignedIn = connected;
  User::Save();
  if (connected) User::SaveToCloud();
}

}  // namespace velmora
