/*
 * Writes a prepared player record, boots the game from it and drives it to a state worth a
 * picture. StartLevel builds on StartAtHome, which builds on Start, and each waits until the game
 * is ready for the next step. Whatever shapes the boot, such as the events in m_Reached or a
 * skipped clock, has to be in place before Start.
 */
#include "gallery/visit.h"

#include "config/const.h"
#include "core/user.h"
#include "drive/bot.h"
#include "engine/canvas/hit_test.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "levels/game_element_data.h"
#include "obstacles/element_unlocks.h"
#include "platform/settings.h"

namespace velmora {

void Visit::Start(int level, const Edit& edit) {
  // Each event greets only in its own pictures.
  KeepEventsOutOfReach(m_Reached);
  SaveRecord([&](UserData& record) {
    record.user_language = m_Language;
    record.level = level;
    record.SetLevelToShow(level);
    record.IsTutorial1Complete = true;
    record.tutorial_completed = true;
    record.heart_get_first_5_free = true;
    record.heart = 5;
    record.offline_time = Clock::Now();
    record.rateus_remain_time = 9999;
    record.wheel_unlocked = true;
    record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
    // The competitions have introduced themselves in an earlier week.
    record.race_ended_event_time = record.baristaCup_ended_event_time = record.battle_ended_event_time =
        record.bomb_ended_event_time = DateTime(2025, 1, 1);
    record.daysReceived[1] = 1;
    record.lastReceiveDay = Clock::Now();
    record.daily_reward_first_appear = true;
    // Passes the difference, so the balance ends at 1250 whatever the record held: from 200 coins,
    // the transaction is 1050.
    record.CoinTransaction(1250 - record.money);
    for (const auto booster : {BoosterType::AddSlots, BoosterType::Sort, BoosterType::Undo, BoosterType::MagicWand}) {
      record.UnlockBooster(booster);
    }
    record.booster_add_slot = 2;
    record.booster_sort = 1;
    record.booster_magic_wand = 3;
    for (const GameElementData& element : kGameElements) UnlockGameElement(record, element.gameElementType);
    // Runs after the defaults so that its values win, such as a heart count of 0. The default
    // empty function is skipped.
    if (edit) edit(record);
  });
  Boot();
  // The boot may lead to either scene, so this accepts both; StartAtHome then insists on Home.
  WaitUntil("the first scene", [] { return Scenes::Current() == "Home" || Scenes::Current() == "Game"; });
  UntilScene(Scenes::Current());
}

void Visit::HoldBackOffers(int level) {
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = level;
}

void Visit::StartAtHome(int level, const Edit& edit) {
  // The offers that announce themselves, and the card album's start, wait until their own pictures.
  HoldBackOffers(level + 1000);
  Start(level, edit);
  UntilScene("Home");
  WaitUntil("the home buttons", [this] {
    const auto panel = Scenes::Find<MainPanel>(Inactive::Include);
    return panel && panel->IsDoneButtonProgressAnim() && CanTap("PlayButton");
  });
}

void Visit::StartLevel(int level, const Edit& edit) {
  StartAtHome(level, edit);
  Tap("PlayButton");
  UntilReady();
}

void Visit::CloseGreetings() {
  // An empty name means that no screen is open. The limit of 30 rounds keeps a screen that comes
  // back each time from holding the loop forever.
  for (int i = 0; i < 30 && !TopScreen().empty(); ++i) {
    UntilScreen(TopScreen());
    const std::string greeting = TopScreen();
    Back();
    Wait(1.5f);
    // Back did not close this one, so its Start button is the way on.
    if (TopScreen() == greeting && CanTap("Start")) {
      Tap("Start");
      Wait(1.5f);
    }
  }
  Tap("HomeTab");
  Wait(2);
}

void Visit::MeetEveryEvent() {
  // Six days after the gallery's Wednesday, 12 March 2025, is Tuesday the 18th. The skip comes
  // first because Start stamps the record with the current time.
  Skip(6 * 86400);
  Start(80);
  UntilScene("Home");
  Wait(3);
  CloseGreetings();
}

void Visit::Set(std::string_view member, std::string_view json) const { Settings::Set(member, json); }

void Visit::TapWhenShown(std::string_view name) {
  WaitUntil(name, [&] { return CanTap(name); });
  Tap(name);
}

void Visit::PressWhenShown(std::string_view name) {
  WaitUntil(name, [&] { return CanTap(name); });
  // The frontmost, as a tap would take it.
  const std::vector<ReachableControl> controls = ReachableControls();
  const auto found = std::ranges::find(controls | std::views::reverse, name, &ReachableControl::name);
  Press(Flip(found->point));
}

}  // namespace velmora
