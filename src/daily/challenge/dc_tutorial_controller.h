#pragma once

#include "ui/popups/information_controller.h"

namespace velmora {

/// How the daily challenge works, in three pictured steps. The calendar shows it until it has been closed once, and
/// that first closing pays the tutorial's tickets.
class DCTutorialController : public InformationController {
 public:
  static constexpr std::string_view NAME = "DCTutorial";

  void OnKeyBack() override;
};

}  // namespace velmora
