#pragma once

#include <set>

#include "core/prelude.h"

namespace velmora {

struct DiggingStageMasterData;

/// A stage's small 3D display: its items stand on a turntable, each drawn as a dark silhouette in the UI until it is
/// dug out, then as its lit object. When the stage is complete the display plays a short clip, which can be skipped
/// near its end, and says so by DiggingItem3DAnimFinished.
class DiggingItem3DController : public Component {
 public:
  /// Of the clip, the point that a skip jumps to.
  static constexpr float kTimeSkip = 0.9f;

  /// `cameraShift` is how far this display lies from the one that the camera looks at now.
  void Build(Node& root, const DiggingStageMasterData& stage, Camera& camera, Vec3 cameraShift, Node& image);
  void InitItem3D(const std::set<int>& uncollected, Node& silhouettes);

  /// The world point, on the screen, where item `index` lands.
  Vec3 TargetPosition(int index) const;
  /// The size, in canvas units, of item `index`'s place on the display.
  float TargetSize(int index) const;
  void CollectItem(int index);
  void TurnOffShadow();
  void TurnOnShadow();
  void StartAnim();
  void SkipAnim();
  /// The clip's end pose, at once.
  void OnDiggingEventFinished();
  float AnimLength() const;
  int TriangleCount() const;

 private:
  void OnAnimFinished();
  void OnDestroy() override;
  Routine SkipButtonTiming();

  std::vector<Vec2> ItemTargetList;
  Handles<Node> m_Item3DList;
  Handles<Node> Item3DShadowList;
  Handle<ClipPlayer> m_Animator;
  Handle<Node> m_Image;
  RoutineHandle m_SkipTiming;
  /// The picture of each item, as the stage had it when the display was built.
  std::vector<std::string> m_Sprites;
  std::vector<float> m_TargetSizes;
};

/// The last display, once every stage has been dug: a cup on a podium.
void BuildDiggingFinale(Node& root);
/// What a stage's display draws, its table and all of its items, in triangles.
int DiggingDisplayTriangles(const DiggingStageMasterData& stage);

}  // namespace velmora
