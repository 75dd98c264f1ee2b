#pragma once

namespace velmora {

/// The trays, cups, symbols, conveyor items, themes and the tutorial's hand.
void RegisterPuzzleTemplates();

/// The scene "Game".
void BuildGameScene();

}  // namespace velmora
