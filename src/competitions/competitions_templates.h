#pragma once

#include "core/prelude.h"

namespace velmora {

void RegisterCompetitionsTemplates();

/// The home screen's LEADERBOARD page, with the weekly league and the global leaderboard on a tab each. It fills
/// `root`, a whole screen, and keeps clear of the navigation bar. `root` must be active only while the page is shown.
void BuildLeaderboardPage(Node& root);

}  // namespace velmora
