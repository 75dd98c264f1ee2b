#pragma once

// What every file of the game starts from: the engine, usable without its prefix.

#include "engine/engine.h"

namespace velmora {
using namespace engine;
}
