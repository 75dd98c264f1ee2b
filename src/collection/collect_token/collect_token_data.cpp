/*
 * Loads the token event's themes and their milestone rewards, and finds the texts, tutorial and
 * current run of a theme. The themes are read first, then Apply gives each one the rows of the
 * group its typeUI selects, and Check tests the two together. Later tables replace milestones in
 * place through the same Apply.
 */
#include "collection/collect_token/collect_token_data.h"
#include "config/registry/checked_table.h"

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "schedule/event_manager.h"
#include "ui/popups/information_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Puts the theme's name in capitals into the format and looks for a key of that name: "NAME_{0}_X"
// with a theme Abc asks for NAME_ABC_X. A theme without such a key gets the fallback.
LocalizedKey KeyOr(const std::string& format, EventName theme, LocalizedKey fallback) {
  return ParseEnum<LocalizedKey>(Format(format, ToUpper(EnumName(theme)))).value_or(fallback);
}

/// The rows by eventId, in the order of each group's first row.
std::vector<std::vector<RemoteLiveOpsTokenReward>> Groups(std::string_view json) {
  std::vector<std::vector<RemoteLiveOpsTokenReward>> groups;
  std::vector<int> ids;
  for (RemoteLiveOpsTokenReward& row : ParseJson<std::vector<RemoteLiveOpsTokenReward>>(json)) {
    // ids and groups grow together, so a position in one is valid in the other. Rows of a group
    // need not be adjacent: eventIds 7, 3, 7 give a first group of two rows and a second of one.
    const auto index = size_t(std::ranges::find(ids, row.eventId) - ids.begin());
    if (index == ids.size()) {
      ids.push_back(row.eventId);
      groups.emplace_back();
    }
    groups[index].push_back(std::move(row));
  }
  return groups;
}

}  // namespace

LocalizedKey LiveOpsTokenAsset::LocalizeItemName() const {
  return KeyOr(m_FormatItem, eventName, LocalizedKey::NAME_COFFEESMASH_TOKEN_ITEM);
}

LocalizedKey LiveOpsTokenAsset::LocalizeThumbObjectName() const {
  return KeyOr(m_FormatThumbObject, eventName, LocalizedKey::NAME_COFFEESMASH_TOKEN_THUMB);
}

void LiveOpsTokenAsset::OpenTutorial() const {
  InformationOptions options{.customTitle = Localizes::Get(TextId(title)),
                             .customSpriteArray = {{}, Picture(token), {}}};
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [options = std::move(options)](InformationController& popup) {
        popup.Init(InformationType::CoffeeSmashTutorial, options);
      });
}

std::optional<EventData> LiveOpsTokenEventRewardData::eventData() const {
  return EventManager::CurrentRun(InGameEventType::CollectXToken, eventAsset.eventName);
}

LiveOpsReward RemoteLiveOpsTokenReward::ToLiveOpsTokenReward() const {
  LiveOpsReward reward;
  reward.name = Format("{0} {1}", COLLECT_TOKEN_REWARD_SOURCE, checkPoint);
  reward.inGameItemList = ToInGameItemList();
  reward.collectCondition = collectCondition;
  return reward;
}

// Apply walks eventRewardList, so the themes must be loaded before it runs.
LiveOpsTokenEventData::LiveOpsTokenEventData() {
  eventRewardList = ReadDataFile<std::vector<LiveOpsTokenEventRewardData>>("collect_token_themes.json");
  Apply(ReadDataText("economy/collect_token_rewards.json"), true);
  Check();
}

LiveOpsTokenEventData& LiveOpsTokenEventData::Get() { return SOManager::instance->Data<LiveOpsTokenEventData>(); }

TableDeclaration LiveOpsTokenEventData::Declaration() { return DeclareRows<RemoteLiveOpsTokenReward>(100); }

void LiveOpsTokenEventData::UpdateFromJson(std::string_view json) { Apply(json, false); }

void LiveOpsTokenEventData::Apply(std::string_view json, bool isShipped) {
  const auto groups = Groups(json);
  for (LiveOpsTokenEventRewardData& theme : eventRewardList) {
    const std::string name = EnumName(theme.eventAsset.eventName);
    // typeUI is a position in the order in which groups first appear, not an eventId. Themes with
    // the same typeUI share the same rows, and messages count groups from 1.
    const auto group = size_t(theme.eventAsset.typeUI);
    if (group >= groups.size()) throw std::runtime_error(Format("the theme {0} has no group {1}", name, group + 1));
    const auto& rows = groups[group];
    // The shipped table sets how many milestones a theme has; later ones must fit. After 10
    // shipped rows, an update with 8 replaces the first 8 and keeps the last 2, while one with 11
    // throws.
    if (isShipped) theme.liveOpsReward.resize(rows.size());
    if (rows.size() > theme.liveOpsReward.size()) {
      throw std::runtime_error(
          Format("group {0} has {1} rows for the {2} milestones of {3}", group + 1, rows.size(), theme.Count(), name));
    }
    for (size_t i = 0; i < rows.size(); ++i) theme.liveOpsReward[i] = rows[i].ToLiveOpsTokenReward();
  }
}

void LiveOpsTokenEventData::Check() const {
  for (const LiveOpsTokenEventRewardData& theme : eventRewardList) {
    const std::string name = EnumName(theme.eventAsset.eventName);
    if (theme.liveOpsReward.empty()) throw std::runtime_error(Format("the theme {0} has no milestone", name));
    for (size_t i = 1; i < theme.liveOpsReward.size(); ++i) {
      // Each milestone must ask for strictly more than the last: 5, 10, 10 fails at milestone 3.
      // Testing the first against 0 further down is then enough to make them all positive.
      if (theme.liveOpsReward[i].collectCondition <= theme.liveOpsReward[i - 1].collectCondition) {
        throw std::runtime_error(Format("milestone {0} of {1} does not rise above the one before", i + 1, name));
      }
    }
    if (theme.liveOpsReward.front().collectCondition <= 0) {
      throw std::runtime_error(Format("the first milestone of {0} asks for no token", name));
    }
    const size_t rows = theme.eventAsset.rewardSprite.size();
    // In this layout each reward sprite needs a thumb object and a milestone. Fewer sprites than
    // milestones are allowed.
    if (theme.eventAsset.typeUI == TypeCollectTokenUI::ver1 &&
        (rows > theme.liveOpsReward.size() || theme.eventAsset.thumbObject.size() != rows)) {
      throw std::runtime_error(Format("{0} shows {1} rows for {2} milestones", name, rows, theme.Count()));
    }
  }
}

// A theme without a title sprite counts as absent, so callers must handle null even for a theme in
// the list. The pointer leads into eventRewardList; Apply rewrites the rewards inside an entry but
// does not move the entries.
const LiveOpsTokenEventRewardData* LiveOpsTokenEventData::Find(EventName theme) const {
  for (const LiveOpsTokenEventRewardData& entry : eventRewardList) {
    if (entry.eventAsset.eventName == theme && !entry.eventAsset.titleSprite.empty()) return &entry;
  }
  return nullptr;
}

}  // namespace velmora
