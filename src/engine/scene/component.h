#pragma once

#include "engine/base/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
class Tweener;

// Behaviour attached to a node. It owns the routines, tweens and subscriptions that it starts: they end with it.
// Made only by Node::Add and Node::Build.
class Component : public Object {
 public:
  Node& node;

  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: enabled, awake and on an active node.
  bool IsRunning() const { return m_Running; }
  // Destroys this component alone, at the end of the frame.
  void DestroyComponent();

  // Runs to its first wait at once. A routine stops when the node is deactivated, and does not start on an inactive
  // one; a task runs regardless. A lambda that is a coroutine is passed itself, uncalled, so that its captures live on.
  RoutineHandle StartRoutine(Routine routine, CancelToken token = {});
  RoutineHandle StartRoutine(std::function<Routine()> lambda, CancelToken token = {});
  RoutineHandle StartTask(Routine routine, CancelToken token = {});
  RoutineHandle StartTask(std::function<Routine()> lambda, CancelToken token = {});
  // Stops the routines; tasks go on.
  void StopAllRoutines();

  // Tweens().Move(node, target, 0.3f).Eased(Ease::OutBack)
  Tweener Tweens();

 protected:
  Component();

  // Once, when first on an active node, enabled or not, and after the template around it has been built.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // After OnDisable, with the node still in its place. Only for a component that woke.
  virtual void OnDestroy() {}
  // These four reach running components.
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Lifecycle;

  // Override these like the hooks above. The defaults take the component off the frame's lists.
  virtual void OnUpdate() { m_Updates = false; }
  virtual void OnLateUpdate() { m_LateUpdates = false; }

  bool m_Enabled = true;
  bool m_Awake = false;
  bool m_Waking = false;
  bool m_Running = false;
  bool m_Started = false;
  bool m_Dying = false;
  bool m_Updates = true;
  bool m_LateUpdates = true;
  bool m_Listed = false;
};

// The owner of routines, tweens and subscriptions that must outlive every scene.
Component& App();

}  // namespace engine
