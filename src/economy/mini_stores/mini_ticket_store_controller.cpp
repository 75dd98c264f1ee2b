/*
 * Shows the ticket balance and the day's free tickets, and pays out a ticket for a rewarded video.
 * The record changes first, then the free row is refreshed, and an icon flies to the balance,
 * whose number is updated when it lands. Flights are kept in m_TweenList so that closing the popup
 * can end them.
 */
#include "economy/mini_stores/mini_ticket_store_controller.h"

#include "core/audio_manager.h"
#include "core/user.h"
#include "economy/mini_stores/ticket_flight.h"
#include "economy/mini_stores/ticket_pack.h"
#include "economy/mini_stores/ticket_rules.h"
#include "services/ads/ads_manager.h"
#include "ui/rewards/flight.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kPunch = 0.2f;
constexpr float kPunchTime = 0.25f;

}  // namespace

void MiniTicketStoreController::OnEnable() {
  BindProducts();
  RefreshAdsTickets();
  ShowTicketCount();
  StartRoutine(CoShowProducts());
}

void MiniTicketStoreController::OnKeyBack() {
  ScreenManager::Close(*this);
  // The list is emptied before the kills, so nothing that runs during them can touch the list
  // being walked. A flight's OnKill destroys its icon.
  for (const Tween& flight : std::exchange(m_TweenList, {})) flight.Kill();
}

void MiniTicketStoreController::RefreshAdsTickets() {
  m_AdsTicketButton->node.SetActive(CanReceiveAdsTicket());
  m_AdsTicketSoldOut->node.SetActive(!CanReceiveAdsTicket());
  m_AdsTicketButton->SetText(fmt::format("{}/{}", User::data->ads_ticket_remain, kAdsTicketsPerDay));
  m_Countdown.Start(*this, kit::SecondsFromNow(SecondsToNextAdsTickets()), *m_AdsTicketSoldOut);
}

void MiniTicketStoreController::ShowTicketCount() {
  m_TicketStatus->SetText(std::to_string(User::data->challenge_ticket));
}

void MiniTicketStoreController::OnAdsTicketButtonTap() {
  AdsManager::ShowRewardAds("Daily_Challenge_Ticket", [popup = Handle(this)](bool rewarded) {
    if (!rewarded) return;
    // The ticket is granted before the popup is checked, so closing the popup during the video
    // does not lose it. False means that none was left: the row is refreshed, but nothing flies.
    const bool received = ReceiveAdsTicket();
    if (!popup) return;
    popup->RefreshAdsTickets();
    if (received) popup->ReceiveTicketAnim(popup->m_AdsPos->Position());
  });
}

void MiniTicketStoreController::ReceiveTicketAnim(Vec3 start) {
  const Handle<Node> ticket =
      Flight::CreateRewardObject(Flight::Icon("icons/ticket", kTicketFlightSize), start, kNoRotation, kZero);
  const auto arrive = [this] {
    Node& icon = m_TicketStatus->Icon().node;
    AudioManager::PlaySfx("Done");
    ShowTicketCount();
    Flight::Aura(icon.Position(), icon);
    Tweens().PunchScale(icon, Vec3(kPunch), kPunchTime);
  };
  // Drops finished flights, so the list does not grow with each ticket won.
  std::erase_if(m_TweenList, [](const Tween& flight) { return !flight.IsActive(); });
  m_TweenList.push_back(
      FlyTicket(Tweens(), ticket, m_TicketStatus->Icon().node.Position()).OnComplete(arrive).OnKill([ticket] {
        if (ticket) ticket->Destroy();
      }));
}

}  // namespace velmora
