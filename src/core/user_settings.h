#pragma once

#include "core/prelude.h"

namespace velmora {

struct SettingsData {
  float SfxVolume = 1;
  float BgmVolume = 0.3f;
  float VoiceVolume = 1;
  bool IsOnHaptic = true;
  bool IsOnColorBlind = false;

  STORED_FIELDS(SfxVolume, BgmVolume, VoiceVolume, IsOnHaptic, IsOnColorBlind)
};

/// The player's choices for this device. Unlike the record, they are never copied to the cloud.
class UserSettings {
 public:
  /// Points to the settings, and loads them on first use.
  struct Access {
    SettingsData* operator->() const;
  };

  /// `UserSettings::data->IsOnHaptic`; call Save after a change.
  static constexpr Access data{};

  static void Load();
  static void Save();
};

}  // namespace velmora
