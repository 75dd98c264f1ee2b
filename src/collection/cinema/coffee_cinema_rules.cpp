/*
 * Keeps the cup set in the player record and draws its prizes. Two lists of equal length hold it:
 * coffee_cinema_slots goes by cup, coffee_cinema_rewards by drawn position, and indexReward links
 * a cup to its position. An opening is granted, then taken for a cup, then followed by the draw.
 */
#include "collection/cinema/coffee_cinema_rules.h"

#include "core/user.h"
#include "engine/base/random.h"
#include "schedule/claim.h"

namespace velmora {
namespace {

/// Below it, a draw keeps the top prize back.
constexpr int kPrizesBeforeTop = 2;
// With fewer positions left than this, the top prize can be drawn whatever has been won.
constexpr int kLeastUnwonToHoldBack = 3;

}  // namespace

void RefreshDataCoffeeCinema(UserData& user) {
  const int cups = CoffeeCinemaData::Get().totalRewardSlot;
  user.coffee_cinema_open_quantity = 0;
  user.coffee_cinema_intro_first_appear = false;
  user.coffee_cinema_rewards.assign(cups, false);
  user.coffee_cinema_slots.assign(cups, CoffeeCinemaSlot{.indexReward = -1, .isOpen = false});
}

// False both ways for a partly opened set, and true both ways for an empty list.
bool CheckAvailableOpenedCup(const UserData& user, bool isOpen) {
  return std::ranges::all_of(user.coffee_cinema_slots, [isOpen](const auto& slot) { return slot.isOpen == isOpen; });
}

bool RepairCoffeeCinema(UserData& user) {
  const auto cups = size_t(CoffeeCinemaData::Get().totalRewardSlot);
  if (user.coffee_cinema_rewards.empty() && user.coffee_cinema_slots.empty()) {
    RefreshDataCoffeeCinema(user);
    return true;
  }
  if (user.coffee_cinema_rewards.size() == cups && user.coffee_cinema_slots.size() == cups) return false;
  Log::Warning("Coffee cinema: a saved set of {} cups does not fit {} cups, so a new set begins",
               user.coffee_cinema_slots.size(), cups);
  // RefreshDataCoffeeCinema sets the count to 0, so it is held here and put back.
  const int openings = user.coffee_cinema_open_quantity;
  RefreshDataCoffeeCinema(user);
  user.coffee_cinema_open_quantity = openings;
  return true;
}

void RepairCoffeeCinemaSet() {
  if (RepairCoffeeCinema(*User::data)) User::Save();
}

// Checks nothing itself: the caller makes sure that an opening is left and the cup is closed.
void TakeCinemaOpening(int cup) {
  UserData& user = *User::data;
  --user.coffee_cinema_open_quantity;
  user.coffee_cinema_slots.at(cup).isOpen = true;
}

void LeaveCoffeeCinema() {
  User::data->in_coffee_cinema_time = false;
  User::Save();
}

int DrawCoffeeCinemaReward(UserData& user, int cup) {
  const CoffeeCinemaData& data = CoffeeCinemaData::Get();
  std::vector<int> unwon;
  int prizesWon = 0;
  for (int k = 0; k < int(user.coffee_cinema_rewards.size()); ++k) {
    if (!user.coffee_cinema_rewards[k]) {
      unwon.push_back(k);
    } else if (k < int(data.rewardList.size())) {
      ++prizesWon;
    }
  }
  if (unwon.empty()) return -1;
  // The list is ascending, so skipping its first entry holds back position 0, which cannot have
  // been drawn while both conditions hold. With 8 cups and 3 prizes, the first draw picks from 1
  // to 7. If the five empty positions go first, 0, 1 and 2 remain and 0 is still held back; one
  // draw later two remain and it is free.
  const bool holdBack = int(unwon.size()) >= kLeastUnwonToHoldBack && prizesWon < kPrizesBeforeTop;
  const int drawn = unwon[Random::Range(holdBack ? 1 : 0, int(unwon.size()))];
  const auto mark = [&user, cup, drawn] {
    user.coffee_cinema_slots.at(cup).indexReward = drawn;
    user.coffee_cinema_rewards.at(drawn) = true;
  };
  // Positions past the prizes have nothing to claim, so that branch marks and saves by itself.
  if (drawn < int(data.rewardList.size())) {
    ClaimReward(mark, data.rewardList[drawn], COFFEE_CINEMA_NAME);
  } else {
    mark();
    User::Save();
  }
  return drawn;
}

void GrantCinemaOpening() {
  ++User::data->coffee_cinema_open_quantity;
  User::Save();
}

void StartNewCinemaSet() {
  RefreshDataCoffeeCinema(*User::data);
  User::Save();
}

bool MarkCinemaIntroShown() {
  // exchange sets the flag and returns its old value, so repeated calls do not save again.
  // RefreshDataCoffeeCinema clears this flag but not the tutorial's, so the intro can show once
  // for each new set.
  if (std::exchange(User::data->coffee_cinema_intro_first_appear, true)) return false;
  User::Save();
  return true;
}

bool MarkCinemaTutorialShown() {
  if (std::exchange(User::data->coffee_cinema_tutorial_completed, true)) return false;
  User::Save();
  return true;
}

}  // namespace velmora
