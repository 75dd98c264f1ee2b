#pragma once

#include <string_view>

/// The durations that trays and cups share, in a normal and a quick set.
namespace velmora::AnimSpeed {

inline bool IsQuickAnim = true;

inline float GetTimePackMoveToQueue() { return IsQuickAnim ? 0.2f : 0.25f; }
inline float GetTimePackUp() { return IsQuickAnim ? 0.2f : 0.25f; }
inline float GetTimePackMoveout() { return IsQuickAnim ? 0.87f : 1.45f; }
inline float GetTimeCupJump() { return IsQuickAnim ? 0.4f : 0.53f; }
inline std::string_view GetAnimPackDone() { return IsQuickAnim ? "DoneQuick" : "Done"; }

}  // namespace velmora::AnimSpeed
