/*
 * Turns the rows of the prize table into wheels and hands them out by place. Rows are grouped and
 * checked in local variables, and wheelData changes only once every check has passed, so a throw
 * leaves the earlier wheels in use. Because the checks keep the super wheel last, the place of a
 * lucky wheel is also its index in wheelData.
 */
#include "economy/lucky_wheel/lucky_wheel_data.h"
#include "config/registry/checked_table.h"

#include "config/registry/data_files.h"

namespace velmora {
namespace {

struct WheelSettings {
  float spinDuration = 5;

  STORED_FIELDS(spinDuration)
};

}  // namespace

void WheelPiece::CheckConvertToCoins() {
  if (!IsPackCollectionCardType() || CheckInCollectionCardTime()) return;
  // Only the item part is overwritten: chance, Index and _weight stay, so the odds are the same in
  // and out of the season.
  static_cast<InGameItem&>(*this) = FromCardPackToCoins();
}

bool WheelData::IsSuperWheel() const { return requirementType == LuckyWheelData::SUPER_LUCKY_WHEEL; }

std::optional<WheelPiece> RemoteLuckyWheelData::ToWheelPiece() const {
  const std::vector<InGameItem> items = ToInGameItemList();
  if (items.empty()) return std::nullopt;
  if (items.size() > 1)
    Log::Warning("Wheel {} has a row of {} prizes; only the first is on the wheel", wheelId, items.size());
  WheelPiece piece;
  static_cast<InGameItem&>(piece) = items.front();
  piece.chance = float(chance);
  return piece;
}

LuckyWheelData::LuckyWheelData() {
  UpdateFromJson(ReadDataText("economy/lucky_wheel.json"));
  spinDuration = ReadDataFile<WheelSettings>("lucky_wheel.json").spinDuration;
}

TableDeclaration LuckyWheelData::Declaration() { return DeclareRows<RemoteLuckyWheelData>(200); }

void LuckyWheelData::UpdateFromJson(std::string_view json) {
  std::vector<WheelData> wheels;
  std::vector<int> ids;
  std::map<int, size_t> wheelOfId;
  for (const auto& row : ParseJson<std::vector<RemoteLuckyWheelData>>(json)) {
    // An id seen before keeps its place, so ids need be neither sorted nor consecutive: rows with
    // ids 7, 7, 3 go to places 0, 0, 1.
    const auto [place, isNew] = wheelOfId.emplace(row.wheelId, wheels.size());
    if (isNew) {
      // The first row of an id sets the wheel's requirementType; that of later rows is not read.
      wheels.push_back({.requirementType = row.requirementType});
      ids.push_back(row.wheelId);
    }
    if (const auto piece = row.ToWheelPiece()) {
      wheels[place->second].pieces.push_back(*piece);
    } else {
      Log::Warning("VL: the table \"lucky_wheel\": wheel {} has a row without a prize, which is left out", row.wheelId);
    }
  }
  const auto super = std::ranges::find_if(wheels, &WheelData::IsSuperWheel);
  // The search stops at the first super wheel, so a table with two of them fails here too.
  if (super != wheels.end() && super != wheels.end() - 1) throw JsonShapeError("the super wheel is not the last");
  if (wheels.size() - (super != wheels.end()) == 0) throw JsonShapeError("it has no lucky wheel");
  // A wheel on which every chance is 0 would show its free spin and have no button to spin it.
  for (size_t wheel = 0; wheel < wheels.size(); ++wheel) {
    // This also holds for a wheel without pieces, so one whose rows were all left out is refused
    // as well.
    if (std::ranges::all_of(wheels[wheel].pieces, [](const WheelPiece& piece) { return piece.chance <= 0; }))
      throw JsonShapeError(fmt::format("wheel {} has no prize that can be drawn", ids[wheel]));
  }
  if (super == wheels.end()) Log::Warning("The table lucky_wheel has no super wheel, which is not offered then");
  // What superWheelData and LuckyWheel returned before points into the old vector and must not be
  // used after this.
  wheelData = std::move(wheels);
}

const WheelData* LuckyWheelData::superWheelData() const {
  const auto super = std::ranges::find_if(wheelData, &WheelData::IsSuperWheel);
  return super == wheelData.end() ? nullptr : &*super;
}

int LuckyWheelData::LuckyWheelCount() const { return int(wheelData.size()) - (superWheelData() ? 1 : 0); }

const WheelData& LuckyWheelData::LuckyWheel(int id) const {
  if (id < 0 || id >= LuckyWheelCount()) {
    Log::Error("There is no lucky wheel {}; the first one is shown", id);
    id = 0;
  }
  return wheelData.at(size_t(id));
}

}  // namespace velmora
