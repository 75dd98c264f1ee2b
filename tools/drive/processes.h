#pragma once

#include <functional>
#include <string>

#include "engine/host/files.h"

namespace velmora {

// Runs `count` jobs of a tool, each in a process of its own because the game's state is static, `jobs` at a time, each
// in a fresh data folder that is removed afterwards. A job fails by throwing; its message goes to standard error
// under its title. Answers how many failed.
int RunEachInProcess(int count, int jobs, const std::string& tool, const std::function<std::string(int job)>& title,
                     const std::function<void(int job, const engine::Files::Path& dataFolder)>& run);

}  // namespace velmora
