#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the game's window and its tools do alike, at the start and at the end of a run.
namespace velmora::Application {

// The list, in the asset folder, of the files that the build shipped and that the game cannot start without.
inline constexpr char kShippedList[] = "shipped.txt";
// Those of the list that are not in `assets`; the list itself when it is missing.
std::vector<std::string> MissingShippedFiles(const std::filesystem::path& assets);

// Claims the data folder (the player's own when empty), and opens the log, the settings and the key-value store in it.
// Throws with a message fit for the player, also when files of the game are missing.
void Open(const std::string& dataFolder);
// Asks for the splash scene, which arrives with the first frame.
void Boot();
// After the quit hooks.
void Close();

}  // namespace velmora::Application
