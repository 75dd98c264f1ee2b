#pragma once

// The engine as game code sees it. docs/architecture.md has its rules.

#include "engine/base/format.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/frame.h"
#include "engine/host/display.h"
#include "engine/motion/clip.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tweener.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/waits.h"
