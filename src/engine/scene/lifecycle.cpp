/*
 * Moves components through waking, enabling, starting, updating and destruction, and calls their
 * hooks on the way. Refresh compares what a component should be with what it is and calls the
 * hooks for the difference; newly running components then pass from toStart through RunStarts into
 * the updating list. Destruction is only noted by DestroyLater and carried out by RunDestroys.
 * Hooks may change nearly anything, so lists are swapped out or walked by index, and handles are
 * tested before use.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/frame.h"
#include "engine/motion/tween_state.h"
#include "engine/scene/fiber.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct DelayedDestroy {
  Handle<Node> node;
  double time;
};

// Only `roots` owns what it holds. The other lists hold handles, whose targets may be gone by the
// time they are read.
struct Lists {
  std::vector<std::unique_ptr<Node>> roots;
  int openBuilds = 0;
  Handles<Component> toWake;
  Handles<Component> toStart;
  Handles<Component> updating;
  Handles<Node> doomedNodes;
  Handles<Component> doomedComponents;
  std::vector<DelayedDestroy> delayed;
};

Lists& GetLists() { return Immortal<Lists>(); }

template <class Hook>
void CallHook(Component& component, Hook&& hook) {
  // An exception ends here, so one failing hook does not keep the other components from theirs.
  try {
    std::invoke(hook, component);
  } catch (...) {
    Log::CurrentException(component.node.Path());
  }
}

template <class Hook>
void NotifyRunning(Hook hook) {
  for (const auto& component : Scenes::FindAll<Component>()) {
    if (component && component->IsRunning()) CallHook(*component, hook);
  }
}

}  // namespace

BuildScope::BuildScope() { ++GetLists().openBuilds; }

BuildScope::~BuildScope() {
  // Scopes nest, and only the outermost one wakes what was built. The list is swapped out first
  // because a wake hook may build more.
  if (--GetLists().openBuilds > 0) return;
  for (const auto& component : std::exchange(GetLists().toWake, {})) {
    if (component) Lifecycle::Refresh(*component);
  }
}

std::vector<std::unique_ptr<Node>>& Lifecycle::Roots() { return GetLists().roots; }

void Lifecycle::Refresh(Component& component) {
  Lists& lists = GetLists();
  if (!component.m_Awake) {
    if (component.m_Dying || !component.node.IsActive()) return;
    // A component may be listed twice; the second Refresh finds it awake.
    if (lists.openBuilds > 0) return lists.toWake.push_back(component);
    component.m_Awake = true;
    // A component that switches itself while waking must not be enabled before its wake hook has returned.
    component.m_Waking = true;
    CallHook(component, &Component::OnWake);
    component.m_Waking = false;
  }

  const bool shouldRun = component.m_Enabled && component.node.IsActive() && !component.m_Dying;
  if (component.m_Waking || shouldRun == component.m_Running) return;
  // Set before the hook, so that a nested call sees the new state: an OnEnable that disables its
  // own component gets OnDisable at once.
  component.m_Running = shouldRun;
  // m_Listed keeps a component from being listed twice when it is switched off and on within a
  // frame.
  if (shouldRun && !std::exchange(component.m_Listed, true)) {
    (component.m_Started ? lists.updating : lists.toStart).push_back(component);
  }
  CallHook(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Refresh(Node& node) {
  // The whole branch changes before the first hook runs, so that every hook sees the tree as it will be.
  Handles<Component> affected;
  PropagateActive(node, !node.m_Parent || node.m_Parent->m_Active, affected);
  // Noted before the hooks, which may switch the node again.
  const bool deactivated = !node.m_Active && !affected.empty();
  for (const auto& component : affected) {
    if (component) Refresh(*component);
  }
  if (deactivated) Fiber::StopRoutinesOfInactiveNodes();
}

void Lifecycle::PropagateActive(Node& node, bool parentActive, Handles<Component>& affected) {
  const bool active = parentActive && node.m_ActiveSelf;
  // Nothing below can change either: hiding a parent skips a child that was already switched off.
  if (active == node.m_Active) return;
  node.m_Active = active;
  for (const auto& component : node.m_Components) affected.emplace_back(*component);
  for (const auto& child : node.m_Children) PropagateActive(*child, active, affected);
}

void Lifecycle::RunStarts() {
  Lists& lists = GetLists();
  // Repeats because OnStart may bring up further components, which then start in the same call.
  while (!lists.toStart.empty()) {
    for (const auto& component : std::exchange(lists.toStart, {})) {
      if (!component) continue;
      // One disabled before its start leaves the list here, and enabling it again puts it back in
      // toStart.
      component->m_Listed = component->m_Running;
      if (!component->m_Running) continue;
      component->m_Started = true;
      lists.updating.push_back(component);
      CallHook(*component, &Component::OnStart);
    }
  }
}

void Lifecycle::RunEach(bool Component::* wanted, void (Component::*hook)()) {
  const Handles<Component>& updating = GetLists().updating;
  // Components that a hook adds to the list wait for the next pass. The index stays valid when the
  // list grows.
  for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
    Component* component = updating[i].Get();
    if (component && component->m_Running && component->*wanted) CallHook(*component, hook);
  }
}

void Lifecycle::RunUpdates() { RunEach(&Component::m_Updates, &Component::OnUpdate); }

void Lifecycle::RunLateUpdates() {
  RunEach(&Component::m_LateUpdates, &Component::OnLateUpdate);
  // The one place where entries leave the list, so the indices in RunEach hold. A component stays
  // while it runs and overrides at least one of the two update hooks.
  std::erase_if(GetLists().updating, [](const Handle<Component>& component) {
    if (!component) return true;
    component->m_Listed = component->m_Running && (component->m_Updates || component->m_LateUpdates);
    return !component->m_Listed;
  });
}

void Lifecycle::DestroyLater(Node& node, float delay) {
  if (delay > 0) return GetLists().delayed.push_back({node, Time::Now() + delay});
  if (!std::exchange(node.m_Doomed, true)) GetLists().doomedNodes.push_back(node);
}

void Lifecycle::DestroyLater(Component& component) { GetLists().doomedComponents.push_back(component); }

void Lifecycle::RunDestroys() {
  Lists& lists = GetLists();
  // A delay of 2 given at time 10 falls due in the first call at 12 or later, and the node is then
  // destroyed by the loop below in that same call.
  std::erase_if(lists.delayed, [](const DelayedDestroy& entry) {
    if (entry.node && entry.time > Time::Now()) return false;
    if (entry.node) DestroyLater(*entry.node, 0);
    return true;
  });
  // Hooks may doom more, so this goes on until both lists stay empty.
  while (!lists.doomedComponents.empty() || !lists.doomedNodes.empty()) {
    for (const auto& component : std::exchange(lists.doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& node : std::exchange(lists.doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
}

void Lifecycle::Retire(Component& component) {
  // Must come first: it makes Refresh disable a running component and keeps a sleeping one from
  // waking.
  component.m_Dying = true;
  Refresh(component);
  if (component.m_Awake) CallHook(component, &Component::OnDestroy);
}

// Clean-ups and kill callbacks run here, while the owners and their handles can still be used.
void Lifecycle::EndOwnedWork(const Handles<Component>& owners) {
  // Both calls look at m_Dying, so the owners must have been through Retire.
  Fiber::StopAllOf(owners);
  TweenState::KillWhere([](const TweenState& tween) { return tween.owner && tween.owner->m_Dying; });
}

void Lifecycle::DestroyNow(Component& component) {
  Retire(component);
  EndOwnedWork({component});
  component.Expire();
  component.node.Remove(component);
}

void Lifecycle::DestroyNow(Node& node) {
  node.m_Doomed = true;
  // Disables the whole branch before any OnDestroy runs.
  node.SetActive(false);
  // Hooks may add components to the branch, or rescue nodes from it.
  for (Handles<Component> retired;; retired.clear()) {
    for (const auto& component : node.FindAllInChildren<Component>(Inactive::Include)) {
      // Skips those retired in an earlier pass and those whose node a hook has moved out of the
      // branch.
      if (component->m_Dying || !component->node.IsWithin(node)) continue;
      Retire(*component);
      retired.push_back(component);
    }
    if (retired.empty()) break;
    EndOwnedWork(retired);
  }
  // The whole branch expires before any of it is freed. Detach then returns the owning pointer,
  // which is dropped at once and deletes the node.
  Expire(node);
  node.Detach();
}

void Lifecycle::Expire(Node& node) {
  node.Expire();
  for (const auto& component : node.m_Components) component->Expire();
  for (const auto& child : node.m_Children) Expire(*child);
}

void Lifecycle::NotifyPaused(bool paused) { NotifyRunning(paused ? &Component::OnPause : &Component::OnResume); }

void Lifecycle::NotifyFocus(bool focused) {
  NotifyRunning([focused](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::NotifyQuit() { NotifyRunning(&Component::OnQuit); }

}  // namespace engine
