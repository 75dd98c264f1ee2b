#pragma once

// The collect-token event: a weekly run in which every level carries a few tokens of the run's theme on its belt. A won
// level banks the tokens that it picked up, and the banked count unlocks the theme's milestones.

#include "core/event_data.h"
#include "core/localized_key.h"
#include "schedule/live_ops_reward.h"

namespace velmora {

struct TableDeclaration;

/// The source of its rewards.
inline constexpr char COLLECT_TOKEN_REWARD_SOURCE[] = "CollectToken Reward";

/// The event's name in analytics and as a reward source.
inline constexpr char COLLECT_TOKEN_NAME[] = "Collect Token";

/// Which screens a theme has; also which group of the remote table is its milestones.
enum class TypeCollectTokenUI { ver1, ver2 };

/// The art and texts of one theme.
struct LiveOpsTokenAsset {
  static constexpr char m_FormatItem[] = "NAME_{0}_TOKEN_ITEM";
  static constexpr char m_FormatThumbObject[] = "NAME_{0}_TOKEN_THUMB";

  EventName eventName = EventName::CoffeeSmash;
  TypeCollectTokenUI typeUI = TypeCollectTokenUI::ver1;
  /// A text id: the theme's name, over the screens.
  std::string title;
  /// Without it the theme does not run.
  std::string titleSprite;
  /// The screen's backdrop, from top to bottom, as "#rrggbb".
  std::vector<std::string> backgroundTheme;
  /// The panel under the version-2 milestones, as "#rrggbb".
  std::string panelBold;
  /// The token's picture, on the belt, the counters and the buttons.
  std::string token;
  /// The token heap of the offer.
  std::string packTokenSprite;
  /// Sprinkled over the backdrop.
  std::string foregroundTheme;
  /// One picture for each milestone row of the version-1 screen.
  std::vector<std::string> rewardSprite;
  /// The themed object of the version-1 screen: one part for each milestone, from the bottom up.
  std::vector<std::string> thumbObject;
  /// The template of the belt's token.
  std::string tokenObject = "ItemCollection/Token";
  /// The event's currency in analytics.
  std::string eventItemName;

  LocalizedKey LocalizeItemName() const;
  LocalizedKey LocalizeThumbObjectName() const;
  /// Opens the how-it-works popup under the theme's name, with the theme's token in the step that collects it.
  void OpenTutorial() const;

  STORED_FIELDS(eventName, typeUI, title, titleSprite, backgroundTheme, panelBold, token, packTokenSprite,
                foregroundTheme, rewardSprite, thumbObject, tokenObject, eventItemName)
};

/// One theme: its art, its milestones and whether it carries the offer.
struct LiveOpsTokenEventRewardData {
  LiveOpsTokenAsset eventAsset;
  /// The offer button of the version-1 screen.
  bool tokenOfferButton = false;
  /// In ascending collectCondition; the shipped table fills them.
  std::vector<LiveOpsReward> liveOpsReward;

  /// The current occurrence of the event in this theme, if any.
  std::optional<EventData> eventData() const;
  int MaxCondition() const { return liveOpsReward.empty() ? 0 : liveOpsReward.back().collectCondition; }
  int Count() const { return int(liveOpsReward.size()); }

  STORED_FIELDS(eventAsset, tokenOfferButton)
};

/// A row of the table "collect_token_rewards".
struct RemoteLiveOpsTokenReward : RemoteEconomyData {
  int eventId = 0;
  int collectCondition = 0;
  int checkPoint = 0;

  LiveOpsReward ToLiveOpsTokenReward() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, eventId, collectCondition, checkPoint)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"eventId", Limits::Count()}, {"collectCondition", Limits::Count()},
                     {"checkPoint", Limits::Count()})
};

/// Every theme of the event, from data/collect_token_themes.json, with the milestones of
/// data/economy/collect_token_rewards.json.
class LiveOpsTokenEventData {
 public:
  LiveOpsTokenEventData();
  static LiveOpsTokenEventData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Writes the table's groups over the milestones in place: a ver1 theme takes the first group, a ver2 one the second.
  /// Throws, naming the theme, when a group does not fit.
  void UpdateFromJson(std::string_view json);
  /// Throws when a theme's milestones do not rise, or its rows or parts outnumber them.
  void Check() const;

  /// The theme with a title picture, if any.
  const LiveOpsTokenEventRewardData* Find(EventName theme) const;

  std::vector<LiveOpsTokenEventRewardData> eventRewardList;

 private:
  /// The shipped table gives the milestone lists their lengths; later tables only replace them.
  void Apply(std::string_view json, bool isShipped);
};

}  // namespace velmora
