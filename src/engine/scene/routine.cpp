/*
 * Connects routines, waits and handles to the Fiber that runs them: awaiting a routine pushes it
 * there, and a handle holds the fiber only weakly.
 */
#include "engine/scene/routine.h"

#include "engine/base/log.h"
#include "engine/scene/fiber.h"

namespace engine {

bool detail::RoutineFrame::Finished() const {
  if (!m_Handle) return false;
  if (m_Promise->error) std::rethrow_exception(m_Promise->error);
  return true;
}

void detail::RoutineFrame::RunInside(Fiber& fiber) { fiber.Push(*this); }

bool Wait::Suspend(Fiber& fiber) {
  // Returning false resumes the routine at once, so a wait already over costs no frame.
  if (IsOver()) return false;
  fiber.WaitFor(*this);
  return true;
}

bool RoutineHandle::IsRunning() const {
  const auto fiber = m_Fiber.lock();
  return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto fiber = m_Fiber.lock()) fiber->Stop();
}

Finally::~Finally() { Guarded("clean-up", m_CleanUp); }

}  // namespace engine
