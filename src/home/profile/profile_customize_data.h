#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace velmora {

struct TableDeclaration;

/// A row of "profile_customize_items".
struct RemoteProfileCustomizeData {
  int id = 0;
  std::string customizeType;
  std::string requirementType;
  std::optional<int> requirement;

  STORED_FIELDS(id, customizeType, requirementType, requirement)
  FIELD_LIMITS({"id", engine::Limits::Count()}, {"requirement", engine::Limits::Count()})
};

/// An avatar, a frame or a badge, and what it takes to wear it.
struct ProfileCustomizeData {
  enum class CustomizeType { AVATAR, COFFEE_FRAME, BADGE };
  enum class RequirementType { NONE, LEVEL, MONEY, REWARD_VIDEO, EVENT };

  /// Within its kind. The record stores these.
  int m_Id = 0;
  std::string m_Sprite;
  CustomizeType m_CustomizeType = CustomizeType::AVATAR;
  RequirementType m_RequirementType = RequirementType::NONE;
  /// The level, or the price in coins.
  int m_Requirement = 0;

  /// Takes the id and the requirement. Throws JsonShapeError for a row that names none, or asks for less than nothing.
  void UpdateFromRemoteData(const RemoteProfileCustomizeData& row);
};

/// Everything that a profile can wear, in the order in which it is shown. No list is empty.
class ProfileCustomizeListData {
 public:
  using Items = std::vector<ProfileCustomizeData>;

  ProfileCustomizeListData();
  /// The registry's.
  static const ProfileCustomizeListData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Item n of a kind follows that kind's row n. A table that cannot be applied whole is logged and changes nothing.
  void UpdateFromJson(std::string_view json);

  // An unknown id gives the first item.
  const ProfileCustomizeData& GetAvatarDataById(int id) const;
  const ProfileCustomizeData& GetCoffeeDataById(int id) const;
  const ProfileCustomizeData& GetBadgeDataById(int id) const;

  /// What is marked new on reaching a level: only the first item that it unlocks.
  std::map<int, Items> CustomizeLevelRewards() const;

  Items m_Avatars;
  /// The frames.
  Items m_Coffees;
  Items m_Badges;

 private:
  Items& ItemsOf(ProfileCustomizeData::CustomizeType kind);
};

}  // namespace velmora
