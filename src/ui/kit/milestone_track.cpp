/*
 * Finds where a count stands among ascending milestones and turns a rise between two counts into
 * laps that a bar can replay. At does the finding, and Laps compares its answers for the old and
 * the new count. Between walks the milestones itself and gives only fractions, which the other
 * Laps turns into the same kind of list. Play makes one sequence from either list.
 */
#include "ui/kit/milestone_track.h"

namespace velmora::kit {

float MilestoneTrack::Spot::Fill() const {
  const int need = Need();
  // A stretch that asks for nothing counts as full, which also avoids dividing by 0.
  return need <= 0 ? 1 : std::min(1.f, float(Value()) / float(need));
}

std::string MilestoneTrack::Spot::Caption() const { return fmt::format("{}/{}", Value(), Need()); }

MilestoneTrack::MilestoneTrack(std::vector<int> conditions, int origin)
    : m_Conditions(std::move(conditions)), m_Origin(origin) {}

MilestoneTrack MilestoneTrack::FromSteps(const std::vector<int>& steps) {
  std::vector<int> conditions;
  int sum = 0;
  // Steps of 10, 20 and 30 become the conditions 10, 30 and 60.
  for (const int step : steps) conditions.push_back(sum = SaturatingAdd(sum, step));
  return MilestoneTrack(std::move(conditions));
}

MilestoneTrack::Spot MilestoneTrack::At(int count) const {
  Spot spot{.count = count};
  int from = m_Origin;
  for (const int condition : m_Conditions) {
    // A count equal to a condition has reached it. With conditions 10, 30 and 60, a count of 15
    // gives index 1, from 10 to 30, a quarter full; 60 is past the end.
    if (count < condition) {
      spot.from = from;
      spot.to = condition;
      return spot;
    }
    from = condition;
    ++spot.index;
  }
  const int n = Count();
  // A single milestone has no condition before it, so its stretch starts at the origin. An empty
  // track gives origin to origin, which Fill shows as full.
  spot.from = n >= 2 ? m_Conditions[n - 2] : m_Origin;
  spot.to = Last();
  spot.isPastEnd = true;
  return spot;
}

MilestoneTrack::Gain MilestoneTrack::Between(int shown, int now) const {
  Gain gain;
  int from = m_Origin;
  bool hasStart = false;
  for (int i = 0; i < Count(); ++i) {
    const int condition = m_Conditions[i];
    if (shown >= condition) {
      from = condition;
      continue;
    }
    const auto fraction = [&](int count) { return float(count - from) / float(condition - from); };
    // Only the first stretch not yet reached sets the start. With conditions 10, 30 and 60, going
    // from 5 to 40 gives start 0.5, two laps and target 0.33.
    if (!std::exchange(hasStart, true)) gain.start = fraction(shown);
    if (now < condition) {
      gain.target = fraction(now);
      return gain;
    }
    // The last milestone adds no lap, because the ring stays full there instead of starting again.
    if (i + 1 < Count()) ++gain.laps;
    from = condition;
  }
  gain.target = 1;
  return gain;
}

std::vector<MilestoneTrack::Lap> MilestoneTrack::Laps(int shown, int now) const {
  const Spot start = At(shown);
  const Spot end = At(now);
  std::vector<Lap> laps;
  // From 5 to 40 this gives 5 to 10 and 0 to 20, and the code below adds 0 to 10 of 30. If both
  // counts are past the end, the list stays empty.
  for (int i = start.index; i < end.index && i < Count(); ++i) {
    const bool isFirst = i == start.index;
    laps.push_back({.index = i,
                    .fromValue = isFirst ? start.Value() : 0,
                    .toValue = Step(i),
                    .need = Step(i),
                    .fromFill = isFirst ? start.Fill() : 0,
                    .toFill = 1,
                    .reaches = true});
  }
  if (!end.isPastEnd) {
    const bool isFirst = end.index == start.index;
    laps.push_back({.index = end.index,
                    .fromValue = isFirst ? start.Value() : 0,
                    .toValue = end.Value(),
                    .need = end.Need(),
                    .fromFill = isFirst ? start.Fill() : 0,
                    .toFill = end.Fill()});
  }
  return laps;
}

std::vector<MilestoneTrack::Lap> MilestoneTrack::Laps(const Gain& gain) {
  std::vector<Lap> laps;
  for (int i = 0; i < gain.laps; ++i) {
    // Values and needs stay 0 here, so these laps suit a replay without a caption.
    laps.push_back({.index = i, .fromFill = i == 0 ? gain.start : 0, .toFill = 1, .reaches = true});
  }
  laps.push_back({.index = gain.laps, .fromFill = gain.laps == 0 ? gain.start : 0, .toFill = gain.target});
  return laps;
}

float MilestoneTrack::Overall(int count) const {
  const int span = Last() - m_Origin;
  return span <= 0 ? 0 : std::clamp(float(count - m_Origin) / float(span), 0.f, 1.f);
}

Sequence MilestoneTrack::Play(const Tweener& tweens, const std::vector<Lap>& laps, const Replay& how) {
  Sequence sequence = tweens.Chain();
  if (how.pause > 0) sequence = sequence.Interval(how.pause);
  for (const Lap& lap : laps) {
    const float time = lap.reaches ? how.lapTime : how.restTime;
    // `fill` is called for every lap while the sequence is built, before any has played, so its
    // tween must start from the `from` it is given and not from the bar's present state.
    sequence = sequence.Append(how.fill(lap.fromFill, lap.toFill, time));
    if (how.caption) {
      sequence =
          sequence.Join(tweens.Count(lap.fromValue, lap.toValue, time,
                                     [caption = how.caption, need = lap.need](int value) { caption(value, need); }));
    }
    if (lap.reaches && how.atMilestone) sequence = how.atMilestone(sequence, lap);
  }
  return sequence;
}

}  // namespace velmora::kit
