#pragma once

/// The ways between the home screen and a level.
namespace velmora::Static {

/// Starts the player's level, or offers lives if none is left. It spends none.
void GoToGame();
/// After a won level: whether something waits at home, so that the next level should not start straight away.
bool CheckGoHome();

}  // namespace velmora::Static
