/*
 * Maps between canvas nodes and the 3D world by way of screen points, giving up early when no
 * Canvas stands above the node.
 */
#include "core/ui_utils.h"

namespace velmora::UIUtils {

Vec3 GetWorldPositionByRectTransformPosition(const Node& ui, float depthZ, Handle<Camera> camera) {
  if (!ui.FindInParents<Canvas>()) return kZero;
  return (camera ? camera : Camera::Main())->ScreenToWorld(Vec2(ui.Position()), depthZ);
}

void SetRectTransformPositionByWorldPosition(Node& ui, Vec3 worldPosition, Handle<Camera> camera) {
  const Handle<Canvas> canvas = ui.FindInParents<Canvas>();
  if (!canvas) return;
  // The depth is dropped: x and y alone place a node on its canvas.
  const Vec2 screenPoint((camera ? camera : Camera::Main())->WorldToScreen(worldPosition));
  ui.SetAnchoredPosition(Vec2(canvas->node.ToLocal(Vec3(screenPoint, 0))));
}

}  // namespace velmora::UIUtils
