#pragma once

// Routines: flows that run over many frames, written as coroutines. The waits are in waits.h.
//
//   Routine Chest::CoOpen(int coins) {
//     co_await Tweens().Scale(node, 1.2f, 0.3f);
//     std::optional<bool> doubled = co_await CoAskForVideo();  // an Async<bool>
//   }
//
// Calling one does nothing yet: hand it to Component::StartRoutine or StartTask, or await it. A stopped routine is
// destroyed where it waits, so its locals clean up. A member routine also stops when its own object is destroyed, and
// whoever awaited it goes on with an empty result.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/object.h"
#include "engine/scene/cancel.h"

namespace engine {

class Fiber;

namespace detail {

struct PromiseBase {
  PromiseBase() = default;
  template <class First, class... Rest>
  explicit PromiseBase(First& first, Rest&...) {
    if constexpr (std::is_base_of_v<Object, First>) self = first.GetLife();
  }

  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  Life self;
  Fiber* fiber = nullptr;
  std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) { result = std::move(value); }
  std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
};

// Owns one coroutine frame.
class RoutineFrame {
 public:
  RoutineFrame(std::coroutine_handle<> handle, PromiseBase& promise) : m_Handle(handle), m_Promise(&promise) {}
  RoutineFrame(RoutineFrame&& other) noexcept
      : m_Handle(std::exchange(other.m_Handle, nullptr)), m_Promise(other.m_Promise) {}
  ~RoutineFrame() { Discard(); }

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) {
    RunInside(*caller.promise().fiber);
  }

 protected:
  // False when the routine was stopped; throws what it threw.
  bool Finished() const;
  PromiseBase& GetPromise() const { return *m_Promise; }

 private:
  friend class engine::Fiber;
  void RunInside(Fiber& fiber);
  void Discard() {
    if (m_Handle) std::exchange(m_Handle, nullptr).destroy();
  }

  std::coroutine_handle<> m_Handle;
  PromiseBase* m_Promise;
};

}  // namespace detail

// A routine with a result. Awaiting it gives a std::optional<T>.
template <class T>
class [[nodiscard("a routine does nothing until it is started or awaited")]] Async : public detail::RoutineFrame {
 public:
  struct promise_type : detail::PromiseResult<T> {
    using detail::PromiseResult<T>::PromiseResult;
    Async get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this), *this}; }
  };
  using RoutineFrame::RoutineFrame;

  auto await_resume() {
    [[maybe_unused]] const bool finished = Finished();
    if constexpr (!std::is_void_v<T>) {
      return finished ? std::move(static_cast<promise_type&>(GetPromise()).result) : std::nullopt;
    }
  }
};

using Routine = Async<void>;

// Base of everything a routine can wait for. It is asked once a frame.
class Wait {
 public:
  virtual bool IsOver() = 0;
  virtual bool AtEndOfFrame() const { return false; }

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> routine) {
    return Suspend(*routine.promise().fiber);
  }
  void await_resume() const {}

 protected:
  Wait() = default;
  Wait(const Wait&) = default;
  Wait& operator=(const Wait&) = default;
  ~Wait() = default;

 private:
  bool Suspend(Fiber& fiber);
};

// A started routine. It can be awaited, and is harmless to keep after the routine has ended.
class RoutineHandle final : public Wait {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : m_Fiber(std::move(fiber)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;
  bool IsOver() override { return !IsRunning(); }

 private:
  std::weak_ptr<Fiber> m_Fiber;
};

// Runs a function when its scope ends, which includes the routine being stopped.
class [[nodiscard]] Finally {
 public:
  explicit Finally(Callback cleanUp) : m_CleanUp(std::move(cleanUp)) {}
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;
  ~Finally();

 private:
  Callback m_CleanUp;
};

}  // namespace engine

// The first parameter is spared because it may be a member's `this`.
template <class T, class First, class... Rest>
struct std::coroutine_traits<engine::Async<T>, First, Rest...> {
  static_assert(!(... || (std::is_reference_v<Rest> || std::is_same_v<Rest, std::string_view>)),
                "A routine outlives its call: take values and handles, not references or views.");
  using promise_type = typename engine::Async<T>::promise_type;
};
