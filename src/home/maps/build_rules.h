#pragma once

// The player's position in the maps: a map, a part of it, and the bricks laid on that part, and the
// first building's tutorial. Those that say so save.

namespace velmora {

/// The tokens held finish the current part. False once everything is built.
bool EnoughTokenForBuild();
/// One more brick, if `tokenAmount` is above 0. It takes no token.
void IncreaseMapProgressDataByOne(int tokenAmount);
/// Moves on from a finished part, by one part at most, and brings a position that the maps do not have back into them.
/// The final position is the last part of the last buildable map, with all its bricks.
void ClampMapData();
/// One brick laid as the build button is held, which takes one of the tokens held. Does not save: `KeepBricksLaid`
/// does when the hold ends.
void LayBrickFromToken(int tokenAmount);
/// The current map has every part built: on to the first part of the next one, unless it is the last buildable map.
/// Does not save: the home's set-up, where the maps are laid out, keeps it (`KeepHomeSetUp`).
void MoveOnToNextMap();
/// A hold of the build button has ended: the bricks that it laid, and the tokens that they took, are kept. Saves.
void KeepBricksLaid();
/// The tutorial has shown how to build, once; then how the first part was finished, once. Each saves, and says false
/// if it was shown already.
bool MarkBuildTutorialShown();
bool MarkFirstBuildCompleteShown();

}  // namespace velmora
