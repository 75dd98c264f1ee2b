#pragma once

#include <list>
#include <map>
#include <set>

#include "engine/base/signal.h"
#include "engine/motion/clip.h"

namespace engine {

// Holds named clips and plays one at a time. It stands still while it is not running, and goes on afterwards.
class ClipPlayer : public Component {
 public:
  // A clip that does not loop has played to its end.
  Signal<const std::string&> onFinished;

  Clip& Add(std::string name, float length);
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // 0 for an unknown clip.
  float Length(std::string_view name) const;
  // Plays this clip from its start every time the player is enabled.
  ClipPlayer& PlayOnEnable(std::string name);
  ClipPlayer& OnRealTime();
  void SetSpeed(float speed) { m_Speed = speed; }

  // Poses the clip at once; events before `from` are skipped. An unknown clip is logged as an error.
  void Play(std::string_view name, float from = 0);
  // Leaves the pose as it is.
  void Stop();
  void Sample(std::string_view name, float time) const;

  bool IsPlaying() const { return m_Playing; }
  bool IsPlaying(std::string_view name) const { return m_Playing && Current() == name; }
  // The clip last played, or "".
  std::string_view Current() const;
  float Elapsed() const { return m_Time; }

  // The frame's clip phase.
  static void StepAll();

 protected:
  void OnEnable() override;
  virtual void Step();

 private:
  const Clip* Find(std::string_view name) const;
  bool RaiseEvents();

  std::list<Clip> m_Clips;
  std::string m_PlayOnEnable;
  const Clip* m_Current = nullptr;
  float m_Time = 0;
  float m_Speed = 1;
  std::size_t m_NextEvent = 0;
  int m_PlayCount = 0;
  bool m_Playing = false;
  bool m_RealTime = false;
  bool m_Stepped = false;
};

// A state machine whose states are clips. PlayOnEnable names the first one.
//   machine.From("Idle").To("Break").On("Break");
//   machine.From("Spawn").To("Full").When("Fulled", true).AtEnd();
class ClipMachine final : public ClipPlayer {
 public:
  class Transition {
   public:
    Transition& To(std::string state);
    Transition& When(std::string flag, bool value = true);
    Transition& On(std::string trigger);
    // Only once the state's clip has played through.
    Transition& AtEnd();

   private:
    friend class ClipMachine;
    std::string m_From, m_To, m_Trigger;
    std::map<std::string, bool> m_Flags;
    bool m_AtEnd = false;
  };

  // Transitions are tried in the order they were added, once a frame.
  Transition& From(std::string state);
  Transition& FromAny() { return From(""); }

  void SetBool(const std::string& flag, bool value);
  bool GetBool(const std::string& flag) const { return m_RaisedFlags.contains(flag); }
  // Stays queued until a transition uses it.
  void Trigger(std::string trigger) { m_Triggers.insert(std::move(trigger)); }
  void ResetTrigger(const std::string& trigger) { m_Triggers.erase(trigger); }

 private:
  void Step() override;
  bool IsDue(const Transition& transition, bool playedThrough) const;

  std::list<Transition> m_Transitions;
  std::set<std::string> m_RaisedFlags;
  std::set<std::string> m_Triggers;
};

}  // namespace engine
