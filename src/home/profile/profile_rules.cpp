/*
 * Reads and changes what the player's record holds about avatars, frames and badges, and the
 * player's name. Membership checks and changes go through ListsOf, which picks the two id lists of
 * an item's kind, so an id has to be unique only within its kind. Some functions change the record
 * in memory alone and leave the call of User::Save to their caller.
 */
#include "home/profile/profile_rules.h"

#include "core/localizes.h"
#include "core/user.h"

namespace velmora {
namespace {

using Ids = std::vector<int>;

// These are references into the record, so writing through them changes it. Use them at once and
// don't keep them.
struct KindLists {
  Ids& unlocked;
  Ids& markedNew;
};

KindLists ListsOf(const ProfileCustomizeData& item) {
  using enum ProfileCustomizeData::CustomizeType;
  UserData& data = *User::data;
  if (item.m_CustomizeType == AVATAR) return {data.unlocked_avatars, data.new_avatars};
  if (item.m_CustomizeType == COFFEE_FRAME) return {data.unlocked_coffees, data.new_coffees};
  // Every kind that is not matched above ends up here, so a new kind needs its own line before
  // this one.
  return {data.unlocked_badges, data.new_badges};
}

constexpr char kDefaultNameText[] = "PLAYER_NAME_DEFAULT";

bool Holds(const Ids& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Keeps the list free of duplicates: adding 7 to {3, 7} leaves it as it is.
void AddOnce(Ids& ids, int id) {
  if (!Holds(ids, id)) ids.push_back(id);
}

}  // namespace

bool IsCustomizeUnlocked(const ProfileCustomizeData& item) { return Holds(ListsOf(item).unlocked, item.m_Id); }

void UnlockCustomize(const ProfileCustomizeData& item) { AddOnce(ListsOf(item).unlocked, item.m_Id); }

void KeepCustomizeUnlocked(const ProfileCustomizeData& item) {
  UnlockCustomize(item);
  User::Save();
}

void BuyCustomize(const ProfileCustomizeData& item) {
  // Here m_Requirement is a price in coins, while for a LEVEL item the same field is a level. The
  // balance is not checked.
  User::data->CoinTransaction(-item.m_Requirement, "Buy Customize", "Profile Customize", true);
  KeepCustomizeUnlocked(item);
}

void WearCustomize(int avatarId, int coffeeId, int badgeId) {
  UserData& record = *User::data;
  record.current_avatar_id = avatarId;
  record.current_coffee_id = coffeeId;
  record.current_badge_id = badgeId;
  User::Save();
}

bool IsCustomizeSelectable(const ProfileCustomizeData& item) {
  using enum ProfileCustomizeData::RequirementType;
  // Decided by the level alone, whatever the unlocked list says: a requirement of 10 is met at
  // level 10 and not at 9.
  if (item.m_RequirementType == LEVEL) return User::data->level_to_show >= item.m_Requirement;
  return item.m_RequirementType == NONE || IsCustomizeUnlocked(item);
}

bool IsCustomizeNew(const ProfileCustomizeData& item) { return Holds(ListsOf(item).markedNew, item.m_Id); }

void AddNewCustomize(const ProfileCustomizeData& item) { AddOnce(ListsOf(item).markedNew, item.m_Id); }

void RemoveCustomizeFromNew(const ProfileCustomizeData& item) { std::erase(ListsOf(item).markedNew, item.m_Id); }

void MarkLevelCustomizeNew() {
  const auto rewards = ProfileCustomizeListData::Get().CustomizeLevelRewards();
  // Looks up exactly this level, so rewards of a level that was passed over are not marked.
  // Nothing is saved here.
  const auto reached = rewards.find(User::data->level_to_show);
  if (reached == rewards.end()) return;
  std::ranges::for_each(reached->second, AddNewCustomize);
  User::data->showProfileExclamation = true;
}

void SeeProfileNews() {
  User::data->showProfileExclamation = false;
  User::Save();
}

std::string OwnBadgeSprite(int id) {
  if (id < 0 || User::data->unlocked_badges.empty()) return {};
  return ProfileCustomizeListData::Get().GetBadgeDataById(id).m_Sprite;
}

std::string ShownName(const std::string& name) {
  return name == UserData::USERNAME_DEFAULT ? Localizes::GetString(TextId(kDefaultNameText)) : name;
}

std::string NameToStore(const std::string& typed) {
  // If the default is shown as "Player", typing exactly that stores USERNAME_DEFAULT, which keeps
  // following the language. Any other text is stored as typed.
  return typed == ShownName(UserData::USERNAME_DEFAULT) ? UserData::USERNAME_DEFAULT : typed;
}

void RenamePlayer(const std::string& typed) {
  User::data->username = NameToStore(typed);
  User::Save();
}

}  // namespace velmora
