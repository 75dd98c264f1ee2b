#pragma once

#include "core/prelude.h"

namespace velmora::kit {

/// A row of ascending milestone conditions, counted from an origin, and what a bar shows of a count on it: the stretch
/// between two milestones that the count is in, how full that stretch is and what its caption says. It replays a gain
/// lap by lap: the bar fills to the end of each stretch passed, starts again empty, and fills to where the count
/// stands. Every event's milestone bar and the home buttons' ring use it, each with its own timing and flourishes.
class MilestoneTrack {
 public:
  /// Where a count stands: the milestone worked towards, between the condition before it and its own.
  struct Spot {
    /// The milestones reached so far, which is the index of the next; the number of milestones once all are.
    int index = 0;
    /// The condition before the next milestone, or the origin; once all are reached, the last stretch's start.
    int from = 0;
    /// The next milestone's condition; once all are reached, the last one's.
    int to = 0;
    int count = 0;
    bool isPastEnd = false;

    /// What the stretch asks for, and how much of it is done; a stretch past the end stands full.
    int Need() const { return to - from; }
    int Value() const { return isPastEnd ? Need() : count - from; }
    float Fill() const;
    /// "3/10".
    std::string Caption() const;
  };

  /// Where a home button's ring starts and ends for a gain, and how many times it fills up on the way.
  struct Gain {
    float start = 1;
    float target = 1;
    int laps = 0;
  };

  /// One stretch of a replay, towards milestone `index`: its values and fills at both ends.
  struct Lap {
    int index = 0;
    int fromValue = 0, toValue = 0, need = 0;
    float fromFill = 0, toFill = 0;
    /// It ends at its milestone, and the next stretch starts empty.
    bool reaches = false;
  };

  /// How a replay plays on a particular bar.
  struct Replay {
    /// Before the first stretch.
    float pause = 0;
    /// A stretch that reaches its milestone, and the last one, which ends short of it.
    float lapTime = 0;
    float restTime = 0;
    /// Moves the bar from a fill to another. Required.
    std::function<Tween(float from, float to, float time)> fill;
    /// Writes the stretch's value, alongside the fill; optional.
    std::function<void(int value, int need)> caption;
    /// Appends what plays when a stretch reaches its milestone, such as a punch or a burst, and puts the bar back to
    /// empty for the next; optional.
    std::function<Sequence(Sequence, const Lap&)> atMilestone;
  };

  MilestoneTrack() = default;
  explicit MilestoneTrack(std::vector<int> conditions, int origin = 0);
  /// From what each milestone asks beyond the one before it.
  static MilestoneTrack FromSteps(const std::vector<int>& steps);

  int Count() const { return int(m_Conditions.size()); }
  int Condition(int index) const { return m_Conditions.at(index); }
  /// The condition of milestone `index`, counted from the one before it.
  int Step(int index) const { return Condition(index) - (index > 0 ? Condition(index - 1) : m_Origin); }
  int Last() const { return m_Conditions.empty() ? m_Origin : m_Conditions.back(); }

  Spot At(int count) const;
  /// From the count that a ring showed last to the count now. Reaching the last milestone fills the ring without a
  /// lap; a count that went down leaves the target below the start.
  Gain Between(int shown, int now) const;
  /// The stretches that a rise from `shown` to `now` passes through, in order.
  std::vector<Lap> Laps(int shown, int now) const;
  /// For a ring that knows only fractions: `laps` full turns from `start`, then one to `target`.
  static std::vector<Lap> Laps(const Gain& gain);

  /// How far along the whole track a count is, from 0 at the origin to 1 at the last milestone.
  float Overall(int count) const;
  /// Where milestone `index` stands along the whole track.
  float PlaceOf(int index) const { return Overall(Condition(index)); }

  /// Plays the stretches on `tweens`' owner, as one sequence that the caller may await or kill.
  static Sequence Play(const Tweener& tweens, const std::vector<Lap>& laps, const Replay& how);

 private:
  std::vector<int> m_Conditions;
  int m_Origin = 0;
};

}  // namespace velmora::kit
