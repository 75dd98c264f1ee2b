/*
 * Sends two analytics events with the same arguments, the milestone reached and then the milestone
 * claimed, both as step 1 of 1.
 */
#include "competitions/base/prize_report.h"

#include "services/analytics/vl_analytics.h"

namespace velmora {

void ReportPrizeClaimed(int eventId, const std::string& name, const std::string& milestoneName,
                        const std::string& prizeName, int seconds) {
  using namespace VL_Analytics;
  LiveOpsMileStone(eventId, name, 1, 1, milestoneName, prizeName, seconds, ActionType::requiredClick);
  LiveOpsMilestoneClaimed(eventId, name, 1, 1, milestoneName, prizeName, seconds, ActionType::requiredClick);
}

}  // namespace velmora
