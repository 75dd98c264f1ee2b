#pragma once

#include "engine/scene/node.h"

namespace engine {

// Calls the components' hooks at the right moments, and destroys what is doomed. For the engine's own use.
class Lifecycle {
 public:
  static std::vector<std::unique_ptr<Node>>& Roots();

  // Wakes, enables or disables a component to match its own switch and its node.
  static void Refresh(Component& component);
  // The same for a whole branch, after its active flag or its parent changed.
  static void Refresh(Node& node);

  static void DestroyLater(Node& node, float delay);
  static void DestroyLater(Component& component);
  // Only between the frame's phases, when no game code is on the stack.
  static void DestroyNow(Node& node);
  static bool IsDying(const Component& component) { return component.m_Dying; }

  // The frame's phases.
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunDestroys();

  static void NotifyPaused(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();

 private:
  static void PropagateActive(Node& node, bool parentActive, Handles<Component>& affected);
  static void RunEach(bool Component::* wanted, void (Component::*hook)());
  static void Retire(Component& component);
  static void EndOwnedWork(const Handles<Component>& owners);
  static void DestroyNow(Component& component);
  static void Expire(Node& node);
};

}  // namespace engine
