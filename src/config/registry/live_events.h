#pragma once

#include <functional>
#include <optional>

#include "config/items/in_game_item.h"
#include "config/registry/checked_table.h"
#include "config/registry/so_manager.h"
#include "core/event_types.h"
#include "core/prelude.h"

namespace velmora {

class BaseBannerManager;
class Level;
class UserData;

/// The home panel's two columns of buttons.
enum class HomeColumn { Left, Right };

/// The place of an event's button in the home panel. Each column shows the home's own buttons at its top (the lucky
/// wheel and the deals on the left; the piggy bank, the reward chain and the thematic offer on the right), then its
/// events' buttons top-down in the order of their ranks, and, on the right, the no-ads button last. The buttons
/// refresh, and so queue their popups, in that order too, the left column first. Each event takes a free rank in its
/// column from its templates file; the ranks that the events hold today:
///
///   Left    the daily reward (10), the daily login (20), the daily challenge (30), the season pass (40), the collect
///           token (50), the collection event (60), the win streak (70), the coffee missions (80), the strawberry juice
///           (90) and the digging (100)
///   Right   the coffee cinema (10), the race (20), the bomb bridge (30), the battle royale (40) and the barista
///           cup (50)
struct HomeSlot {
  HomeColumn column = HomeColumn::Left;
  int rank = 0;
  /// The node name of its button, which the driver taps by.
  std::string_view name;

  bool operator==(const HomeSlot&) const = default;
};

/// The popups that introduce a timed event ("PopupIntro"), one look each.
enum class IntroType { Racing, BaristaCup, StrawberryJuice, CollectionCard, DiggingEvent, GoldRush };

/// A refresh reads every table in the order of its rank. The game's own tables stand at these ranks, and each event's
/// table takes a free rank between them, so that the order is written once, in the tables themselves.
namespace TableRank {
/// The monetization profiles, the adverts' revenues, the prices, the boosters and the card packs.
inline constexpr int kPrices = 0;
/// The products, the league, the piggy bank and the lucky wheel.
inline constexpr int kStore = 100;
/// The reward chain and the maps.
inline constexpr int kRewardChain = 200;
/// The level seeds, the revive prices and the remote event schedule.
inline constexpr int kSchedule = 300;
/// The profile's items.
inline constexpr int kProfile = 400;
/// The easing settings, which are read last.
inline constexpr int kEasing = 500;
}  // namespace TableRank

/// One of the tables that a refresh reads: an event's is `assets/data/economy/<name>.json`, which the remote value of
/// that name replaces. A table without a declaration does not build.
struct EventTable {
  int rank = 0;
  std::string name;
  /// Takes the remote text, which may be empty; an event's reads it through FeedChecked.
  std::function<void(const std::string& text)> feed;
  /// Gives the remote text; empty for the economy table of its name.
  std::function<std::string()> text;
  /// What its rows must be; `feed` reads the table through it. It has no default, so that none is forgotten.
  TableDeclaration declaration;
};

/// A checked table that fills a feature's own data object, `SOManager::Data<T>()`.
template <DeclaredTable T>
EventTable CheckedTable(int rank, std::string name) {
  return {rank,
          name,
          [name](const std::string& text) { FeedChecked(name, SOManager::instance->Data<T>(), text); },
          {},
          T::Declaration()};
}

/// One of the game's own tables, which fills one of the registry's data objects through FeedTable: one that breaks its
/// declaration is refused by name, one that cannot be read is logged as an error, and the object keeps what it had.
template <DeclaredTable T>
EventTable GameTable(int rank, std::string name, DataObject<T> SOManager::* object,
                     std::function<std::string()> text = {}) {
  return {rank, name,
          [name, object](const std::string& text) { FeedTable(name, *((*SOManager::instance).*object), text); },
          std::move(text), T::Declaration()};
}

/// What a level that is given up would leave behind, as the lose warning is told it.
struct LevelStakes {
  int collectToken = 0;
  int strawberryToken = 0;
  /// Spells a count of event tokens.
  std::string_view tokenFormat;
};

/// One panel of the lose warning: what giving up would cost in one event.
struct LoseStake {
  std::string text;
  Picture icon;
  /// Fills the panel's place for an explanation with the event's own progress instead; empty keeps the text.
  std::function<void(Node& place)> describe;
};

/// An event's stake on the lose warning. The panels come in the order of their ranks.
struct EventStake {
  int rank = 0;
  /// Nothing while the event has nothing at stake.
  std::function<std::optional<LoseStake>(const LevelStakes& level)> read;
};

/// The home scene greets the player in the order of these ranks each time it is shown. Its own greetings stand at these
/// ranks, and each event's takes a free rank between them.
namespace GreetingRank {
/// What the start has to tell of the saved game, before all else.
inline constexpr int kStartNotice = 0;
/// The league's tutorial or results.
inline constexpr int kLeague = 100;
/// The starter pack's offer.
inline constexpr int kStarterPack = 200;
}  // namespace GreetingRank

/// What an event queues, behind MainPanel::Gate(), each time the home scene is shown.
struct HomeGreeting {
  int rank = 0;
  std::function<void()> greet;
};

/// Credits one item of a type that the event owns, without saving.
struct EventItemGrant {
  InGameItemType type;
  InGameItem::Grant grant;
};

/// The event's tokens that ride the belt of a level: the item that carries them, and its picture; empty keeps the
/// item's own.
struct BeltTokens {
  std::string item;
  std::string picture;
};

/// Everything that the game beneath the events knows of one of them. Each event gives its own, once, from its
/// folder's templates file; the scheduler, the refresh of the tables, the home panel, the intro popup, the lose
/// warning and the item grant look it up there.
struct LiveEvent {
  /// The kind that the calendar, the remote schedule and the record's event lists call it by; none for an event that
  /// is never scheduled.
  std::optional<InGameEventType> kind;
  /// Its name among the session's active events in analytics; empty for one that is not listed.
  std::string analyticsName;
  /// Its id in analytics.
  int analyticsId = 0;
  /// The level from which its calendar entries run and its ended runs count; null for one whose weekly row or own
  /// rules hold its level.
  int* unlockLevel = nullptr;
  /// For a weekly event whose calendar entries carry no level (the coffee missions, the barista cup), the level from
  /// which its weekly row runs; null for the others.
  int* weeklyRowLevel = nullptr;
  /// How the remote schedule moves its unlock level. Empty: its weekly row's level moves as
  /// EventManager::MoveUnlockLevel allows, with the window that the player joined last.
  std::function<void(int level, const UserData& user)> moveUnlock;
  /// Whether it runs for this player whatever the remote schedule says; empty for never.
  std::function<bool(const UserData& user)> outlastsSwitchOff;
  /// Whether it has progress that the home screen has yet to show; empty for never.
  std::function<bool(const UserData& user)> hasUnseenProgress;
  std::vector<EventTable> tables;
  std::optional<HomeSlot> homeSlot;
  /// Builds its button into the node that the panel gives it, which is named after the slot.
  std::function<void(Node& button)> homeButton;
  std::optional<IntroType> intro;
  /// Builds its own part of its intro popup into the stage behind the picture; empty for none.
  std::function<void(Node& stage)> introContent;
  /// Whether home greets it after the level that its weekly row unlocks it at.
  bool greetsAtUnlock = false;
  /// Whether its current run is news that home is to introduce: true or false answers for every event, none leaves
  /// the answer to the events after it. Empty for none.
  std::function<std::optional<bool>(const UserData& user)> isNews;
  /// Adds its offer to a carousel of offers (the store's, the revive popup's, the out-of-lives popup's) while it has
  /// one, with `rebuild` to run when the offer that the banner opened closes; empty for none.
  std::function<void(BaseBannerManager& carousel, Handles<Node>& banners, const Callback& rebuild)> offerBanner;
  /// The tokens that ride the belt of the level that is being set up; empty, or none, while the level carries none.
  std::function<std::optional<BeltTokens>()> beltTokens;
  /// The picture of the tokens that the level's token counter shows; empty, or an empty text, keeps the counter's own.
  std::function<std::string()> counterPicture;
  /// Changes a level of the main game once its trays are built and coloured; empty for none.
  std::function<void(Level& level)> buildLevel;
  std::optional<EventStake> stake;
  std::vector<EventItemGrant> grants;
  std::optional<HomeGreeting> greeting;
  /// Whether it has something of its own to show first, so that no popup opens by itself at home for now; empty for
  /// never.
  std::function<bool()> holdsHomePopups;
  /// The event's step of the home panel's refresh, before the buttons refresh, for an event with no button of its own;
  /// empty for none.
  std::function<void()> refreshAtHome;
  /// Each time the home panel is shown, unless the league's results come first: opens what the event has waiting.
  std::function<void()> openWaitingAtHome;
  /// Shows what its grants left waiting for a screen of its own, once the presentation of the reward that paid them
  /// is over; empty for none.
  std::function<void()> showWaitingRewards;
};

/// The events that registered, and the look-ups over them.
class LiveEvents {
 public:
  /// Replaces an event of the same kind and home slot, so that a second boot registers nothing twice. A home slot
  /// whose rank another holds in its column is logged as an error.
  static void Register(LiveEvent event);
  /// In the order in which they registered.
  static const std::vector<LiveEvent>& All();
  static const LiveEvent* Find(InGameEventType kind);
  static const LiveEvent* Find(IntroType intro);
  /// The kind's `analyticsName`; empty for none.
  static std::string AnalyticsName(InGameEventType kind);
  /// The kind's `unlockLevel`; 0 for none.
  static int UnlockLevel(InGameEventType kind);
  /// A table of a feature that is no event (the league's, the piggy bank's, the maps', the schedule's...), given once
  /// from its folder's templates file; it replaces one of the same name.
  static void RegisterTable(EventTable table);
  /// Every table that registered, the events' and the others', in the order of their ranks.
  static std::vector<const EventTable*> Tables();
  /// The events that have a stake on the lose warning, in the order of their ranks.
  static std::vector<const EventStake*> Stakes();
  /// Lets every event show what a reward's grants left waiting, once that reward's presentation is over.
  static void ShowWaitingRewards();
  /// The events' greetings at home in the order of their ranks.
  static std::vector<const HomeGreeting*> Greetings();
};

}  // namespace velmora
