#pragma once

#include "economy/purchase/store_items.h"
#include "ui/kit/countdown.h"

namespace velmora {

class UserData;

// A pack of daily-challenge tickets. Once bought, a countdown to the next month takes the place of its button.
class TicketPack : public StorePackItem {
 public:
  void Build(Node& root, kit::Tone tone);
  void Setup(std::string_view itemId) override;

 private:
  bool IsSoldOut() const override;
  Callback GetRecordChange() const override;
  DateTime UserData::* LastBought() const;

  Handle<Label> m_TicketAmountText;
  Handle<kit::Plate> m_SoldOut;
  kit::Countdown m_Countdown;
};

}  // namespace velmora
