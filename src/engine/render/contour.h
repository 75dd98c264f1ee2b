#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A closed outline or an open profile in a plane.
using Contour = std::vector<Vec2>;

Contour CircleContour(float radius, int segments = 16, Vec2 center = {0, 0});
/// Each corner takes `cornerSegments` edges.
Contour RoundedRectContour(Vec2 size, float radius, int cornerSegments = 3, Vec2 center = {0, 0});
/// With one point towards +y.
Contour StarContour(int points, float outerRadius, float innerRadius);

/// The same outline, running counter-clockwise or clockwise, without repeated points.
Contour Oriented(const Contour& outline, bool counterClockwise);

/// Cuts the area inside `outline` and outside the `holes` into triangles, three points to each.
std::vector<Vec2> Triangulate(const Contour& outline, const std::vector<Contour>& holes = {});

}  // namespace engine
