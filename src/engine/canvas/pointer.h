#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace engine {

// A drag in progress, in screen pixels.
struct Drag {
  Vec2 start{0};
  Vec2 position{0};
  // Since the last frame.
  Vec2 delta{0};

  Axis MainAxis() const { return std::abs(position.x - start.x) > std::abs(position.y - start.y) ? Axis::X : Axis::Y; }
};

// Catches the pointer in its node's rectangle. A press goes to the frontmost target alone. Once the pointer moves, the
// nearest target from there up that takes such a drag gets it, and the press ends without a click.
class PointerTarget : public Component {
 public:
  PointerTarget();
  PointerTarget(const PointerTarget&) = delete;
  PointerTarget& operator=(const PointerTarget&) = delete;
  ~PointerTarget() override;

  // The target that this component is, if it is one. The hit tests ask it of every component on the screen, and a cast
  // that fails costs a search of the component's whole class hierarchy.
  static PointerTarget* Of(Component& component);

  // A press begins here. It ends, once, when the pointer comes up, slides off, starts a drag elsewhere, or the target
  // stops being usable.
  Signal<> onPressed;
  Signal<> onReleased;

  bool IsPressed() const { return m_Pressed; }
  // A target that is not interactable still catches the pointer, but does nothing.
  bool IsInteractable() const { return m_Interactable; }
  void SetInteractable(bool interactable) { m_Interactable = interactable; }
  // Running and interactable, as is every group above.
  bool IsUsable() const;
  // The rectangle that catches, in the node's space.
  Rect HitRect() const;
  // Whether that rectangle lies under a point of the screen, whatever hides it.
  bool Covers(Vec2 point) const { return HitRect().Contains(Vec2(node.ToLocal({point, node.Position().z}))); }
  // Whether a tap on it does anything: the mark of a control.
  virtual bool TakesTaps() const { return false; }

 protected:
  virtual void OnClick() {}
  virtual bool TakesDrag(Axis /*axis*/) const { return false; }
  virtual void OnDragBegin(const Drag&) {}
  virtual void OnDrag(const Drag&) {}
  virtual void OnDragEnd(const Drag&) {}
  // Returns false to leave the wheel to the targets above.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  Vec2 m_MinHitSize{0};

 private:
  friend class PointerDispatcher;

  bool m_Interactable = true;
  bool m_Pressed = false;
};

// The setters that all controls share, each returning the control's own type.
template <class Self>
class Control : public PointerTarget {
 public:
  Self& SetInteractable(bool interactable) {
    PointerTarget::SetInteractable(interactable);
    return static_cast<Self&>(*this);
  }
  // Catches at least this much around its middle, however small it is drawn.
  Self& SetMinHitSize(float size) {
    m_MinHitSize = Vec2(size);
    return static_cast<Self&>(*this);
  }
  bool TakesTaps() const override { return true; }
};

// An unseen rectangle that keeps the pointer from whatever lies behind it: a shield, or the body of a panel. It takes
// drags only while someone listens to onDrag.
class PointerArea : public Control<PointerArea> {
 public:
  Signal<> onClick;
  Signal<const Drag&> onDragBegin;
  Signal<const Drag&> onDrag;
  Signal<const Drag&> onDragEnd;

  bool TakesTaps() const override { return !onClick.Empty() || !onPressed.Empty(); }

 private:
  void OnClick() override { onClick(); }
  bool TakesDrag(Axis) const override { return !onDrag.Empty(); }
  void OnDragBegin(const Drag& drag) override { onDragBegin(drag); }
  void OnDrag(const Drag& drag) override { onDrag(drag); }
  void OnDragEnd(const Drag& drag) override { onDragEnd(drag); }
};

// Hands this frame's input to the targets. The frame loop calls it before any update.
void DispatchPointer();

}  // namespace engine
