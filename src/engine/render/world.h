#pragma once

// Everything that a 3D scene is modelled with.

#include "engine/render/camera.h"
#include "engine/render/flats.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/rope.h"
