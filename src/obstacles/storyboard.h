#pragma once

#include "core/element_color.h"
#include "core/prelude.h"

namespace velmora {

/// Stages the looping cartoons that explain obstacles and boosters. Things are placed in canvas units from the middle
/// of a `kExplanationSize` stage, and each may be given one move and one change of size.
class Storyboard {
 public:
  // The rows in which slots or the belt, and the trays on the table, stand.
  static constexpr float kBarY = 82;
  static constexpr float kTableY = -80;
  static constexpr float kTrayScale = 0.85f;
  static constexpr float kFlightTime = 0.35f;

  Storyboard(Node& parent, float length);

  Node& Stage() const { return m_Stage; }
  Clip& Tracks() const { return m_Clip; }

  /// At its own size times `scale`, on the stage or on another thing.
  Node& Thing(Picture picture, Vec2 at, float scale = kTrayScale, NodeRef on = {}) const;
  Node& Icon(Picture picture, Vec2 at, float size) const;
  Node& Slot(float x) const { return Thing("obstacles/slot", {x, kBarY}); }
  Node& Tray(ElementColor color, Vec2 at) const;
  Node& Cup(ElementColor color, Vec2 at) const;
  /// Counts down on a thing, by one at each of the times.
  void Counter(Node& on, Vec2 at, int from, const std::vector<float>& times) const;

  /// A hand comes, and taps at this time.
  void Tap(Vec2 at, float time) const;
  void Fly(Node& thing, Vec2 to, float time) const;
  /// Arcs from the belt into one of the four places of a tray at `tray`.
  void Fill(Node& cup, Vec2 tray, int place, float time) const;
  void Appear(Node& thing, float time) const;
  void Vanish(Node& thing, float time) const;
  void Sparkle(Vec2 at, float time) const;

 private:
  Node& m_Stage;
  Clip& m_Clip;
};

}  // namespace velmora
