// A node's life and its place in the tree. Its pose and rectangle are in node_pose.cpp.

#include "engine/scene/node.h"

#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Hands the node to the Component constructor, which takes no arguments. It is set by
// PrepareComponent and cleared when taken, so each preparation serves one component.
Node* g_AddingNode = nullptr;

template <class T>
auto Locate(std::vector<std::unique_ptr<T>>& list, const T* item) {
  return std::ranges::find(list, item, &std::unique_ptr<T>::get);
}

// Takes the item out of the list and gives its ownership to the caller; the others keep their
// order. The item must be in the list, as the place found is dereferenced unchecked.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T* item) {
  const auto place = Locate(list, item);
  auto extracted = std::move(*place);
  list.erase(place);
  return extracted;
}

}  // namespace

Node::~Node() = default;

Node& Node::Create(std::string name) { return *Lifecycle::Roots().emplace_back(new Node(std::move(name))); }

Node& Node::Child(std::string name) {
  Node& child = *m_Children.emplace_back(new Node(std::move(name)));
  child.m_Parent = this;
  child.m_Layer = m_Layer;
  // A new node has no components, so copying the flag is enough and no Refresh is needed.
  child.m_Active = m_Active;
  return child;
}

void Node::PrepareComponent() { g_AddingNode = this; }

Node& Node::TakeAddingNode() {
  if (!g_AddingNode) throw std::logic_error("a component can only be made by Node::Add");
  return *std::exchange(g_AddingNode, nullptr);
}

void Node::Attach(std::unique_ptr<Component> component) {
  // Stored before Refresh, which may call OnWake at once; the hook then finds the component on its
  // node.
  Lifecycle::Refresh(*m_Components.emplace_back(std::move(component)));
}

// The extracted pointer is dropped, which deletes the component.
void Node::Remove(const Component& component) { Extract(m_Components, &component); }

Node& Node::OnLayer(int layer) {
  SetLayer(layer);
  return *this;
}

Node& Node::Hidden() {
  SetActive(false);
  return *this;
}

std::string Node::Path() const { return m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name; }

void Node::SetActive(bool active) {
  if (std::exchange(m_ActiveSelf, active) == active) return;
  Lifecycle::Refresh(*this);
}

void Node::Destroy(float delay) { Lifecycle::DestroyLater(*this, delay); }

void Node::DestroyChildren() {
  // Destroy only notes the child for later, so the list does not change during the walk.
  for (const auto& child : m_Children) child->Destroy();
}

bool Node::IsDoomed() const { return m_Doomed || (m_Parent && m_Parent->IsDoomed()); }

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
  return m_Parent ? m_Parent->m_Children : Lifecycle::Roots();
}

std::unique_ptr<Node> Node::Detach() { return Extract(Siblings(), this); }

void Node::SetParent(Handle<Node> parent, Keep keep) {
  // IsWithin counts the node itself, so this also refuses a node as its own parent.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  // Read while the old parent still applies.
  const WorldPose before = World();
  // Siblings goes by m_Parent, so the node must leave the old list before the parent changes and
  // join the new one after.
  auto self = Detach();
  m_Parent = parent.Get();
  Siblings().push_back(std::move(self));
  Invalidate();

  if (keep == Keep::WorldPose) {
    const Vec3 parentScale = m_Parent ? m_Parent->WorldScale() : kOne;
    Vec3 scale = m_Scale;
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 below a parent scaled by 4 gives a local scale of 0.5. Where the
      // parent's scale is 0, the axis keeps its local scale.
      if (parentScale[axis] != 0) scale[axis] = before.scale[axis] / parentScale[axis];
    }
    SetLocalScale(scale);
    SetRotation(before.rotation);
    SetPosition(Vec3(before.matrix[3]));
  }
  // Comes last, so that hooks called for a change of activity see the new parent and pose.
  Lifecycle::Refresh(*this);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

Handles<Node> Node::Children() const {
  Handles<Node> children;
  children.reserve(m_Children.size());
  for (const auto& child : m_Children) children.emplace_back(*child);
  return children;
}

int Node::SiblingIndex() const { return int(Locate(Siblings(), this) - Siblings().begin()); }

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  auto self = Detach();
  // The size is that after removal: with 4 siblings, an index of 9 becomes 3, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

void Node::MoveToLast() { SetSiblingIndex(int(Siblings().size())); }

Handle<Node> Node::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : m_Children) {
    if (child->m_Name != path.substr(0, slash)) continue;
    // For "a/b" this looks for "b" in the first child named "a"; a later sibling of the same name
    // is not tried.
    return slash == std::string_view::npos ? Handle<Node>(*child) : child->FindChild(path.substr(slash + 1));
  }
  return {};
}

Handle<Node> Node::FindDescendant(std::string_view name, Inactive inactive) const {
  for (const auto& child : m_Children) {
    // Tests the child's own switch, so a search below an inactive node still finds children that
    // are switched on. A skipped child hides its whole branch.
    if (inactive == Inactive::Skip && !child->m_ActiveSelf) continue;
    if (child->m_Name == name) return *child;
    if (auto found = child->FindDescendant(name, inactive)) return found;
  }
  return {};
}

}  // namespace engine
