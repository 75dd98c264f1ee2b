#pragma once

#include "config/items/booster_type.h"
#include "levels/level_data.h"
#include "puzzle/forward.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class BoosterBadges;
class PopupBuyBoosterController;

/// One tile of the recommendation. It uses its booster, or sells it when the player has none.
class BoosterDescription final : public Component {
 public:
  void Build(Node& root, Booster& levelBooster);

 private:
  void OnClick();
  void OpenBuyPopup();
  Routine CoClaimBooster(std::vector<LocalTransformData> starts);
  void Refresh();

  Handle<Booster> booster;
  Handle<BoosterBadges> m_Badges;
  Handle<ClipPlayer> boosterAnim;
  bool m_IsOnClicking = false;
};

/// Offers a stuck player the boosters that could help, before the level is given up.
class BoosterRecommendationController final : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "BoosterRecommendation";

  void Build(Node& root);
  void Setup(const Handles<Booster>& availableBoosters);
  /// Closes, and calls back once it has.
  void UsingBooster(Callback callback);
  void OnKeyBack() override {}

 private:
  void Giveup();

  Handle<Node> m_Tiles;
};

}  // namespace velmora
