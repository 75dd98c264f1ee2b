#pragma once

namespace velmora {

/// The screens and home buttons of the daily features.
void RegisterDailyTemplates();
/// The scene in which a day of the daily challenge is played.
void BuildStackMinigameScene();

}  // namespace velmora
