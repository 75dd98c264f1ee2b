/*
 * Carries out a component's requests by passing them on: enabling and destruction go to Lifecycle,
 * routines and tasks to Fiber, tweens to a Tweener bound to the component. The base constructor
 * takes its node from Node::TakeAddingNode, so a node must have been prepared just before.
 */
#include "engine/scene/component.h"

#include "engine/motion/tweener.h"
#include "engine/scene/fiber.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

class Application final : public Component {};

}  // namespace

Component::Component() : node(Node::TakeAddingNode()) {}

void Component::SetEnabled(bool enabled) {
  // Before waking only the flag changes; Refresh reads it once OnWake has returned.
  if (std::exchange(m_Enabled, enabled) != enabled && m_Awake) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() { Lifecycle::DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine, CancelToken token) {
  return Fiber::Start(*this, Fiber::Kind::Routine, std::move(routine), token);
}

RoutineHandle Component::StartRoutine(std::function<Routine()> lambda, CancelToken token) {
  return Fiber::Start(*this, Fiber::Kind::Routine, std::move(lambda), token);
}

RoutineHandle Component::StartTask(Routine routine, CancelToken token) {
  return Fiber::Start(*this, Fiber::Kind::Task, std::move(routine), token);
}

RoutineHandle Component::StartTask(std::function<Routine()> lambda, CancelToken token) {
  return Fiber::Start(*this, Fiber::Kind::Task, std::move(lambda), token);
}

void Component::StopAllRoutines() { Fiber::StopRoutinesOf(*this); }

Tweener Component::Tweens() { return Tweener(*this); }

Component& App() {
  // The lambda runs on the first call only, so later calls return the same component.
  static Component& application = []() -> Component& {
    Node& node = Node::Create("Application");
    node.KeepAcrossScenes();
    return node.Add<Application>();
  }();
  return application;
}

}  // namespace engine
