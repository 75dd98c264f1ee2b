/*
 * Runs coroutines as fibers, each a stack of routine frames with the innermost on top. Start runs
 * a fiber up to its first wait, and StepAll later resumes those whose wait is over in the given
 * phase. Stopping destroys the frames from the top down, but is put off while the fiber is busy,
 * since a coroutine cannot be destroyed while it is running.
 */
#include "engine/scene/fiber.h"

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// In start order. Ended fibers leave only at the end of StepAll, so the list can be walked by index at any time.
std::vector<std::shared_ptr<Fiber>>& Fibers() { return Immortal<std::vector<std::shared_ptr<Fiber>>>(); }

}  // namespace

RoutineHandle Fiber::Start(Component& owner, Kind kind, Body body, const CancelToken& token) {
  if (token.IsCancelled() || (kind == Kind::Routine && !owner.node.IsActive())) return {};

  const std::shared_ptr<Fiber> fiber(new Fiber(owner, kind));
  if (auto* routine = std::get_if<Routine>(&body)) {
    fiber->m_Root.emplace(std::move(*routine));
  } else {
    // The lambda is moved into the fiber before it is called, because its coroutine reaches the
    // captures through the lambda object itself.
    fiber->m_Lambda = std::move(std::get<1>(body));
    fiber->m_Root.emplace(fiber->m_Lambda());
  }
  Fibers().push_back(fiber);
  fiber->Push(*fiber->m_Root);
  token.OnCancel(fiber.get(), [stopped = fiber.get()] { stopped->Stop(); });
  fiber->Run();
  return RoutineHandle(fiber);
}

void Fiber::StepAll(Phase phase) {
  // The count is taken first, so fibers started during this pass, which have already run to their
  // first wait, are not stepped again in it.
  for (std::size_t i = 0, count = Fibers().size(); i < count; ++i) Fibers()[i]->Step(phase);
  // Released only once the list is whole again: a lambda's captures may start or stop routines as they go.
  const auto all = Fibers();
  std::erase_if(Fibers(), [](const auto& fiber) { return fiber->m_Stack.empty(); });
}

void Fiber::StopWhere(auto predicate) {
  for (std::size_t i = 0, count = Fibers().size(); i < count; ++i) {
    Fiber& fiber = *Fibers()[i];
    // The predicates dereference the owner, so it is checked first. A fiber whose owner is gone
    // stops in its own Step.
    if (fiber.IsRunning() && fiber.m_Owner && predicate(fiber)) fiber.Stop();
  }
}

void Fiber::StopRoutinesOf(const Component& owner) {
  StopWhere([&](const Fiber& fiber) { return fiber.m_Kind == Kind::Routine && fiber.m_Owner == &owner; });
}

void Fiber::StopRoutinesOfInactiveNodes() {
  StopWhere([](const Fiber& fiber) { return fiber.m_Kind == Kind::Routine && !fiber.m_Owner->node.IsActive(); });
}

void Fiber::UnwindFirst(auto selfIsGone) {
  // Finds the outermost match and drops it with all that it awaits. With a match at index 1 of 4,
  // frames 3, 2 and 1 go and frame 0 carries on.
  const auto frame = std::ranges::find_if(m_Stack, [&](const auto* f) { return selfIsGone(f->m_Promise->self); });
  if (frame != m_Stack.end()) UnwindTo(frame - m_Stack.begin());
}

void Fiber::StopAllOf(const Handles<Component>& owners) {
  StopWhere([](const Fiber& fiber) { return Lifecycle::IsDying(*fiber.m_Owner); });
  // The size is read anew each turn, so fibers started by a clean-up are covered too.
  for (std::size_t i = 0; i < Fibers().size(); ++i) {
    Fiber& fiber = *Fibers()[i];
    fiber.UnwindFirst([&](const Life& self) {
      return self.Alive() && self != fiber.m_Owner.GetLife() &&
             std::ranges::find(owners, self, &Handle<Component>::GetLife) != owners.end();
    });
  }
}

void Fiber::Stop() {
  m_Stopped = true;
  if (!m_Busy) UnwindTo(0);
}

void Fiber::Push(detail::RoutineFrame& frame) {
  frame.m_Promise->fiber = this;
  m_Stack.push_back(&frame);
}

void Fiber::Step(Phase phase) {
  if (!m_Owner) Stop();
  UnwindFirst([](const Life& self) { return self.Ended(); });
  // A fiber with an end-of-frame wait moves only in that phase, and any other only in the normal
  // one.
  if (m_Stack.empty() || (m_Wait && m_Wait->AtEndOfFrame()) != (phase == Phase::EndOfFrame)) return;

  bool over = false;
  m_Busy = true;
  try {
    over = !m_Wait || m_Wait->IsOver();
  } catch (...) {
    Log::CurrentException("a wait of " + m_Owner->node.Path());
    m_Stopped = true;
  }
  m_Busy = false;
  if (m_Stopped) return UnwindTo(0);
  if (over) Run();
}

void Fiber::Run() {
  m_Wait = nullptr;
  m_Busy = true;
  // When an awaited routine finishes, it is popped and its awaiter resumes in the same call. A
  // fiber that stops itself still runs on to its next wait, and is unwound after the loop.
  while (!m_Wait && !m_Stack.empty()) {
    detail::RoutineFrame& top = *m_Stack.back();
    if (top.m_Promise->self.Ended()) {
      UnwindTo(m_Stack.size() - 1);
      continue;
    }
    top.m_Handle.resume();
    if (top.m_Handle.done()) m_Stack.pop_back();
  }
  m_Busy = false;

  if (m_Stack.empty()) {
    try {
      m_Root->await_resume();
    } catch (...) {
      Log::CurrentException("a routine of " + m_Owner->node.Path());
    }
    m_Root->Discard();
  } else if (m_Stopped) {
    UnwindTo(0);
  }
}

// Innermost first. Each frame leaves the stack before its clean-up runs, which may itself stop this fiber.
void Fiber::UnwindTo(std::size_t depth) {
  const bool wasBusy = std::exchange(m_Busy, true);
  // The condition is checked again for each frame: if a clean-up calls Stop, an unwinding from 3
  // frames to 2 goes on to 0. Inside a busy fiber it keeps to `depth` and leaves the rest to the
  // outer call.
  while (m_Stack.size() > (m_Stopped && !wasBusy ? 0 : depth)) {
    m_Wait = nullptr;
    detail::RoutineFrame* frame = m_Stack.back();
    m_Stack.pop_back();
    frame->Discard();
  }
  m_Busy = wasBusy;
}

}  // namespace engine
