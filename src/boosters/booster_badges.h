#pragma once

#include "core/prelude.h"

namespace velmora {

/// The corner of a booster's button: the number of charges, or a plus when there are none.
class BoosterBadges final : public Component {
 public:
  void Build(Node& root);

  void Show(int count, bool immediately);
  void SetTint(Color tint);

 private:
  struct Badge {
    Handle<Image> image;
    Tween motion;
    bool shown = false;
  };

  void ShowHide(Badge& badge, bool show, bool immediately);

  Badge btnBuy, objNumUsage;
  Handle<Label> m_TextNumber;
};

}  // namespace velmora
