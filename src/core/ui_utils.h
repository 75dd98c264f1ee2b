#pragma once

#include "core/prelude.h"
#include "engine/render/camera.h"

/// Conversions between the interface and the 3D world, through the main camera unless another is given.
namespace velmora::UIUtils {

/// The point behind `ui` at `depthZ` ahead of the camera; zero for a node outside any canvas.
Vec3 GetWorldPositionByRectTransformPosition(const Node& ui, float depthZ, Handle<Camera> camera = {});
/// Puts `ui`, which is anchored to the middle of its canvas, over a point of the world.
void SetRectTransformPositionByWorldPosition(Node& ui, Vec3 worldPosition, Handle<Camera> camera = {});

}  // namespace velmora::UIUtils
