/*
 * Builds the gold pass's card for a carousel and keeps its season countdown running. Build lays
 * out both wordings of the note at once, Setup leaves one of them active according to the remote
 * config, and OnEnable starts the timer afresh. Build has to come first, because the other steps
 * write to the nodes that it stores.
 */
#include "liveops/season_pass/season_pass_banner.h"

#include "config/const.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "economy/purchase/store_items.h"
#include "liveops/season_pass/season_pass_offer_controller.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kNoteHeight = 100;

}  // namespace

// Every condition must hold. The manager is tested before it is asked for the running event, so a
// call before it exists gives false; User::data is read first and must be set by then.
bool GoldPassBanner::IsOnOffer() {
  const UserData& user = *User::data;
  return EventManager::instance && EventManager::instance->GetCurrentEvent(InGameEventType::SeasonPass) &&
         !user.season_pass_gold_pass_unlocked && user.inSeasonPassEventTime &&
         user.level_to_show >= LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS;
}

void GoldPassBanner::Build(Node& root) {
  root.Sized(kPackSize);
  const kit::Box card = kit::Box(root).Stretched().Card(0, kit::Tone::Gold);
  card.At(Anchor::Left, 130, 0).Hero("boosters/gold_pass", 170);
  // Room for three lines of the note, which the longer languages take at full size.
  const kit::Box text = card.Stretched(250, 16, 24, 16).Column(6);
  text.Sized(0, 48).Label("TITLE_SEASON_PASS_GOLD_PASS", kit::Aligned(kit::kHeading, TextAlign::Left));
  m_DecorationWithExtraSlot =
      text.Sized(0, kNoteHeight).Label("SEASON_PASS_BANNER_WITH_SLOT", kit::Aligned(kit::kNote, TextAlign::Left)).node;
  m_DecorationWithoutExtraSlot =
      text.Sized(0, kNoteHeight).Label("SEASON_PASS_BANNER", kit::Aligned(kit::kNote, TextAlign::Left)).node;
  text.Named("GoldPassBanner").Sized(240, 72).Button("BUTTON_ACTIVATE", &GoldPassBanner::OpenOffer, kit::Tone::Go);
  m_TimerText = kit::Box(root).Pinned(Anchor::TopRight, -28, 16).Sized(0, 42).TimerTag();
}

void GoldPassBanner::Setup(std::string_view) {
  const bool hasSlot = RemoteManager::GoldPassExtraSlot();
  m_DecorationWithExtraSlot->SetActive(hasSlot);
  m_DecorationWithoutExtraSlot->SetActive(!hasSlot);
  ShowTimer();
}

void GoldPassBanner::OnEnable() { ShowTimer(); }

void GoldPassBanner::ShowTimer() {
  // The seconds left are read anew at each start, so a banner that was disabled for a while
  // resumes at the right time.
  const int seconds = EventManager::instance->GetRemainTime(InGameEventType::SeasonPass);
  // The store's banners set the two units apart.
  m_Countdown.Start(*this, kit::SecondsFromNow(seconds), *m_TimerText, {.space = " "});
}

void GoldPassBanner::OpenOffer() { SeasonPassOfferController::Open({}, onSeasonPassOfferClose); }

}  // namespace velmora
