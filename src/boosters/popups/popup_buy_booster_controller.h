#pragma once

#include "config/items/booster_type.h"
#include "levels/level_data.h"
#include "puzzle/forward.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class PopupBuyBoosterController;

/// `screen` is empty when the popup went while a video played.
using callbackBuyBooster =
    std::function<void(Handle<PopupBuyBoosterController> screen, int price, int totalBoosterSold, bool isRV)>;

/// Offers charges of one booster: three for coins, and perhaps one for coins or a video. It only takes the decision;
/// its opener takes the coins and grants the charges.
class PopupBuyBoosterController final : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "PopupBuyBooster";

  /// Where the chosen option's icon stands, once for each charge.
  std::vector<LocalTransformData> boosterPosition;

  void Build(Node& root);
  /// `cancelButtonTap` is called when the player backs out, and `onHidden` when the popup goes with no coins paid.
  void Init(BoosterType booster, callbackBuyBooster buyBooster, Callback cancelButtonTap = {}, Callback onHidden = {});
  void OnKeyBack() override;

 private:
  /// Adds an option; one without a price is paid for with a video.
  void AddOption(std::string name, int count, std::optional<int> price);
  void BuyBooster(int price, int count);
  void OnRewardedAdsButtonClicked();
  void OnDestroy() override;

  Handle<Label> m_Title, m_Message;
  Handle<Node> m_Picture, m_Options;
  BoosterType m_BoosterType = BoosterType::AddSlots;
  callbackBuyBooster m_OnBuyBooster;
  Callback m_CancelButtonTap, m_OnHidden;
  bool m_IsOkButtonTap = false;
};

}  // namespace velmora
