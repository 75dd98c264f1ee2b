#pragma once

#include "core/singleton.h"

namespace velmora {

/// Typed reads of the publisher's remote texts. An empty text, or one that does not parse, gives the default.
class OV_RemoteConfigHelper : public Singleton<OV_RemoteConfigHelper> {
 public:
  /// Raised once in a run, when the remote values have arrived.
  static inline Signal<> OnRemoteReady;

  std::string GetString(std::string_view key, std::string_view defaultVal) const;
  int GetInt(std::string_view key, int defaultVal) const;
  bool GetBool(std::string_view key, bool defaultVal) const;

  bool isRemoteReady = false;

 private:
  void OnAwake() override;
};

/// A whole number as the remote values write one: decimal, or exactly "true" (1) or "false" (0). None for a text that
/// is neither, or past 64 bits.
std::optional<int64_t> ParseRemoteInt(std::string_view text);
/// "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace velmora
