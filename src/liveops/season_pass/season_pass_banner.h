#pragma once

#include "core/prelude.h"
#include "ui/kit/countdown.h"

namespace velmora {

namespace kit {
class Plate;
}

/// The gold pass in an offer carousel: the store's, the revive popup's and the out-of-lives popup's. It leads to the
/// gold-pass offer, and shows the extra slot when that perk is on.
class GoldPassBanner : public Component {
 public:
  /// While a season runs that the player is in, without the gold pass.
  static bool IsOnOffer();

  void Build(Node& root);
  void Setup(std::string_view productId);
  void OpenOffer();

  /// Runs when the offer that this banner opened closes, so that the opener can rebuild its banners.
  Callback onSeasonPassOfferClose;

 private:
  void OnEnable() override;
  void ShowTimer();

  Handle<kit::Plate> m_TimerText;
  kit::Countdown m_Countdown;
  Handle<Node> m_DecorationWithExtraSlot;
  Handle<Node> m_DecorationWithoutExtraSlot;
};

}  // namespace velmora
