/*
 * Holds the catalogue of avatars, frames and badges and keeps it in step with a remote table. The
 * constructor reads the shipped rows and sorts them into three lists by kind. UpdateFromJson then
 * overwrites ids and requirements by position, on a copy that replaces the catalogue only when
 * every kind has been applied. Lookups by id fall back to the first item of the list.
 */
#include "home/profile/profile_customize_data.h"
#include "config/registry/checked_table.h"

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"

namespace velmora {
namespace {

using CustomizeType = ProfileCustomizeData::CustomizeType;
using Items = ProfileCustomizeListData::Items;

/// The shipped table also names the pictures, which a remote one cannot change.
struct ShippedRow : RemoteProfileCustomizeData {
  std::string sprite;

  STORED_FIELDS_AFTER(RemoteProfileCustomizeData, sprite)
};

// The match is exact, case included. An unknown name throws, which UpdateFromJson catches for
// remote rows.
template <class Enum>
Enum MemberNamed(const std::string& name) {
  for (const Enum member : EnumValues<Enum>()) {
    if (EnumName(member) == name) return member;
  }
  throw JsonShapeError(fmt::format("\"{}\" is not a known type", name));
}

// Needs a list that is not empty, since front() of an empty vector is undefined.
const ProfileCustomizeData& FindOrFirst(const Items& items, int id) {
  const auto found = std::ranges::find(items, id, &ProfileCustomizeData::m_Id);
  return found == items.end() ? items.front() : *found;
}

// Takes the rows by value because it strips those of other kinds. With no row left the kind stays
// as it is. Too few rows throw, and surplus ones are ignored: for 12 items, 11 rows fail and 14
// rows leave the last two unused.
void ApplyRows(Items& items, CustomizeType kind, std::vector<RemoteProfileCustomizeData> rows) {
  const std::string name = EnumName(kind);
  std::erase_if(rows, [&](const auto& row) { return row.customizeType != name; });
  if (rows.empty()) return;
  if (rows.size() < items.size()) throw JsonShapeError(fmt::format("{} needs {} rows", name, items.size()));
  for (size_t i = 0; i < items.size(); ++i) items[i].UpdateFromRemoteData(rows[i]);
}

}  // namespace

void ProfileCustomizeData::UpdateFromRemoteData(const RemoteProfileCustomizeData& row) {
  // The step that can throw comes first, so a bad name leaves this item unchanged.
  m_RequirementType = MemberNamed<RequirementType>(row.requirementType);
  m_Id = row.id;
  m_Requirement = row.requirement.value_or(0);
}

ProfileCustomizeListData::ProfileCustomizeListData() {
  for (const auto& row : ReadDataFile<std::vector<ShippedRow>>("economy/profile_customize_items.json")) {
    // The picture and the kind are set here alone; a remote row changes neither.
    ProfileCustomizeData item{.m_Sprite = row.sprite, .m_CustomizeType = MemberNamed<CustomizeType>(row.customizeType)};
    item.UpdateFromRemoteData(row);
    ItemsOf(item.m_CustomizeType).push_back(std::move(item));
  }
}

const ProfileCustomizeListData& ProfileCustomizeListData::Get() {
  return *SOManager::instance->m_ProfileCustomizeListData;
}

TableDeclaration ProfileCustomizeListData::Declaration() { return DeclareRows<RemoteProfileCustomizeData>(400); }

void ProfileCustomizeListData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteProfileCustomizeData>>(json);
  // Work goes on in a copy, so an error in the badges also discards the avatars and frames already
  // updated.
  ProfileCustomizeListData updated = *this;
  try {
    for (const CustomizeType kind : EnumValues<CustomizeType>()) ApplyRows(updated.ItemsOf(kind), kind, rows);
  } catch (const JsonShapeError& error) {
    return Log::Error("profile_customize_items is ignored: {}", error.what());
  }
  *this = std::move(updated);
}

const ProfileCustomizeData& ProfileCustomizeListData::GetAvatarDataById(int id) const {
  return FindOrFirst(m_Avatars, id);
}

const ProfileCustomizeData& ProfileCustomizeListData::GetCoffeeDataById(int id) const {
  return FindOrFirst(m_Coffees, id);
}

const ProfileCustomizeData& ProfileCustomizeListData::GetBadgeDataById(int id) const {
  return FindOrFirst(m_Badges, id);
}

std::map<int, Items> ProfileCustomizeListData::CustomizeLevelRewards() const {
  std::map<int, Items> rewards;
  for (const Items* items : {&m_Avatars, &m_Coffees, &m_Badges}) {
    for (const ProfileCustomizeData& item : *items) {
      if (item.m_RequirementType != ProfileCustomizeData::RequirementType::LEVEL) continue;
      // try_emplace keeps the entry that is there, and avatars come before frames and badges. If
      // an avatar and a frame both need level 20, the map holds just the avatar for 20.
      rewards.try_emplace(item.m_Requirement, Items{item});
    }
  }
  return rewards;
}

Items& ProfileCustomizeListData::ItemsOf(CustomizeType kind) {
  return kind == CustomizeType::AVATAR ? m_Avatars : kind == CustomizeType::COFFEE_FRAME ? m_Coffees : m_Badges;
}

}  // namespace velmora
