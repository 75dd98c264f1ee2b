#pragma once

#include "economy/store/product_shelf.h"
#include "ui/kit/countdown.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

// A popup of daily-challenge tickets: the day's free ones for videos, and the month's two packs.
class MiniTicketStoreController : public ProductShelf, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "MiniTicketStore";

  void Build(Node& root);
  void OnKeyBack() override;
  void OnAdsTicketButtonTap();

 private:
  void OnEnable() override;
  void RefreshAdsTickets();
  void ShowTicketCount();
  void ReceiveTicketAnim(Vec3 start);

  Handle<kit::Plate> m_TicketStatus;
  Handle<kit::PushButton> m_AdsTicketButton;
  // With the time until tomorrow's tickets.
  Handle<kit::Plate> m_AdsTicketSoldOut;
  Handle<Node> m_AdsPos;
  kit::Countdown m_Countdown;
  std::vector<Tween> m_TweenList;
};

}  // namespace velmora
