#pragma once

#include <optional>

#include "engine/canvas/pointer.h"

namespace engine {

// Shows a part of its Content() in the node's rectangle, and moves it along one axis by drag, wheel and inertia. A
// drag across that axis goes to an enclosing view that scrolls that way.
//
//   auto& list = page.Child("List").Stretched().Add<ScrollView>();
//   list.Content().Add<ColumnLayout>(12).FitContent();
class ScrollView : public PointerTarget {
 public:
  explicit ScrollView(Axis axis = Axis::Y);

  // With the new position, in each frame in which the content moved.
  Signal<float> onScrolled;

  // Hangs from the top edge and is as wide as the view, or from the left edge and as high. Give it a length, or a
  // layout that fits it. The view masks all its children.
  Node& Content() const { return *m_Content; }

  // From 0 at the bottom or left end to 1 at the top or right end. Setting it stops the inertia.
  float ScrollPosition() const;
  ScrollView& SetScrollPosition(float position);
  // The position, within 0 to 1, that brings the middle of a node of the content to the middle of the view, or
  // `offset` above or right of it.
  float PositionToCenter(const Node& item, float offset = 0);
  // How much longer the content is than the view; 0 when it fits.
  float Range() const;

  // In units a second, positive towards the content's end.
  float Velocity() const { return m_Velocity; }
  bool IsDragging() const { return m_Dragging; }
  void StopMovement();
  // Whether it can be pulled past its ends, and springs back.
  ScrollView& SetElastic(bool elastic);

 protected:
  // How far the content has moved from its top or left end, in units.
  float Offset() const;
  void SetOffset(float offset);
  float ViewLength() const { return node.Size()[m_Axis]; }
  // Moves smoothly to an offset.
  void GlideTo(float offset);
  void OnDragEnd(const Drag& drag) override;
  bool OnWheel(Vec2 notches) override;
  void OnDisable() override;

 private:
  bool TakesDrag(Axis axis) const override;
  void OnDragBegin(const Drag& drag) override;
  void OnDrag(const Drag& drag) override;
  void OnLateUpdate() override;
  void Coast(float seconds);
  void Glide(float seconds);
  float Along(Vec2 screenPoint) const;

  int m_Axis;
  Handle<Node> m_Content;
  std::optional<float> m_GlideTarget;
  float m_Velocity = 0;
  float m_Grip = 0;  // The offset less the pointer's place, which a drag keeps constant.
  float m_ReportedOffset = 0;
  float m_KnownRange = 0;
  bool m_Dragging = false;
  bool m_Elastic = true;
};

}  // namespace engine
