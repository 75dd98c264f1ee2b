#pragma once

// What a routine can co_await, besides other routines and tweens. A wait that is already over does not suspend.

#include "engine/frame.h"
#include "engine/scene/routine.h"

namespace engine {

// Waits of zero or less still last until the next frame.
template <double (*ReadTime)()>
class TimedWait final : public Wait {
 public:
  explicit TimedWait(float seconds) : m_End(ReadTime() + seconds - kSlack) {}
  bool IsOver() override { return Time::FrameCount() > m_Frame && ReadTime() >= m_End; }

 private:
  // Rounding must not stretch a wait by a whole frame.
  static constexpr double kSlack = 1e-5;
  double m_End;
  std::int64_t m_Frame = Time::FrameCount();
};
using Seconds = TimedWait<Time::Now>;
using RealSeconds = TimedWait<Time::RealNow>;

class Frames final : public Wait {
 public:
  explicit Frames(int count) : m_End(Time::FrameCount() + count) {}
  bool IsOver() override { return Time::FrameCount() >= m_End; }

 private:
  std::int64_t m_End;
};

inline Frames NextFrame() { return Frames(1); }

// After the late updates and layout, before this frame's destroys.
class EndOfFrame final : public Wait {
 public:
  bool IsOver() override { return std::exchange(m_Suspended, true); }
  bool AtEndOfFrame() const override { return true; }

 private:
  bool m_Suspended = false;
};

class Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : m_Condition(std::move(condition)) {}
  bool IsOver() override { return m_Condition(); }

 private:
  std::function<bool()> m_Condition;
};

// A result that arrives through a callback. Copies share it, and the first answer counts.
//   Completion<bool> paid;
//   ShowVideo(paid);  // takes a std::function<void(bool)>
//   if (co_await paid) ...
template <class T = bool>
class Completion final : public Wait {
 public:
  void operator()(T value = {}) const {
    if (!*m_Result) *m_Result = std::move(value);
  }
  bool IsOver() override { return m_Result->has_value(); }
  T await_resume() const { return **m_Result; }

 private:
  std::shared_ptr<std::optional<T>> m_Result = std::make_shared<std::optional<T>>();
};

}  // namespace engine
