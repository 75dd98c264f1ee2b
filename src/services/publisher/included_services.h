#pragma once

#include "engine/base/fields.h"

namespace velmora {

/// Which of the publisher's services this build uses, from data/prpIncludedServices.json.
struct IncludedServices {
  bool analytics = true;
  bool attribution = true;
  bool banners = true;
  bool interstitials = true;
  bool rvs = true;
  bool crashTool = true;
  bool privacySettings = true;
  bool rateUs = true;

  static const IncludedServices& Get();

  STORED_FIELDS(analytics, attribution, banners, interstitials, rvs, crashTool, privacySettings, rateUs)
};

/// The publisher's services if this one is included, else those that do nothing.
class PublisherServices& ServiceFor(bool IncludedServices::* service);

}  // namespace velmora
