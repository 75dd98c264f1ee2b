#pragma once

#include <string>

namespace velmora {

/// A competition has one milestone, its prize: reaching it and claiming it are reported at once, when the prize is
/// paid. `milestoneName` is the competition's currency ("level_passed", "cup_coffee") and the prize's bundle name
/// goes where the event's currency would.
void ReportPrizeClaimed(int eventId, const std::string& name, const std::string& milestoneName,
                        const std::string& prizeName, int seconds);

}  // namespace velmora
