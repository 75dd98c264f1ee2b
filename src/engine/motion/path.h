#pragma once

#include <vector>

#include "engine/motion/tweener.h"

namespace engine {

// A line through at least one point, to be walked at an even pace.
class PathCurve {
 public:
  PathCurve(const std::vector<Vec3>& points, PathShape shape);

  float Length() const { return m_Distances.back(); }
  // The point at this share of the length.
  Vec3 At(float share) const;

 private:
  void LineTo(Vec3 point);

  std::vector<Vec3> m_Points;
  std::vector<float> m_Distances;
};

}  // namespace engine
