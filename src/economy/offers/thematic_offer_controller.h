#pragma once

#include "economy/offers/thematic_offer_data.h"
#include "economy/purchase/store_items.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

// The thematic offer's screen. It shows the bundle as two equal halves, one paid for and one free.
class ThematicOfferController : public StoreCoinItem, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "ThematicOffer";

  // Queues the screen, bound to its product and in this theme. The animations of `options` are replaced by its own.
  static void Open(const ThematicOfferData& theme, ScreenOptions options = {});

  void Build(Node& root);
  void Setup(std::string_view itemId) override;
  void SetupUI(const ThematicOfferData& data);
  void OnKeyBack() override;

 private:
  bool IsSoldOut() const override;
  Callback GetRecordChange() const override;
  void OnThankYouPopupDisabled() override;
  void ShowRemainTime();

  Handle<RewardRow> m_WorthList;
  Handle<RewardRow> m_FreeList;
  Handle<Label> m_WorthText;
  Handle<Image> m_CoinImageFree;
  Handle<Label> m_CoinAmountFree;
  Handle<Label> m_TimeText;
  kit::Countdown m_Countdown;
  Handle<Image> m_TitleImage;
  Handle<Image> m_WorthImage;
  Handle<Image> m_FreeImage;
  Handle<Image> m_Gradient;
  Handle<kit::Plate> m_RibbonTitle;
};

}  // namespace velmora
