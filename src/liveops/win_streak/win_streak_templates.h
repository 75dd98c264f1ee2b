#pragma once

namespace velmora {

void RegisterWinStreakTemplates();

}  // namespace velmora
