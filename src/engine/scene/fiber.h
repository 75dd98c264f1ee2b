#pragma once

#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// One started routine, with the stack of routines that it is awaiting. For the engine's own use.
class Fiber final : public Object {
 public:
  enum class Kind { Routine, Task };
  enum class Phase { Normal, EndOfFrame };
  using Body = std::variant<Routine, std::function<Routine()>>;

  static RoutineHandle Start(Component& owner, Kind kind, Body body, const CancelToken& token);
  static void StepAll(Phase phase);
  static void StopRoutinesOf(const Component& owner);
  static void StopRoutinesOfInactiveNodes();
  // Stops what these dying components own, and their member routines that others are awaiting.
  static void StopAllOf(const Handles<Component>& owners);

  bool IsRunning() const { return !m_Stopped && !m_Stack.empty(); }
  void Stop();

  void Push(detail::RoutineFrame& frame);
  void WaitFor(Wait& wait) { m_Wait = &wait; }

 private:
  Fiber(Component& owner, Kind kind) : m_Owner(owner), m_Kind(kind) {}

  static void StopWhere(auto predicate);
  void Step(Phase phase);
  void Run();
  void UnwindFirst(auto selfIsGone);
  void UnwindTo(std::size_t depth);

  Handle<Component> m_Owner;
  Kind m_Kind;
  // A lambda's captures stay here, where its coroutine can refer to them.
  std::function<Routine()> m_Lambda;
  std::optional<Routine> m_Root;
  std::vector<detail::RoutineFrame*> m_Stack;
  Wait* m_Wait = nullptr;
  bool m_Busy = false;
  bool m_Stopped = false;
};

}  // namespace engine
