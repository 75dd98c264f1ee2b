/*
 * Loads the number of cups and prizes, fills the prizes from a table of rows, and answers which
 * prize a drawn position stands for. The constructor sizes the list before Apply, because Apply
 * writes over existing entries and does not add any. Later tables go through the same Apply, so
 * the number of prizes stays as shipped.
 */
#include "collection/cinema/coffee_cinema_data.h"
#include "config/registry/checked_table.h"

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "engine/base/random.h"

namespace velmora {
namespace {

/// The rows of the table, which keys them by a number of its own.
struct CinemaRow : RemoteCoffeeCinemaReward {
  int id = 0;

  // The base's text id gives way to this number.
  void VisitFields(auto& visit) {
    // Both structs have a field called "id". Without this filter the visitor would meet the name
    // twice, once for the base's text and once for the number.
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

TableDeclaration CoffeeCinemaData::Declaration() { return DeclareRows<CinemaRow>(40); }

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
  // Each group starts again at prize 0, so later groups overwrite earlier ones. With 3 prizes, a
  // group of 3 rows followed by one of 2 leaves prizes 0 and 1 from the second group and prize 2
  // from the first. The order of the rows decides the position, not milestonesID.
  for (const auto& rows : groups) {
    if (rows.size() > rewardList.size()) {
      throw std::runtime_error(
          Format("group {0} has {1} rows for {2} prizes", rows.front().id, rows.size(), rewardList.size()));
    }
    for (size_t i = 0; i < rows.size(); ++i) rewardList[i] = rows[i].ToCoffeeCinemaReward();
  }
}

void CoffeeCinemaData::Check() const {
  // Equal counts fail too, so a set has at least one empty cup: 8 cups with 3 prizes leave 5.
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

// Walks down from the last element and swaps each with one at or before it; i + 1 is an exclusive
// bound, so an element may stay put. The cast to int comes before the subtraction, so an empty
// list gives -1 and skips the loop.
void Shuffle(std::vector<int>& list) {
  for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Random::Range(0, i + 1)]);
}

}  // namespace velmora
