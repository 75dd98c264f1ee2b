#pragma once

// The season pass: a monthly track of checkpoints that won levels reach, one point a win. Each checkpoint pays a free
// reward, and a gold one to a player who has bought the gold pass. Past the last checkpoint the gold pass's bank pays
// coins for every 20 points.

#include "config/items/in_game_item.h"
#include "core/event_data.h"
#include "ui/kit/milestone_track.h"

namespace velmora {

struct TableDeclaration;

/// The event's name in analytics and as a reward source, and its id in analytics.
inline constexpr char SEASON_PASS_NAME[] = "Season Pass";
inline constexpr int SEASON_PASS_ID = 5;

enum class SeasonPassSingleItemState { None, Claimed, Claimable, NotClaimable, Locked };
enum class SeasonPassItemState { None, Claimable, NotClaimable, NextToClaim };
enum class SeasonPassTutorialType { None, FirstEverUnlocked, FirstReceiveFreeReward, FirstOpenOffer };

/// A free or a gold reward. Its name is the source of its grant and the milestone's name in analytics.
class SeasonPassItemData : public InGameItemData {
 public:
  using InGameItemData::InGameItemData;

  /// 0 for a single cell; 1, 2 and 3 for the chest of 2, of 3 or 4, and of 5 or more items.
  int MeasureRewardValue() const;
};

class SeasonPassCheckPoint {
 public:
  /// Beyond the checkpoint before: an increment, not a running total.
  int pointsRequired = 0;
  int checkPointIndex = 0;
  SeasonPassItemData freeReward;
  SeasonPassItemData goldReward;

  // Read from the record each time they are asked.
  bool freeRewardReceived() const;
  bool goldRewardReceived() const;
  bool goldRewardLocked() const;
  /// Reached.
  bool checkpointClaimable() const;
  bool freeRewardClaimable() const;
  bool goldRewardClaimable() const;
  bool nextToClaim() const;
  SeasonPassSingleItemState freePassItemState() const;
  SeasonPassSingleItemState goldPassItemState() const;
  /// The row's own state: next to claim, reached, or not yet.
  SeasonPassItemState NaturalState() const;

  // Each pays only when claimable: mark, grant, save, then report.
  void ReceiveFreeReward() const;
  void ReceiveGoldReward() const;
};

/// The look of one theme.
struct SeasonPassEventSkin {
  EventName eventName = EventName::None;
  std::string titleSprite;
  /// "#rrggbb".
  std::string backgroundBottomColor, freePassBGColor, goldPassBGColor;
  /// A strip that repeats along the top of the screen's header; none when empty.
  std::string headerBGObject;
  /// The ribbons under the free and gold headings, and the ornaments on their outer ends; each kept when empty.
  std::string freePassTitleSprite, goldPassTitleSprite, leftRewardTop, rightRewardTop;
  /// The panel behind the season's emblem, timer and bar; none when empty.
  std::string infoBarPanel;
  /// The cards of the free and the gold rewards; each kept when empty.
  std::string freePassItemBGSprite, goldPassItemBGSprite;

  STORED_FIELDS(eventName, titleSprite, backgroundBottomColor, freePassBGColor, goldPassBGColor, headerBGObject,
                freePassTitleSprite, goldPassTitleSprite, leftRewardTop, rightRewardTop, infoBarPanel,
                freePassItemBGSprite, goldPassItemBGSprite)
};

struct SeasonPassThemeListData {
  SeasonPassThemeListData();
  static SeasonPassThemeListData& Get();

  std::vector<SeasonPassEventSkin> seasonPassSkinList;
};

class SeasonPassData {
 public:
  /// What the bank pays for each kBankBonusPoints points.
  static constexpr int kBankBonusCoins = 1000;
  static constexpr int kBankBonusPoints = 20;

  /// The theme of the season; it follows the running season.
  EventName eventName = EventName::None;
  /// The season's currency, as analytics names it.
  std::string seasonPassTokenName;
  SeasonPassEventSkin eventSkin;
  /// For rewards of 2, of 3 or 4, and of 5 or more items.
  std::vector<std::string> chestObjectList;
  std::vector<SeasonPassCheckPoint> seasonPassCheckPointList;

  /// The running season.
  static std::optional<EventData> eventData();
  int CheckPointCount() const { return int(seasonPassCheckPointList.size()); }

  /// The checkpoints' points added up: checkpoint k is milestone k of the track.
  kit::MilestoneTrack Track() const;
  /// The last checkpoint reached with that many points; -1 for none.
  int GetCheckPointIndex(int points) const;
  /// The points beyond the last checkpoint reached.
  int GetCheckPointProgressPoints(int points) const;
  /// The points that the checkpoint after `index` needs; 0 after the last.
  int CheckPointRequiredPoints(int index) const;
  /// From 0 to 1 towards the next checkpoint; full past the last.
  float ProgressFraction(int points) const;

  bool hasUnreceivedReward() const;
  int numOfUnReceivedReward() const;
  bool bankBonusClaimable() const;
  SeasonPassSingleItemState bankBonusState() const;
  /// The coins that the bank would pay now.
  SeasonPassItemData BankReward() const;

  void UpdateEventSkin(const SeasonPassThemeListData& themes);

  STORED_FIELDS(eventName, seasonPassTokenName, eventSkin, chestObjectList)
};

/// A row of the table "season_pass_rewards": one reward of one checkpoint.
struct RemoteSeasonPassItemData : RemoteEconomyData {
  int passId = 0;
  int checkPointId = 0;
  /// "NORMAL" for the free reward, "GOLD_PASS" for the gold one.
  std::string requirementType;
  int requirement = 0;

  SeasonPassItemData ToSeasonPassItemData() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, passId, checkPointId, requirementType, requirement)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"passId", Limits::Count()}, {"checkPointId", Limits::Count()},
                     {"requirement", Limits::Count()})
};

/// The passes, from data/season_pass.json, and their checkpoints from the table "season_pass_rewards". Every reader
/// takes the first pass.
class SeasonPassListData {
 public:
  SeasonPassListData();
  static SeasonPassListData& Get();
  static SeasonPassData& Pass() { return Get().seasonPassListData.front(); }

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// The rows of the first pass id met rebuild every pass. A table that breaks a limit throws, and changes nothing.
  void UpdateFromJson(std::string_view json);
  /// Takes the running season's theme, and sizes the record's marks to the pass.
  void UpdateSeasonPassDataOnCurrentEvent();

  std::vector<SeasonPassData> seasonPassListData;
};

}  // namespace velmora
