/*
 * Keeps the life count and its countdown in the user record and moves both along with the clock.
 * In the foreground a callback counts each second; when the player returns, OnForeground credits
 * the time since offline_time in one go. The inForeground flag separates the two, so that a span
 * is counted by one of them and not by both. Changes to the lives end in Refresh, which redraws
 * the listed widgets.
 */
#include "economy/lives/heart_manager.h"

#include "config/registry/live_events.h"
#include "core/time_manager.h"
#include "core/user.h"
#include "home/widgets/heart.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

void Report(int amount, const std::string& source) {
  VL_Analytics::NexaCurrencyTransaction(amount, User::data->heart, source, "Live", "HEART_MANAGER");
}

void Fill(UserData& record) {
  record.heart = HeartManager::HeartMax();
  record.heart_remain_time = HeartManager::HEART_TIME;
}

}  // namespace

// The bonus needs the gold pass, the season pass's unlock level and a clock within the season,
// both ends included. The result is then 5 + 3 = 8, otherwise 5, and it can drop between two calls
// when the season ends.
int HeartManager::HeartMax() {
  const UserData& record = *User::data;
  if (!record.season_pass_gold_pass_unlocked ||
      record.level_to_show < LiveEvents::UnlockLevel(InGameEventType::SeasonPass)) {
    return HEART_MAX;
  }
  const DateTime now = Clock::Now();
  const bool inSeason =
      record.last_joined_season_pass_event_startedtime <= now && now <= record.last_joined_season_pass_event_endedtime;
  return inSeason ? HEART_MAX + HEART_GOLD_PASS_INCREASE : HEART_MAX;
}

bool HeartManager::HasLife() { return User::data->heart_unlimited || User::data->heart > 0; }

void HeartManager::AddHeart(int heart, const std::string& source) {
  // Passes the current countdown on, so a gained life does not restart the wait for the next one.
  if (!User::data->heart_unlimited) AddHeart(heart, User::data->heart_remain_time, source);
}

void HeartManager::BuyHearts(int heart, int coins, const std::string& place) {
  // Taken first, so that the lives' save holds the payment too.
  User::data->CoinTransaction(-coins, "Refill Life", place);
  if (User::data->heart_unlimited) return User::Save();
  AddHeart(heart, "Refill Button Click");
}

void HeartManager::AddHeart(int heart, int remainTime, const std::string& source) {
  UserData& record = *User::data;
  const int before = record.heart;
  // Subtracting from the maximum avoids the overflow that adding a large `heart` could cause. With
  // 3 of 5 lives, a gain of 2 or more fills them and resets the countdown, while a gain of 1 gives
  // 4 and takes `remainTime`.
  if (heart >= HeartMax() - before) {
    Fill(record);
  } else {
    record.heart += heart;
    record.heart_remain_time = remainTime;
  }
  User::Save();
  Refresh();
  if (record.heart > before) Report(heart, source);
}

void HeartManager::LoseHeart(const std::string& source) {
  UserData& record = *User::data;
  if (record.heart_unlimited) return;
  // A loss from full starts a new wait; below full the countdown is already running and goes on.
  // Going from 4 to 3 with 200 seconds left keeps the 200.
  if (record.heart >= HeartMax()) record.heart_remain_time = HEART_TIME;
  if (record.heart > 0) --record.heart;
  User::Save();
  Refresh();
  PlayLoseHeartEffect();
  Report(-1, source);
}

void HeartManager::SetUnlimited(int seconds) {
  AddUnlimited(seconds);
  User::Save();
}

void HeartManager::RefillForNotifications() {
  User::data->hasReceivedTurnOnNotiRefill = true;
  if (User::data->heart_unlimited) return User::Save();
  AddHeart(HeartMax(), "Turned On NotiRefill");
}

void HeartManager::AddUnlimited(int seconds) {
  UserData& record = *User::data;
  Fill(record);
  record.heart_unlimited = true;
  // Adds at most what still fits into an int: with 100 seconds of room left, a grant of 600 adds
  // 100.
  record.heart_unlimited_remain_time += std::min(seconds, INT_MAX - std::max(0, record.heart_unlimited_remain_time));
  Refresh();
}

void HeartManager::SetNotUnlimited() {
  UserData& record = *User::data;
  Fill(record);
  record.heart_unlimited = false;
  record.heart_unlimited_remain_time = 0;
  User::Save();
  Refresh();
}

void HeartManager::Refresh() {
  for (const auto& widget : hearts) widget->Refresh();
}

void HeartManager::PlayLoseHeartEffect() {
  for (const auto& widget : hearts) widget->PlayLoseHeartEffect();
}

void HeartManager::OnStart() {
  Log::Info("---- Function Start of Heart Manager");
  // The exchange sets the mark and answers its old value, so the free lives are given on the first
  // start only.
  if (!std::exchange(User::data->heart_get_first_5_free, true)) {
    User::data->heart = HeartMax();
    User::Save();
    Report(HeartMax(), "free");
  }
  // The time since the last session is counted before the second ticks are subscribed.
  OnForeground();
  m_Initialized = true;
  Refresh();
  TimeManager::onASecondPassedOnForeground.Add(this, &HeartManager::OnASecondPassedOnForeground);
}

void HeartManager::OnUpdate() {
  // OnResume only sets the trigger; the time away is counted here, in the next update.
  if (std::exchange(foregroundTrigger, false)) OnForeground();
}

void HeartManager::OnPause() {
  // A quit after a pause stops here. Stamping the time again would lose the span between the two.
  if (!m_Initialized || !std::exchange(inForeground, false)) return;
  User::data->offline_time = Clock::Now();
  User::Save();
}

// Counts the time that the player was away.
void HeartManager::OnForeground() {
  if (std::exchange(inForeground, true)) return;
  UserData& record = *User::data;
  const DateTime now = Clock::Now();
  // Stamped before the saves below, so that a crash never has the same span counted twice.
  const int64_t away = std::max(0, (now - std::exchange(record.offline_time, now)).WholeSeconds());

  if (!record.heart_unlimited) {
    // With 200 seconds left and 1000 away, `waited` is 1000 + 600 - 200 = 1400. That gives 1400 /
    // 600 = 2 lives, and 600 - 200 = 400 seconds remain for the next.
    const int64_t waited = away + HEART_TIME - std::clamp(record.heart_remain_time, 0, HEART_TIME);
    AddHeart(int(waited / HEART_TIME), int(HEART_TIME - waited % HEART_TIME), "time");
  } else if (away >= record.heart_unlimited_remain_time) {
    // Time beyond the unlimited span needs no credit, because this fills the lives anyway.
    SetNotUnlimited();
  } else {
    record.heart_unlimited_remain_time -= int(away);
    Refresh();
  }
}

void HeartManager::OnASecondPassedOnForeground() {
  // Until the time away has been counted, its start must stay in the record.
  if (!inForeground) return;
  UserData& record = *User::data;
  record.offline_time = Clock::Now();

  if (record.heart_unlimited) {
    if (record.heart_unlimited_remain_time <= 0) return;
    if (--record.heart_unlimited_remain_time <= 0) SetNotUnlimited();
  } else {
    // The countdown moves only while lives are missing, since the first condition guards the
    // decrement.
    if (record.heart < HeartMax() && --record.heart_remain_time <= 0) AddHeart(1, HEART_TIME, "time");
    // The gold pass's extra lives go when its season ends.
    record.heart = std::min(record.heart, HeartMax());
  }
  Refresh();
}

}  // namespace velmora
