#pragma once

#include <chrono>

/// The phone's vibrator. A desktop has none, so each pulse is a line in the log.
namespace velmora::Vibrator {

void Pulse(std::chrono::milliseconds length);

}  // namespace velmora::Vibrator
