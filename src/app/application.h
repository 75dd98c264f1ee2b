#pragma once

#include <string>

// What the game's window and its tools do alike, at the start and at the end of a run.
namespace velmora::Application {

// Claims the data folder (the player's own when empty), and opens the log, the settings and the key-value store in it.
// Throws with a message fit for the player.
void Open(const std::string& dataFolder);
// Asks for the splash scene, which arrives with the first frame.
void Boot();
// After the quit hooks.
void Close();

}  // namespace velmora::Application
