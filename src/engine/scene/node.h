#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

// Whether a search looks at inactive nodes.
enum class Inactive { Skip, Include };
// Which pose a node keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

// Casts and taps pass through nodes on this layer.
inline constexpr int kIgnoreCastLayer = 2;

// While one of these exists, new components wait; they wake together when the outermost one ends.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// A place in the scene tree: a pose, a rectangle, components and children.
//
// The rectangle is for UI: it hangs from anchors in the parent's rectangle, and its pivot is the node's position. In
// the 3D world every size is zero, and so the anchored position is simply the local one.
//
// Templates describe nodes with the fluent calls:
//   auto& title = panel.Child("Title").Pinned(Anchor::Top).At(0, -40).Sized(400, 80).Add<Label>(...);
class Node final : public Object {
 public:
  ~Node() override;

  // ---- Building

  // A new root of the current scene.
  static Node& Create(std::string name);
  // A new last child, on this node's layer.
  Node& Child(std::string name);
  // Adds a component. Outside a template it wakes before this returns.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments);
  // Adds a T and has it lay itself out with `void T::Build(Node& root, arguments...)` before anything wakes.
  template <class T, class... Arguments>
  T& Build(Arguments&&... arguments);

  Node& At(float x, float y) { return At(Vec2(x, y)); }
  Node& At(float x, float y, float z) { return At(Vec3(x, y, z)); }
  Node& At(Vec2 anchoredPosition);
  Node& At(Vec3 localPosition);
  Node& Turned(float x, float y, float z);
  Node& Scaled(float scale) { return Scaled(Vec3(scale)); }
  Node& Scaled(Vec3 scale);
  // The size delta: the size itself unless stretched.
  Node& Sized(float width, float height) { return Sized(Vec2(width, height)); }
  Node& Sized(Vec2 sizeDelta);
  // Hangs from this point of the parent.
  Node& Anchored(Vec2 anchor) { return Anchored(anchor, anchor); }
  Node& Anchored(Vec2 min, Vec2 max);
  Node& Pivoted(Vec2 pivot);
  // Anchor and pivot at the same point, so that At() is the distance between the two edges.
  Node& Pinned(Vec2 point) { return Anchored(point).Pivoted(point); }
  // Fills the parent less margins: both ways, or one way with the other axis left as it is.
  Node& Stretched(float margin = 0) { return Stretched(margin, margin, margin, margin); }
  Node& Stretched(float left, float top, float right, float bottom);
  Node& StretchedX(float left = 0, float right = 0);
  Node& StretchedY(float top = 0, float bottom = 0);
  Node& OnLayer(int layer);
  Node& Hidden();

  // ---- Identity and life

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  // The names from the root down, for messages.
  std::string Path() const;
  int Layer() const { return m_Layer; }
  void SetLayer(int layer) { m_Layer = layer; }

  bool IsActiveSelf() const { return m_ActiveSelf; }
  // This node and all above it are active.
  bool IsActive() const { return m_Active; }
  void SetActive(bool active);

  // At the end of this frame, or of the one `delay` scaled seconds from now.
  void Destroy(float delay = 0);
  void DestroyChildren();
  // Destroy() has been called on this node or one above it.
  bool IsDoomed() const;
  // Makes this root outlive scene loads.
  void KeepAcrossScenes() { m_Persistent = true; }
  bool IsKeptAcrossScenes() const { return m_Persistent; }

  // ---- Tree

  Handle<Node> Parent() const { return m_Parent; }
  // Becomes the last child at once; with no parent, a root of the scene.
  void SetParent(Handle<Node> parent, Keep keep = Keep::WorldPose);
  // This node is `ancestor`, or lies below it.
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return int(m_Children.size()); }
  // Throws when there is none.
  Node& ChildAt(int index) const { return *m_Children.at(index); }
  // A snapshot, which stays valid while the tree changes.
  Handles<Node> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast();

  // The live lists, for walks that change nothing.
  const std::vector<std::unique_ptr<Node>>& ChildList() const { return m_Children; }
  const std::vector<std::unique_ptr<Component>>& ComponentList() const { return m_Components; }

  // ---- Searches, by class or interface, depth first and starting with this node

  template <class T>
  Handle<T> Get() const;
  template <class T>
  Handle<T> GetOrAdd();
  template <class T>
  Handle<T> FindInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  Handles<T> FindAllInChildren(Inactive inactive = Inactive::Skip) const;
  // The same, without looking inside a node that has one or has an `Opaque`: quicker where they never lie inside each
  // other, or inside one of those.
  template <class T, class Opaque = T>
  Handles<T> FindOutermostInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  Handle<T> FindInParents() const;
  // A child by name, or a descendant by "child/grandchild"; active or not.
  Handle<Node> FindChild(std::string_view path) const;
  // The first node of this name anywhere below, depth first.
  Handle<Node> FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;

  // ---- Pose

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return m_Rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(m_Rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return m_Scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // In the world; for UI, in screen pixels with y up.
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const { return World().rotation; }
  void SetRotation(Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  // The product of the scales from the root down.
  Vec3 WorldScale() const { return World().scale; }
  const Mat4& WorldMatrix() const { return World().matrix; }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  // An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // ---- Rectangle

  Vec2 AnchoredPosition() const { return Vec2(m_Offset); }
  void SetAnchoredPosition(Vec2 position);
  Vec2 AnchorMin() const { return m_AnchorMin; }
  Vec2 AnchorMax() const { return m_AnchorMax; }
  Vec2 Pivot() const { return m_Pivot; }
  // How much larger the rectangle is than the span between its anchors.
  Vec2 SizeDelta() const { return m_SizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const { return World().size; }
  void SetSize(Vec2 size) { SetSizeDelta(m_SizeDelta + size - Size()); }
  // In this node's own space.
  Rect LocalRect() const { return {-m_Pivot * Size(), (1.f - m_Pivot) * Size()}; }
  // The upright rectangle around it on screen.
  Rect WorldRect() const;

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Templates;

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    Vec2 size{0};
  };

  explicit Node(std::string name) : m_Name(std::move(name)) {}

  const WorldPose& World() const {
    if (m_Stale) Recompute();
    return m_World;
  }
  void Recompute() const;
  void Invalidate();
  template <class T>
  void Change(T& field, const T& value);
  Vec2 AnchorPoint() const;
  void Stretch(int axis, float low, float high);
  std::vector<std::unique_ptr<Node>>& Siblings() const;
  std::unique_ptr<Node> Detach();
  void PrepareComponent();
  static Node& TakeAddingNode();
  void Attach(std::unique_ptr<Component> component);
  void Remove(const Component& component);
  template <class T, class Opaque = void>
  void Collect(Inactive inactive, Handles<T>& found) const;

  std::string m_Name;
  Node* m_Parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
  std::shared_ptr<const std::function<void(Node&)>> m_Template;

  Vec3 m_Offset = kZero;  // the anchored position, and the local z
  Quat m_Rotation = kNoRotation;
  Vec3 m_Scale = kOne;
  Vec2 m_AnchorMin = Anchor::Center;
  Vec2 m_AnchorMax = Anchor::Center;
  Vec2 m_Pivot = Anchor::Center;
  Vec2 m_SizeDelta{0};
  mutable WorldPose m_World;
  mutable bool m_Stale = true;

  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_Active = true;
  bool m_Persistent = false;
  bool m_Doomed = false;
};

// A parameter that takes a node or one of its components, by reference, pointer or handle.
class NodeRef : public Handle<Node> {
 public:
  using Handle::Handle;
  NodeRef(const Handle<Node>& node) : Handle(node) {}
  NodeRef(const Component& component) : Handle(component.node) {}
  NodeRef(const Component* component) : Handle(component ? &component->node : nullptr) {}
  template <std::derived_from<Component> T>
  NodeRef(const Handle<T>& component) : NodeRef(component.Get()) {}
};

template <class T, class... Arguments>
T& Node::Add(Arguments&&... arguments) {
  PrepareComponent();
  auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
  T& added = *component;
  Attach(std::move(component));
  return added;
}

template <class T, class... Arguments>
T& Node::Build(Arguments&&... arguments) {
  const BuildScope scope;
  T& component = Add<T>();
  component.Build(*this, std::forward<Arguments>(arguments)...);
  return component;
}

template <class T>
Handle<T> Node::Get() const {
  for (const auto& component : m_Components) {
    if (auto* match = dynamic_cast<T*>(component.get())) return {match, component->GetLife()};
  }
  return {};
}

template <class T>
Handle<T> Node::GetOrAdd() {
  auto found = Get<T>();
  return found ? found : Handle<T>(Add<T>());
}

template <class T>
Handle<T> Node::FindInChildren(Inactive inactive) const {
  if (auto found = Get<T>()) return found;
  for (const auto& child : m_Children) {
    if (inactive == Inactive::Skip && !child->m_ActiveSelf) continue;
    if (auto found = child->template FindInChildren<T>(inactive)) return found;
  }
  return {};
}

template <class T>
Handles<T> Node::FindAllInChildren(Inactive inactive) const {
  Handles<T> found;
  Collect(inactive, found);
  return found;
}

template <class T, class Opaque>
Handles<T> Node::FindOutermostInChildren(Inactive inactive) const {
  Handles<T> found;
  Collect<T, Opaque>(inactive, found);
  return found;
}

// With an Opaque, it looks no further inside a node that has a T or an Opaque.
template <class T, class Opaque>
void Node::Collect(Inactive inactive, Handles<T>& found) const {
  bool opaque = false;
  for (const auto& component : m_Components) {
    if (auto* match = dynamic_cast<T*>(component.get())) {
      found.emplace_back(match, component->GetLife());
      opaque = !std::is_void_v<Opaque>;
    } else if constexpr (!std::is_void_v<Opaque> && !std::is_same_v<T, Opaque>) {
      opaque = opaque || dynamic_cast<Opaque*>(component.get());
    }
  }
  if (opaque) return;
  for (const auto& child : m_Children) {
    if (inactive == Inactive::Include || child->m_ActiveSelf) child->template Collect<T, Opaque>(inactive, found);
  }
}

template <class T>
Handle<T> Node::FindInParents() const {
  for (const Node* above = this; above; above = above->m_Parent) {
    if (auto found = above->Get<T>()) return found;
  }
  return {};
}

}  // namespace engine
