/*
 * Fills a ticket pack's card and switches it between its button and the restock tag. Both the
 * sold-out check and the countdown rest on the date that LastBought selects in the user's record.
 */
#include "economy/mini_stores/ticket_pack.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "economy/mini_stores/ticket_rules.h"

namespace velmora {

void TicketPack::Setup(std::string_view itemId) {
  StorePackItem::Setup(itemId);
  m_TicketAmountText->SetText(fmt::format("x{}", m_StoreItemData.challengeTickets().value_or(InGameItem()).amount));
  m_BuyButton->node.SetActive(!IsSoldOut());
  m_SoldOut->node.SetActive(IsSoldOut());
  const auto show = [this](std::string time) { m_SoldOut->SetText(Localizes::Get(LocalizedKey::RESTOCK_IN, time)); };
  m_Countdown.Start(*this, kit::SecondsFromNow(SecondsToRestock(*User::data.*LastBought())), Bind(show));
}

DateTime UserData::* TicketPack::LastBought() const {
  // An id other than the large pack's counts as the small one.
  return m_ItemId == Const::LARGE_TICKET_PACK_ID ? &UserData::last_time_buy_large_ticket_pack
                                                 : &UserData::last_time_buy_small_ticket_pack;
}

bool TicketPack::IsSoldOut() const { return !CanBuyTicketPack(*User::data.*LastBought()); }

Callback TicketPack::GetRecordChange() const {
  // Captures the member pointer and not the card, so the callback can outlive the card.
  return [lastBought = LastBought()] { StampTicketPackBought(lastBought); };
}

}  // namespace velmora
