#pragma once

namespace velmora {

/// The boosters' three popups and the gold-pass badge.
void RegisterBoosterTemplates();

}  // namespace velmora
