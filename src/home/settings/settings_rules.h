#pragma once

// The settings' rules on the record.

namespace velmora {

/// The player has connected the cloud save, or disconnected it: kept, and saved. A record just connected is copied to
/// the cloud at once.
void KeepCloudConnection(bool connected);

}  // namespace velmora
