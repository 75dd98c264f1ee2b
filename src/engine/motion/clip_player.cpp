/*
 * Moves clips through time, once a frame for each running player. Enabling a player registers it,
 * and StepAll then calls its Step, which advances the time, poses the clip, raises the events
 * passed and finally wraps or finishes. Callbacks may start or stop clips in the middle of this,
 * which m_PlayCount reveals to the step under way. A ClipMachine does the same step first and then
 * takes at most one transition, by playing its target.
 */
#include "engine/motion/clip_player.h"

#include "engine/base/immortal.h"
#include "engine/frame.h"
#include "engine/motion/ambient.h"

namespace engine {
namespace {

// Rounding must not stretch a clip by a whole frame.
constexpr float kSlack = 1e-4f;

// A looping clip plays for ever, and is posed on the ambient clock: only in the frames where it steps, and as far back
// as it lags the real one.
void SampleAt(const Clip& clip, float time, float speed) {
  // A looping clip without length is sampled directly, since the remainder below needs a length
  // above 0.
  if (!clip.IsLooping() || clip.Length() <= 0) return clip.Sample(time);
  if (!Ambient::Stepped()) return;
  const float lagging = time - Ambient::Lag() * speed;
  // Just after a wrap the lagging time falls into the previous loop: at 0.01 with a lag of 0.03
  // and a length of 2, the pose is that of 1.98.
  clip.Sample(lagging >= 0 ? lagging : std::fmod(lagging, clip.Length()) + clip.Length());
}

Handles<ClipPlayer>& SteppedPlayers() { return Immortal<Handles<ClipPlayer>>(); }

}  // namespace

// A list keeps its elements in place, so m_Current and returned references outlast further
// additions. Adding at the front lets a new clip hide an older one of the same name.
Clip& ClipPlayer::Add(std::string name, float length) { return m_Clips.emplace_front(std::move(name), length); }

const Clip* ClipPlayer::Find(std::string_view name) const {
  const auto found = std::ranges::find(m_Clips, name, &Clip::Name);
  return found == m_Clips.end() ? nullptr : &*found;
}

float ClipPlayer::Length(std::string_view name) const {
  const Clip* clip = Find(name);
  return clip ? clip->Length() : 0;
}

ClipPlayer& ClipPlayer::PlayOnEnable(std::string name) {
  m_PlayOnEnable = std::move(name);
  // OnEnable has already passed for a running player, so it starts here, if the clip has been
  // added.
  if (IsRunning() && Has(m_PlayOnEnable)) Play(m_PlayOnEnable);
  return *this;
}

ClipPlayer& ClipPlayer::OnRealTime() {
  m_RealTime = true;
  return *this;
}

void ClipPlayer::OnEnable() {
  // m_Stepped is not reset, so enabling again does not register the player twice, which would step
  // it twice a frame.
  if (!std::exchange(m_Stepped, true)) SteppedPlayers().push_back(this);
  if (!m_PlayOnEnable.empty()) Play(m_PlayOnEnable);
}

void ClipPlayer::Play(std::string_view name, float from) {
  const Clip* clip = Find(name);
  if (!clip) return Log::Error("{} has no clip {}", node.Path(), name);
  m_Current = clip;
  m_Time = std::clamp(from, 0.f, clip->Length());
  // An event exactly at the start time is still ahead, and is raised by the next Step.
  m_NextEvent = std::ranges::lower_bound(clip->m_Events, m_Time, {}, &Clip::TimedEvent::time) - clip->m_Events.begin();
  m_Playing = true;
  ++m_PlayCount;
  clip->Sample(m_Time);
}

void ClipPlayer::Stop() {
  m_Playing = false;
  ++m_PlayCount;
}

void ClipPlayer::Sample(std::string_view name, float time) const {
  if (const Clip* clip = Find(name)) clip->Sample(time);
}

std::string_view ClipPlayer::Current() const { return m_Current ? std::string_view(m_Current->Name()) : ""; }

void ClipPlayer::StepAll() {
  Handles<ClipPlayer>& players = SteppedPlayers();
  // Callbacks may enable new players, which grows the list: hence indices instead of iterators,
  // and a count taken beforehand, which leaves newcomers for the next frame.
  for (std::size_t i = 0, count = players.size(); i < count; ++i) {
    ClipPlayer* player = players[i].Get();
    if (player && player->IsRunning()) Guarded("clip", [player] { player->Step(); });
  }
  // Dead handles go only after the loop, so that no index shifts during it.
  std::erase_if(players, [](const Handle<ClipPlayer>& player) { return !player; });
}

void ClipPlayer::Step() {
  if (!m_Playing) return;
  const Clip& clip = *m_Current;
  const float time = m_Time + (m_RealTime ? Time::RealDelta() : Time::Delta()) * m_Speed;
  // A clip of 0.5 seconds ends at 0.49995 already.
  const bool atEnd = time + kSlack >= clip.Length();
  m_Time = atEnd ? clip.Length() : time;
  SampleAt(clip, m_Time, m_Speed);
  // After an event that called Play or Stop, the clip and time at hand are no longer the player's,
  // so nothing more may be done with them.
  if (!RaiseEvents() || !atEnd) return;

  if (clip.IsLooping()) {
    // The overshoot carries into the next loop: 1.02 in a clip of 1 second goes on at 0.02. When
    // the slack ended the clip early, the difference is negative and becomes 0.
    m_Time = clip.Length() > 0 ? std::fmod(std::max(time - clip.Length(), 0.f), clip.Length()) : 0;
    m_NextEvent = 0;
    SampleAt(clip, m_Time, m_Speed);
  } else {
    // Cleared before the signal, so that a listener can play the next clip and have it keep
    // playing.
    m_Playing = false;
    onFinished(clip.Name());
  }
}

// False when an event stopped the clip or started another.
bool ClipPlayer::RaiseEvents() {
  const int playCount = m_PlayCount;
  const auto& events = m_Current->m_Events;
  while (m_NextEvent < events.size() && events[m_NextEvent].time <= m_Time + kSlack) {
    // The callback is copied because it may add events to this clip and move the stored ones. The
    // index advances before the call, so that an event is not raised twice.
    Guarded("clip event", Callback(events[m_NextEvent++].callback));
    if (m_PlayCount != playCount) return false;
  }
  return true;
}

ClipMachine::Transition& ClipMachine::Transition::To(std::string state) {
  m_To = std::move(state);
  return *this;
}

ClipMachine::Transition& ClipMachine::Transition::When(std::string flag, bool value) {
  m_Flags[std::move(flag)] = value;
  return *this;
}

ClipMachine::Transition& ClipMachine::Transition::On(std::string trigger) {
  m_Trigger = std::move(trigger);
  return *this;
}

ClipMachine::Transition& ClipMachine::Transition::AtEnd() {
  m_AtEnd = true;
  return *this;
}

ClipMachine::Transition& ClipMachine::From(std::string state) {
  // The list keeps this reference valid for the chained calls while more transitions are added.
  Transition& transition = m_Transitions.emplace_back();
  transition.m_From = std::move(state);
  return transition;
}

void ClipMachine::SetBool(const std::string& flag, bool value) {
  if (value) {
    m_RaisedFlags.insert(flag);
  } else {
    m_RaisedFlags.erase(flag);
  }
}

void ClipMachine::Step() {
  const float before = Elapsed();
  ClipPlayer::Step();
  // A looping clip goes on playing, so its end shows only as a time that fell back. A stopped clip
  // counts as played through too.
  const bool playedThrough = !IsPlaying() || Elapsed() < before;
  const auto due = std::ranges::find_if(m_Transitions, [&](const Transition& t) { return IsDue(t, playedThrough); });
  if (due == m_Transitions.end()) return;
  // Only the trigger of the transition taken is used up; the others stay queued.
  m_Triggers.erase(due->m_Trigger);
  Play(due->m_To);
}

bool ClipMachine::IsDue(const Transition& transition, bool playedThrough) const {
  // From any state, only a trigger restarts the state that is already playing: a bool would do so in every frame.
  const bool leavesThisState = transition.m_From.empty() ? transition.m_To != Current() || !transition.m_Trigger.empty()
                                                         : transition.m_From == Current();
  return leavesThisState && (playedThrough || !transition.m_AtEnd) &&
         (transition.m_Trigger.empty() || m_Triggers.contains(transition.m_Trigger)) &&
         std::ranges::all_of(transition.m_Flags,
                             [this](const auto& flag) { return GetBool(flag.first) == flag.second; });
}

}  // namespace engine
