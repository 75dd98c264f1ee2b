/*
 * Turns the analytics events of play sessions into a tally per feature: how often it was shown,
 * joined and claimed from, how its runs ended and what it paid. A static table of features maps
 * the various names in the events to one name, which is the key of the feature's line. Read and
 * Shown fill the lines, Add sums two ledgers, and ToJson and FromJson carry a ledger across as
 * JSON. Table and Faults go through the static table rather than the lines, so a feature that left
 * no trace still counts, as an empty line.
 */
#include "soak/ledger.h"

#include <cctype>

#include "config/const.h"
#include "core/prelude.h"
#include "daily/login/daily_login_reward_data.h"
#include "engine/base/strings.h"

namespace velmora {
namespace {

// The level by which the tokens of the wins have finished the first map, with room for losses.
constexpr int kMapsPaidBy = 25;

/// A feature as the analytics and the home name it.
struct Feature {
  // The key of the feature's line and its label in the report. FindFeature compares it exactly, so
  // it must be unique in the table.
  const char* name;
  // Its home button's slot name; empty for a feature without one.
  const char* button;
  // Its names in the analytics: a grant's category or source, a run's event name.
  std::vector<const char*> names;
  // The record's member that holds the theme of its running run, which its grants are named after; or empty.
  const char* themeMember = "";
  // Whether the game reports the start of its runs; the others count a session in which they paid as one joined.
  bool reportsStarts = true;
  // Whether a career must see it pay once it ran.
  bool mustPay = true;
  // For a feature without a button: the level from which it always runs. 0: it is known to run by its starts alone.
  int runsFrom = 0;
};

const std::vector<Feature>& Features() {
  // The values go by position, and the trailing ones may be left out: in "Maps" the empty string
  // is themeMember, false is reportsStarts, true is mustPay and kMapsPaidBy is runsFrom. The order
  // is that of the report's rows, and where two features could match a name, the earlier one gets
  // it. The table is built once and stays, so pointers into it remain valid.
  static const std::vector<Feature> features{
      {"Daily reward", "DailyReward", {"Daily Reward", "DailyReward"}, "", false},
      {"Daily challenge", "DailyChallenge", {"Daily Challenge", "DailyChallenge"}},
      {"Season pass", "SeasonPass", {"Season Pass", "SeasonPass"}},
      {"Collect token", "CollectToken", {"Collect Token"}, "last_joined_collect_token_event_name"},
      {"Collection event", "CollectionEvent", {"Collection Event"}, "last_joined_collection_event_name"},
      {"Win streak", "WinStreak", {"WinStreak", "Win Streak"}},
      {"Coffee mission", "CoffeeMission", {"Coffee Mission", "CoffeeMission"}},
      {"Strawberry juice", "StrawberryJuice", {"Strawberry Juice", "StrawberryJuice"}},
      {"Digging", "DiggingEvent", {"Digging Event", "DiggingEvent"}},
      {"Coffee cinema", "CoffeeCinema", {"Coffee Cinema", "CoffeeCinema"}, "", false},
      {"Race", "Racing", {"Roast Rush", "Racing", "LiveOpsRoastRush"}},
      {"Bomb bridge", "BombBridge", {"Bomb Bridge", "BombBridge", "LiveOpsBombBridge"}},
      {"Battle royale", "BattleRoyale", {"Gold Rush", "BattleRoyale", "LiveOpsGoldRush"}},
      {"Barista cup", "BaristaCup", {"Barista Cup", "BaristaCup", "LiveOpsBaristaCup"}},
      {"Daily login", "", {"Daily Login", "DailyLogin"}, "", false, true, LEVEL_UNLOCK_DAILY_LOGIN},
      {"Cards", "", {"Collection Card", "CollectionCard"}},
      {"Lucky wheel", "", {"Lucky Wheel", "LuckyWheel"}, "", false, true, Const::LEVEL_UNLOCK_LUCKY_WHEEL},
      {"Reward chain", "", {"Reward Chain", "JoyBundle"}},
      {"League", "", {"League", "Leaderboard"}, "", false, false},
      {"Piggy bank", "", {"Piggy Bank", "PiggyBank"}, "", false, false},
      {"Maps", "", {"Meta Build", "MetaBuild"}, "", false, true, kMapsPaidBy},
      {"Lives", "", {"HEART_MANAGER"}, "", false, false},
      {"Levels", "", {"Win Game", "InGame"}, "", false, false},
  };
  return features;
}

// Takes the table's own name, not one from the analytics, which must go through FeatureOf first.
// Null when no feature has it.
const Feature* FindFeature(std::string_view name) {
  for (const Feature& feature : Features()) {
    if (feature.name == name) return &feature;
  }
  return nullptr;
}

// A member that is absent or no string reads as empty, which FeatureOf in turn answers with no
// feature, so callers need no check of their own.
std::string Text(const Json& params, std::string_view member) {
  const Json* value = params.Find(member);
  return value && value->IsString() ? value->AsString() : "";
}

// A member that is absent or no number reads as 0, which Read treats as nothing passed, no place
// or no amount.
int Number(const Json& params, std::string_view member) {
  const Json* value = params.Find(member);
  return value && value->IsNumber() ? value->AsInt() : 0;
}

}  // namespace

// Keeps letters and digits only, in lower case, so that "Daily Reward" and "DailyReward" both give
// "dailyreward". A prefix still counts: "LiveOpsRoastRush" does not equal "Roast Rush", which is
// why the table lists both. The casts are needed because the character functions are undefined for
// negative values, which a plain char can hold.
std::string NormalName(std::string_view name) {
  std::string normal;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) normal += char(std::tolower(static_cast<unsigned char>(c)));
  }
  return normal;
}

// The fixed names of all features are tried before any theme, so a theme that happens to be called
// like another feature cannot take that feature's events. Themes are looked up in the given
// record, so it must hold the theme under which the events were sent. Empty when nothing matches.
std::string Ledger::FeatureOf(const std::string& name, const Json& record) const {
  if (name.empty()) return "";
  const std::string normal = NormalName(name);
  for (const Feature& feature : Features()) {
    for (const char* known : feature.names) {
      if (NormalName(known) == normal) return feature.name;
    }
  }
  for (const Feature& feature : Features()) {
    if (*feature.themeMember == 0) continue;
    const Json* theme = record.Find(feature.themeMember);
    // An empty theme is passed over, as a name made of punctuation alone also normalizes to
    // nothing and would match it.
    if (theme && theme->IsString() && !theme->AsString().empty() && NormalName(theme->AsString()) == normal) {
      return feature.name;
    }
  }
  return "";
}

// One call stands for one session: paidThisSession starts empty each time, so events of a single
// session split over two calls could count as two joins.
void Ledger::Read(const std::vector<Json>& events, const Json& record) {
  std::set<std::string> paidThisSession;
  for (const Json& event : events) {
    const std::string name = event["name"].AsString();
    const Json& params = event["params"];
    if (name == "LiveOps_Start") {
      const std::string feature = FeatureOf(Text(params, "eventName"), record);
      if (!feature.empty()) ++m_Lines[feature].joined;
      continue;
    }
    if (name == Const::LIVEOPS_FINISH) {
      const std::string feature = FeatureOf(Text(params, "eventName"), record);
      if (feature.empty()) continue;
      Line& line = m_Lines[feature];
      ++line.ended;
      // Counts runs, not milestones: a run that passed three adds one.
      if (Number(params, Const::PASSED_MILESTONES) > 0) ++line.passed;
      if (const int place = Number(params, Const::EVENT_POSITION); place > 0) line.places.push_back(place);
      continue;
    }
    if (name == "LiveOps_Milestone_CLAIMED" || name == "LiveOps_Task_Claimed") {
      const std::string feature = FeatureOf(Text(params, "eventName"), record);
      if (!feature.empty()) ++m_Lines[feature].claims;
      continue;
    }
    const bool isCurrency = name == "currencyTransaction";
    const bool isBooster = name == "boosterTransaction";
    // An event's own currency, and the cards and stars of the album.
    const bool isLiveOps = name == "LiveOps_currencyTransaction";
    if (!isCurrency && !isBooster && !isLiveOps) continue;
    const int amount = Number(params, "amount");
    // What is left only ever adds to the tallies; an entry without an amount reads as 0 and is
    // dropped here too.
    if (amount <= 0) continue;
    const std::string category = Text(params, "source_category");
    const std::string source = Text(params, "source");
    std::string feature = isLiveOps ? FeatureOf(Text(params, "eventName"), record) : FeatureOf(category, record);
    // The source is asked only when the event name or category is unknown. A category outside the
    // table with the source "Lucky Wheel" still goes to the wheel.
    if (feature.empty()) feature = FeatureOf(source, record);
    const std::string what = isBooster ? Text(params, "boosterName") : Text(params, "currency");
    if (feature.empty()) {
      // Kept rather than dropped, so that the report shows grants that no feature in the table
      // claims. Equal keys are summed.
      m_Unowned[fmt::format("{} / {} ({})", category, source, what)] += amount;
      continue;
    }
    Line& line = m_Lines[feature];
    // An event's own currency is set apart from the rewards and does not mark the session as one
    // in which the feature paid. Cards and stars go on to the paid amounts below.
    if (isLiveOps && what != Const::CARDS_CURRENCY && what != Const::STARS_CURRENCY) {
      line.collected[what] += amount;
      continue;
    }
    line.paid[what] += amount;
    paidThisSession.insert(feature);
  }
  for (const std::string& feature : paidThisSession) {
    // The set holds each feature once, so three daily rewards in one session add one join. The
    // pointer needs no check, since the names in the set come from FeatureOf, which answers only
    // with names of the table.
    if (!FindFeature(feature)->reportsStarts) ++m_Lines[feature].joined;
  }
}

// Adds at most one per feature and call. Slot names must match exactly, with no normalizing.
void Ledger::Shown(const std::set<std::string>& buttons) {
  for (const Feature& feature : Features()) {
    if (*feature.button != 0 && buttons.contains(feature.button)) ++m_Lines[feature.name].shown;
  }
}

void Ledger::Add(const Ledger& other) {
  for (const auto& [feature, theirs] : other.m_Lines) {
    Line& line = m_Lines[feature];
    line.shown += theirs.shown;
    line.joined += theirs.joined;
    line.claims += theirs.claims;
    line.ended += theirs.ended;
    line.passed += theirs.passed;
    // Places are appended, not summed, so their order follows the order in which ledgers are
    // added.
    line.places.insert(line.places.end(), theirs.places.begin(), theirs.places.end());
    for (const auto& [what, amount] : theirs.paid) line.paid[what] += amount;
    for (const auto& [what, amount] : theirs.collected) line.collected[what] += amount;
  }
  for (const auto& [source, amount] : other.m_Unowned) m_Unowned[source] += amount;
}

// The member names here must stay the same as those that FromJson reads.
Json Ledger::ToJson() const {
  Json lines = Json::Object();
  for (const auto& [feature, line] : m_Lines) {
    const auto amounts = [](const std::map<std::string, int>& byName) {
      Json json = Json::Object();
      for (const auto& [what, amount] : byName) json.Set(what, amount);
      return json;
    };
    lines.Set(feature, Json::Object({{"shown", line.shown},
                                     {"joined", line.joined},
                                     {"claims", line.claims},
                                     {"ended", line.ended},
                                     {"passed", line.passed},
                                     {"places", Json::Array({line.places.begin(), line.places.end()})},
                                     {"paid", amounts(line.paid)},
                                     {"collected", amounts(line.collected)}}));
  }
  Json unowned = Json::Object();
  for (const auto& [source, amount] : m_Unowned) unowned.Set(source, amount);
  return Json::Object({{"lines", std::move(lines)}, {"unowned", std::move(unowned)}});
}

// Fills a fresh ledger, so amounts are assigned, not added. To combine several, read each and pass
// it to Add.
Ledger Ledger::FromJson(const Json& json) {
  Ledger ledger;
  for (const auto& [feature, value] : json["lines"].Members()) {
    Line& line = ledger.m_Lines[feature];
    line.shown = value["shown"].AsInt();
    line.joined = value["joined"].AsInt();
    line.claims = value["claims"].AsInt();
    line.ended = value["ended"].AsInt();
    line.passed = value["passed"].AsInt();
    for (const Json& place : value["places"].Items()) line.places.push_back(place.AsInt());
    for (const auto& [what, amount] : value["paid"].Members()) line.paid[what] = amount.AsInt();
    for (const auto& [what, amount] : value["collected"].Members()) line.collected[what] = amount.AsInt();
  }
  for (const auto& [source, amount] : json["unowned"].Members()) ledger.m_Unowned[source] = amount.AsInt();
  return ledger;
}

std::string Ledger::Table() const {
  std::string table = fmt::format("{:<18} {:>6} {:>7} {:>7}  {}\n", "feature", "shown", "joined", "claims", "paid");
  for (const Feature& feature : Features()) {
    const auto found = m_Lines.find(feature.name);
    // A copy, as a feature without a line needs an empty one and a const method cannot create it
    // in the map.
    const Line line = found == m_Lines.end() ? Line{} : found->second;
    std::vector<std::string> paid;
    for (const auto& [what, amount] : line.paid) paid.push_back(fmt::format("{} {}", amount, what));
    std::string collected;
    for (const auto& [what, amount] : line.collected) collected += fmt::format(" ({} {} collected)", amount, what);
    // The parts are strung together after the paid amounts: two runs ended, one of them passed,
    // with places 3 and 1, give "; 2 ended, 1 passed, places 3 1".
    if (line.ended > 0) collected += fmt::format("; {} ended, {} passed", line.ended, line.passed);
    std::vector<std::string> places;
    for (const int place : line.places) places.push_back(std::to_string(place));
    if (!places.empty()) collected += ", places " + Join(places, " ");
    table += fmt::format("{:<18} {:>6} {:>7} {:>7}  {}{}\n", feature.name,
                         *feature.button ? std::to_string(line.shown) : "-", line.joined, line.claims,
                         paid.empty() ? "nothing" : Join(paid, ", "), collected);
  }
  for (const auto& [source, amount] : m_Unowned) table += fmt::format("  also paid: {} by {}\n", amount, source);
  return table;
}

// The comparison in Faults is strict: with runsFrom 25, a feature is expected to have run once the
// level visited is 28, as 28 > 25 + 2.
constexpr int kLevelsToMeetAFeature = 2;

std::vector<std::string> Ledger::Faults(int levelVisited, bool everyEvent) const {
  std::vector<std::string> faults;
  for (const Feature& feature : Features()) {
    const auto found = m_Lines.find(feature.name);
    const Line line = found == m_Lines.end() ? Line{} : found->second;
    // A feature that opens by level has run once the player has been at home a few levels past it: the levels
    // after the one that opens it may all be played in a row, with no visit home in between.
    const bool ran = line.shown > 0 || line.joined > 0 ||
                     (feature.runsFrom > 0 && levelVisited > feature.runsFrom + kLevelsToMeetAFeature);
    // Without everyEvent, only features that open by level are judged. A feature with mustPay off
    // is let off both checks below, the one for joining as well. One that passes this line can
    // bring two faults.
    if (!ran || !feature.mustPay || (!everyEvent && feature.runsFrom == 0)) continue;
    if (line.joined == 0) faults.push_back(fmt::format("{} ran and was never joined", feature.name));
    if (!line.HasPaid()) faults.push_back(fmt::format("{} ran and never paid", feature.name));
  }
  return faults;
}

}  // namespace velmora
