#include "collection/cinema/coffee_cinema_data.h"
#include "config/registry/checked_table.h"

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "engine/base/random.h"
#include "schedule/claim.h"

namespace velmora {
namespace {

/// The rows of the table, which keys them by a number of its own.
struct CinemaRow : RemoteCoffeeCinemaReward {
  int id = 0;

  // The base's text id gives way to this number.
  void VisitFields(auto& visit) {
    auto others = [&visit](std::string_view name, auto& member) {
      if (name != "id") visit(name, member);
    };
    RemoteEconomyData::VisitFields(others);
    ::engine::detail::VisitListed(visit, "id, milestonesID", id, milestonesID);
  }

  FIELD_LIMITS_AFTER(RemoteEconomyData, {"id", Limits::Count()}, {"milestonesID", Limits::Count()})
};

struct Shipped {
  int totalRewardSlot = 8;
  int prizes = 3;

  STORED_FIELDS(totalRewardSlot, prizes)
};

/// Below it, a draw keeps the top prize back.
constexpr int kPrizesBeforeTop = 2;
constexpr int kLeastUnwonToHoldBack = 3;

}  // namespace

CoffeeCinemaRewardData RemoteCoffeeCinemaReward::ToCoffeeCinemaReward() const {
  return {"CoffeeCinemaReward " + std::to_string(milestonesID), ToInGameItemList()};
}

CoffeeCinemaData::CoffeeCinemaData() {
  const auto shipped = ReadDataFile<Shipped>("coffee_cinema.json");
  totalRewardSlot = shipped.totalRewardSlot;
  rewardList.resize(shipped.prizes);
  Apply(ReadDataText("economy/coffee_cinema_rewards.json"), true);
  Check();
}

CoffeeCinemaData& CoffeeCinemaData::Get() { return SOManager::instance->Data<CoffeeCinemaData>(); }

TableDeclaration CoffeeCinemaData::Declaration() { return DeclareRows<CinemaRow>(); }

void CoffeeCinemaData::UpdateFromJson(std::string_view json) { Apply(json, false); }

void CoffeeCinemaData::Apply(std::string_view json, bool /*isShipped*/) {
  std::vector<int> ids;
  std::vector<std::vector<CinemaRow>> groups;
  for (CinemaRow& row : ParseJson<std::vector<CinemaRow>>(json)) {
    const auto index = size_t(std::ranges::find(ids, row.id) - ids.begin());
    if (index == ids.size()) {
      ids.push_back(row.id);
      groups.emplace_back();
    }
    groups[index].push_back(std::move(row));
  }
  for (const auto& rows : groups) {
    if (rows.size() > rewardList.size()) {
      throw std::runtime_error(
          Format("group {0} has {1} rows for {2} prizes", rows.front().id, rows.size(), rewardList.size()));
    }
    for (size_t i = 0; i < rows.size(); ++i) rewardList[i] = rows[i].ToCoffeeCinemaReward();
  }
}

void CoffeeCinemaData::Check() const {
  if (rewardList.empty() || totalRewardSlot <= int(rewardList.size())) {
    throw std::runtime_error(Format("{0} cups cannot hide {1} prizes", totalRewardSlot, rewardList.size()));
  }
  for (size_t i = 0; i < rewardList.size(); ++i) {
    if (rewardList[i].inGameItemList.empty()) throw std::runtime_error(Format("prize {0} has no item", i + 1));
  }
}

const CoffeeCinemaRewardData* CoffeeCinemaData::PrizeAt(int position) const {
  return position >= 0 && position < int(rewardList.size()) ? &rewardList[position] : nullptr;
}

void RefreshDataCoffeeCinema(UserData& user) {
  const int cups = CoffeeCinemaData::Get().totalRewardSlot;
  user.coffee_cinema_open_quantity = 0;
  user.coffee_cinema_intro_first_appear = false;
  user.coffee_cinema_rewards.assign(cups, false);
  user.coffee_cinema_slots.assign(cups, CoffeeCinemaSlot{.indexReward = -1, .isOpen = false});
}

bool CheckAvailableOpenedCup(const UserData& user, bool isOpen) {
  return std::ranges::all_of(user.coffee_cinema_slots, [isOpen](const auto& slot) { return slot.isOpen == isOpen; });
}

void Shuffle(std::vector<int>& list) {
  for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Random::Range(0, i + 1)]);
}

void RepairCoffeeCinema(UserData& user) {
  const auto cups = size_t(CoffeeCinemaData::Get().totalRewardSlot);
  if (user.coffee_cinema_rewards.empty() && user.coffee_cinema_slots.empty()) return RefreshDataCoffeeCinema(user);
  if (user.coffee_cinema_rewards.size() == cups && user.coffee_cinema_slots.size() == cups) return;
  Log::Warning("Coffee cinema: a saved set of {} cups does not fit {} cups, so a new set begins",
               user.coffee_cinema_slots.size(), cups);
  const int openings = user.coffee_cinema_open_quantity;
  RefreshDataCoffeeCinema(user);
  user.coffee_cinema_open_quantity = openings;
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
  const bool holdBack = int(unwon.size()) >= kLeastUnwonToHoldBack && prizesWon < kPrizesBeforeTop;
  const int drawn = unwon[Random::Range(holdBack ? 1 : 0, int(unwon.size()))];
  const auto mark = [&user, cup, drawn] {
    user.coffee_cinema_slots.at(cup).indexReward = drawn;
    user.coffee_cinema_rewards.at(drawn) = true;
  };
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
