/*
 * Writes the length of the requested pulse to the log, in milliseconds.
 */
#include "platform/vibrator.h"

#include "engine/base/log.h"

namespace velmora::Vibrator {

void Pulse(std::chrono::milliseconds length) { engine::Log::Info("Vibrate {} ms", length.count()); }

}  // namespace velmora::Vibrator
