#pragma once

// The reward chain: steps that are claimed strictly one after another, for free, for a video or for a purchase. There
// is a chain for each theme of the event; the one of the running event is in use.

#include "config/items/in_game_item.h"
#include "core/event_data.h"

namespace velmora {

struct TableDeclaration;

enum class JoyBundleItemType { Free, Ads, IAP };
enum class JoyBundleItemState { Claimable, Claimed, NotClaimable };

/// One step. Its name is the source of its grants and the milestone's name in analytics.
class JoyBundleItemData : public InGameItemData {
 public:
  /// The step that stands in for a purchase whose product the store lacks.
  static constexpr int kFallbackCoins = 2000;

  JoyBundleItemType joyBundleItemType = JoyBundleItemType::Free;
  /// From 0, in the chain's order.
  int milestoneIndex = 0;
  /// The product of a purchase step.
  std::string iapId;

  static std::string NameOf(int milestoneIndex);

  bool claimable() const;
  bool claimed() const;
  JoyBundleItemState joyBundleItemState() const;
  /// 0 for a single item; 1, 2 and 3 for the chest of 2, 3 or 4, and 5 or more items.
  int MeasureRewardValue() const;

  /// A purchase step takes the product's items, or becomes a video step worth kFallbackCoins.
  void UpdateDataFromIapId();
};

/// A row of the table "joy_bundle_rewards".
struct RemoteJoyBundleItemData : RemoteEconomyData {
  /// Which chain.
  int bundleId = 0;
  int milestoneId = 0;
  /// "Free", "Ads" or "IAP".
  std::string type;
  std::string iapId;

  /// Nothing, with an error, for an unknown type.
  std::optional<JoyBundleItemData> ToJoyBundleItemData() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, bundleId, milestoneId, type, iapId)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"bundleId", Limits::Count()}, {"milestoneId", Limits::Count()})
};

/// One chain: its theme, its looks and its steps.
struct JoyBundleData {
  /// The chain is in use while the running event has this theme.
  EventName eventName = EventName::None;
  /// The picture of its home button.
  std::string inGameButton;
  /// For steps of 2, 3 or 4, and 5 or more items.
  std::vector<std::string> chestObjectList;
  std::vector<JoyBundleItemData> joyBundleItemList;

  /// The running event of this theme.
  std::optional<EventData> eventData() const;
  /// Whether the next step is there and is not bought.
  bool hasUnclaimedReward() const;
  int StepCount() const { return int(joyBundleItemList.size()); }

  /// The steps of these rows, in their order.
  void UpdateFromRemoteData(const std::vector<RemoteJoyBundleItemData>& rows);
  void UpdateDataFromIapIds();

  STORED_FIELDS(eventName, inGameButton, chestObjectList)
};

/// The chains, from data/reward_chains.json, and their steps from the table "joy_bundle_rewards".
class JoyBundleListData {
 public:
  JoyBundleListData();
  static JoyBundleListData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Rows of bundle n replace the steps of chain n. A row of an unknown chain or type is logged and left out.
  void UpdateFromJson(std::string_view json);

  std::vector<JoyBundleData> joyBundleListData;
};

}  // namespace velmora
