#pragma once

#include "core/prelude.h"

namespace velmora {

/// The gear that opens the settings. In a level it also pauses.
class BtnSettings : public Component {
 public:
  void Build(Node& root);

 private:
  void OnClick();
};

}  // namespace velmora
