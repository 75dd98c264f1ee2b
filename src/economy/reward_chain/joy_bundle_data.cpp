/*
 * Loads the reward chains and answers where the player stands in them. The chains come from one
 * file and their steps from a table whose rows are grouped by chain, checked and turned into
 * steps. Progress is a single number in the player record, the last claimed milestone, and each
 * step compares its own index with it. The code therefore depends on a step's index being its
 * place in the list, which UpdateFromRemoteData enforces.
 */
#include "economy/reward_chain/joy_bundle_data.h"
#include "config/registry/checked_table.h"

#include <map>

#include "config/items/iap_item_list_data.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "economy/reward_chain/joy_bundle_rules.h"
#include "engine/base/enum_names.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

constexpr int kChestOfFive = 5;
constexpr int kChestOfThree = 3;

// Null stands for an empty id as well as for a product that is not found, so callers need a single
// check.
const StoreItemData* FindProduct(const std::string& iapId) {
  return iapId.empty() ? nullptr : SOManager::instance->m_IAPItemListData->Find(iapId);
}

}  // namespace

std::string JoyBundleItemData::NameOf(int milestoneIndex) {
  return fmt::format("{} {}", Const::JOY_BUNDLE_NAME, milestoneIndex);
}

bool JoyBundleItemData::claimable() const {
  // With a last claimed step of 2, step 3 is claimable, steps 0 to 2 are claimed and step 4 has to
  // wait. At -1 nothing is claimed and step 0 is next.
  return milestoneIndex == User::data->joy_bundle_last_claimed_milestone + 1;
}

bool JoyBundleItemData::claimed() const { return User::data->joy_bundle_last_claimed_milestone >= milestoneIndex; }

JoyBundleItemState JoyBundleItemData::joyBundleItemState() const {
  if (claimable()) return JoyBundleItemState::Claimable;
  return claimed() ? JoyBundleItemState::Claimed : JoyBundleItemState::NotClaimable;
}

// The result less one is the index of the chest in chestObjectList: four items give 2, so the
// chest at index 1.
int JoyBundleItemData::MeasureRewardValue() const {
  const int count = int(inGameItemList.size());
  if (count >= kChestOfFive) return 3;
  if (count >= kChestOfThree) return 2;
  return count == 2 ? 1 : 0;
}

void JoyBundleItemData::UpdateDataFromIapId() {
  if (joyBundleItemType != JoyBundleItemType::IAP) return;
  if (const StoreItemData* product = FindProduct(iapId)) {
    inGameItemList = product->inGameItemList;
    return;
  }
  Log::Warning("Reward chain: step {} sells \"{}\", which the store lacks; a video pays for it instead", milestoneIndex,
               iapId);
  // The type changes together with the items. Steps are claimed in order, so a purchase that
  // cannot be made would block all that come after it.
  joyBundleItemType = JoyBundleItemType::Ads;
  inGameItemList = {{InGameItemType::coins, kFallbackCoins}};
}

std::optional<JoyBundleItemData> RemoteJoyBundleItemData::ToJoyBundleItemData() const {
  const auto kind = ParseEnum<JoyBundleItemType>(type);
  // A number would parse too, and only the names are meant.
  if (!kind || EnumName(*kind) != type) {
    Log::Error("joy_bundle_rewards: step {} of chain {} has the type \"{}\"; it is left out", milestoneId, bundleId,
               type);
    return std::nullopt;
  }
  JoyBundleItemData step;
  step.joyBundleItemType = *kind;
  step.milestoneIndex = milestoneId;
  step.iapId = iapId;
  step.name = JoyBundleItemData::NameOf(milestoneId);
  // The product's items take the place of the row's own, which serve the other types and a product
  // that is not found.
  const StoreItemData* product = *kind == JoyBundleItemType::IAP ? FindProduct(iapId) : nullptr;
  step.inGameItemList = product ? product->inGameItemList : ToInGameItemList();
  return step;
}

std::optional<EventData> JoyBundleData::eventData() const {
  for (const EventData& event : EventManager::instance->currentEventList()) {
    // Both the type and the theme must match, since the same type of event can run under another
    // theme.
    if (event.inGameEventType == InGameEventType::JoyBundle && event.eventName == eventName) return event;
  }
  return std::nullopt;
}

bool JoyBundleData::hasUnclaimedReward() const {
  const int next = User::data->joy_bundle_last_claimed_milestone + 1;
  // After the last step `next` equals StepCount(), so the bounds are checked before the list is
  // read. A purchase step does not count as a waiting reward.
  return next >= 0 && next < StepCount() && joyBundleItemList[next].joyBundleItemType != JoyBundleItemType::IAP;
}

void JoyBundleData::UpdateFromRemoteData(const std::vector<RemoteJoyBundleItemData>& rows) {
  joyBundleItemList.clear();
  for (const RemoteJoyBundleItemData& row : rows) {
    auto step = row.ToJoyBundleItemData();
    if (!step) continue;
    // Steps are claimed by their place in the chain, so a place and its index must agree, also once a row is gone.
    const int place = StepCount();
    // If rows 0, 1 and 2 come in and row 1 has an unknown type, row 2 finds one step in the list,
    // so its place is 1 and its index changes from 2 to 1.
    if (step->milestoneIndex != place) {
      Log::Warning("joy_bundle_rewards: step {} of the chain of {} is in place {}", step->milestoneIndex,
                   EnumName(eventName), place);
      step->milestoneIndex = place;
      // The name contains the index, so it has to change along with it; grants and analytics go by
      // it.
      step->name = JoyBundleItemData::NameOf(place);
    }
    joyBundleItemList.push_back(std::move(*step));
  }
}

void JoyBundleData::UpdateDataFromIapIds() {
  for (JoyBundleItemData& step : joyBundleItemList) step.UpdateDataFromIapId();
}

JoyBundleListData::JoyBundleListData() {
  // The chains have to be there before their steps: UpdateFromJson leaves out each row whose
  // bundleId is not below the number of chains.
  joyBundleListData = ReadDataFile<std::vector<JoyBundleData>>("reward_chains.json");
  UpdateFromJson(ReadDataText("economy/joy_bundle_rewards.json"));
}

JoyBundleListData& JoyBundleListData::Get() { return *SOManager::instance->m_JoyBundleListData; }

TableDeclaration JoyBundleListData::Declaration() { return DeclareRows<RemoteJoyBundleItemData>(100); }

void JoyBundleListData::UpdateFromJson(std::string_view json) {
  // UpdateFromRemoteData clears a chain before it fills it, so all rows of a chain must reach it
  // in one call. Grouping also keeps their order in the table, and a chain without valid rows
  // keeps the steps it has.
  std::map<int, std::vector<RemoteJoyBundleItemData>> groups;
  for (const auto& row : ParseJson<std::vector<RemoteJoyBundleItemData>>(json)) {
    // The id is used as an index into the list below, so both bounds matter.
    if (row.bundleId < 0 || row.bundleId >= int(joyBundleListData.size())) {
      Log::Error("joy_bundle_rewards: step {} names chain {}, and there are {}; it is left out", row.milestoneId,
                 row.bundleId, joyBundleListData.size());
      continue;
    }
    groups[row.bundleId].push_back(row);
  }
  for (const auto& [bundleId, rows] : groups) joyBundleListData[bundleId].UpdateFromRemoteData(rows);
}

}  // namespace velmora
