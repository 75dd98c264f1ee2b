/*
 * Groups the grants that the analytics tell of and the saves around them into payouts, and judges
 * whether a record holds a payout whole, in part or not at all. The watch keeps at most one payout
 * open: a grant opens or extends it, saves are added to it, and a frame's end or a grant from
 * another source closes it. The judging flattens records into paths with values and compares them,
 * with balances kept apart from marks. A payout can travel as JSON, which carries its records as
 * whole texts.
 */
#include "soak/payouts.h"

#include <map>
#include <set>

#include "core/prelude.h"
#include "engine/base/strings.h"
#include "engine/host/database.h"
#include "engine/host/prefs.h"
#include "engine/scene/waits.h"
#include "platform/desktop/analytics_file.h"
#include "soak/ledger.h"

namespace velmora {
namespace {

// Frames that a payout stays open after its last grant without a save: its grant waits for a later save, which a kill
// meanwhile loses with the claim still open.
constexpr int kMostFramesUnsaved = 600;

// The counts that grants move, the album's cards among them; what else a payout changes is its mark.
bool IsBalance(std::string_view path) {
  static constexpr std::array kBalances{"money",
                                        "token",
                                        "heart",
                                        "heart_unlimited",
                                        "booster_add_slot",
                                        "booster_sort",
                                        "booster_undo",
                                        "booster_magic_wand",
                                        "challenge_ticket",
                                        "challenge_medal",
                                        "live_ops_token",
                                        "spinFree",
                                        "piggy_saving_amount",
                                        "collection_card_total_star"};
  return std::ranges::any_of(kBalances, [&](const char* name) { return path == name; }) ||
         (path.starts_with("collection_card_progress.") && path.ends_with(".quantity"));
}

// Members that move on their own from one save to the next, whatever is paid: countdowns, clocks, the adverts watched
// before a reward and the progress that play time makes.
bool MovesByItself(std::string_view path) {
  static constexpr std::array kMoving{"offline_time",     "total_play_time",    "play_time",
                                      "last_play_time",   "spin_CDTime",        "current_rv_watched",
                                      "total_rv_watched", "last_watch_rv_time", "live_ops_collection_last_open_screen"};
  // These match anywhere in a path, while the names above must be the whole path: "remain_time"
  // also covers "heart_remain_time" and whatever lies nested under such a name, but "play_time"
  // covers the top-level member alone.
  static constexpr std::array kMovingParts{"remain_time",     "time_remain",      "last_time_open",
                                           "last_open_popup", "weekly_progress.", "coffee_mission_progress."};
  return std::ranges::any_of(kMoving, [&](const char* name) { return path == name; }) ||
         std::ranges::any_of(kMovingParts, [&](const char* part) { return path.find(part) != path.npos; });
}

// Each member of the record by its path, objects opened, arrays and values as text.
void Flatten(const Json& json, const std::string& path, std::map<std::string, std::string>& leaves) {
  // An array is one leaf, so a change to one element shows as a change of the whole array.
  // {"a":{"b":1},"c":[1,2]} gives a.b = 1 and c = [1,2]; an empty object gives no leaf.
  if (!json.IsObject()) {
    leaves[path] = json.Dump();
    return;
  }
  for (const auto& [name, value] : json.Members()) Flatten(value, path.empty() ? name : path + "." + name, leaves);
}

// An empty record gives no leaves instead of being parsed, so each leaf of a record compared with
// it counts as added.
std::map<std::string, std::string> Leaves(const std::string& record) {
  std::map<std::string, std::string> leaves;
  if (!record.empty()) Flatten(Json::Parse(record), "", leaves);
  return leaves;
}

// No JSON text starts with a parenthesis, so "(none)" differs from whatever a member can hold,
// even null, and a member that appears or vanishes counts as a change.
std::string Value(const std::map<std::string, std::string>& leaves, const std::string& path) {
  const auto found = leaves.find(path);
  return found == leaves.end() ? "(none)" : found->second;
}

// The members, beside those that move by themselves, that differ between two records.
std::vector<std::string> Changed(const std::map<std::string, std::string>& from,
                                 const std::map<std::string, std::string>& to) {
  std::set<std::string> paths;
  for (const auto& [path, value] : from) paths.insert(path);
  for (const auto& [path, value] : to) paths.insert(path);
  std::vector<std::string> changed;
  for (const std::string& path : paths) {
    if (!MovesByItself(path) && Value(from, path) != Value(to, path)) changed.push_back(path);
  }
  return changed;
}

// When a payout holds grants of several kinds, the highest rank names it: one with a chest's coins
// (2) and a pack's cards (1) is a chest, in whichever order the grants come.
int Rank(PayoutKind kind) {
  switch (kind) {
    case PayoutKind::Claim: return 0;
    case PayoutKind::Pack: return 1;
    case PayoutKind::Chest: return 2;
    case PayoutKind::Login: return 3;
    case PayoutKind::Battle: return 4;
    case PayoutKind::Duel: return 5;
    case PayoutKind::Purchase: return 6;
  }
  return 0;
}

std::string Text(const Json& params, std::string_view member) {
  const Json* value = params.Find(member);
  return value && value->IsString() ? value->AsString() : "";
}

}  // namespace

// Payout::FromJson finds the kind by these names, so no two kinds may share one.
std::string_view PayoutName(PayoutKind kind) {
  switch (kind) {
    case PayoutKind::Claim: return "claim";
    case PayoutKind::Chest: return "chest";
    case PayoutKind::Pack: return "pack";
    case PayoutKind::Duel: return "duel";
    case PayoutKind::Battle: return "battle";
    case PayoutKind::Purchase: return "purchase";
    case PayoutKind::Login: return "login";
  }
  return "";
}

// The order of the tests decides where several fit: a chest of the bomb bridge is a duel, and
// cards from a chest are a chest, not a pack. An empty category is turned down only near the end,
// so a daily login without one still counts.
std::optional<PayoutKind> PayoutKindOf(const PayoutGrant& grant) {
  // NormalName leaves only letters and digits, so the bar keeps a part from matching across the
  // end of one name and the start of the other.
  const std::string names = NormalName(grant.source) + "|" + NormalName(grant.category);
  const auto has = [&](std::string_view part) { return names.find(part) != std::string::npos; };
  if (NormalName(grant.category) == "iap") return PayoutKind::Purchase;
  if (has("bombbridge")) return PayoutKind::Duel;
  if (has("goldrush") || has("battleroyale")) return PayoutKind::Battle;
  if (has("dailylogin")) return PayoutKind::Login;
  if (has("chest")) return PayoutKind::Chest;
  if (NormalName(grant.what) == "cards") return PayoutKind::Pack;
  // A level's coins and tokens, the lives' refill and what play collects for an event are no payout of a claim.
  static constexpr std::array kNotPaid{"wingame", "ingame", "heartmanager", "metabuildcurrency"};
  if (NormalName(grant.category).empty() ||
      std::ranges::any_of(kNotPaid, [&](const char* name) { return NormalName(grant.category) == name; })) {
    return std::nullopt;
  }
  return PayoutKind::Claim;
}

std::string Payout::Describe() const {
  std::vector<std::string> told;
  for (const PayoutGrant& grant : grants) {
    told.push_back(fmt::format("{} {} from {} / {}", grant.amount, grant.what, grant.category, grant.source));
  }
  return fmt::format("{} ({})", PayoutName(kind), Join(told, ", "));
}

std::string Payout::HalfWay(const std::string& saved) const {
  if (saves.empty()) return "";
  const auto from = Leaves(before);
  const auto whole = Leaves(saves.back());
  const auto now = Leaves(saved);
  // Balances and marks as they stood before, as they stand after, and balances part of the way.
  std::vector<std::string> balancesBefore, balancesAfter, marksBefore, marksAfter, between;
  // Only what the whole payout changed is judged; other differences in `saved` are passed over. A
  // mark with a value that is neither the old nor the new one lands in no list.
  for (const std::string& path : Changed(from, whole)) {
    const std::string value = Value(now, path);
    const bool isBalance = IsBalance(path);
    if (value == Value(from, path)) {
      (isBalance ? balancesBefore : marksBefore).push_back(path);
    } else if (value == Value(whole, path)) {
      (isBalance ? balancesAfter : marksAfter).push_back(path);
    } else if (isBalance) {
      between.push_back(
          fmt::format("{} = {} (before {}, after {})", path, value, Value(from, path), Value(whole, path)));
    }
  }
  // Paid in part, or marked with nothing paid; or paid with every mark still open, which pays again. A mark apart from
  // the items (a count of the event's own) is no fault.
  const bool inPart = !between.empty() || (!balancesBefore.empty() && !balancesAfter.empty());
  // Say a claim takes money from 100 to 150 and a flag from false to true. A save with 100 and
  // true is marked but unpaid, one with 150 and false is paid but unmarked, and one with 120 is
  // paid in part. With 100 and false, or 150 and true, the result is empty.
  const bool markedUnpaid = !balancesBefore.empty() && !marksAfter.empty();
  const bool paidUnmarked = !balancesAfter.empty() && marksAfter.empty() && !marksBefore.empty();
  if (!inPart && !markedUnpaid && !paidUnmarked) return "";
  return fmt::format("paid [{}], unpaid [{}], part-paid [{}], marked [{}], unmarked [{}]", Join(balancesAfter, ", "),
                     Join(balancesBefore, ", "), Join(between, ", "), Join(marksAfter, ", "), Join(marksBefore, ", "));
}

bool Payout::ReachedDisk(const std::string& saved) const { return !Changed(Leaves(before), Leaves(saved)).empty(); }

std::vector<std::string> Payout::Marks() const {
  std::vector<std::string> marks;
  if (saves.empty()) return marks;
  for (std::string& path : Changed(Leaves(before), Leaves(saves.back()))) {
    if (!IsBalance(path)) marks.push_back(std::move(path));
  }
  return marks;
}

bool Payout::PaysAlike(const Payout& other) const {
  const auto sorted = [](std::vector<PayoutGrant> list) {
    // The key takes in all four fields, so equal lists sort alike whatever their order, and a
    // grant that comes twice must come twice in both.
    std::ranges::sort(list, {}, [](const PayoutGrant& grant) {
      return std::tie(grant.category, grant.source, grant.what, grant.amount);
    });
    return list;
  };
  return kind == other.kind && sorted(grants) == sorted(other.grants);
}

Json Payout::ToJson() const {
  Json list = Json::Array();
  for (const PayoutGrant& grant : grants) {
    list.Push(Json::Object(
        {{"source", grant.source}, {"category", grant.category}, {"what", grant.what}, {"amount", grant.amount}}));
  }
  return Json::Object({{"kind", std::string(PayoutName(kind))},
                       {"grants", std::move(list)},
                       {"before", before},
                       {"saves", Json::Array({saves.begin(), saves.end()})}});
}

Payout Payout::FromJson(const Json& json) {
  Payout payout;
  // A name that fits no kind leaves the payout at its default, Claim.
  for (const PayoutKind kind : kPayoutKinds) {
    if (PayoutName(kind) == json["kind"].AsString()) payout.kind = kind;
  }
  for (const Json& grant : json["grants"].Items()) {
    payout.grants.push_back({.source = grant["source"].AsString(),
                             .category = grant["category"].AsString(),
                             .what = grant["what"].AsString(),
                             .amount = grant["amount"].AsInt()});
  }
  payout.before = json["before"].AsString();
  for (const Json& saved : json["saves"].Items()) payout.saves.push_back(saved.AsString());
  return payout;
}

PayoutWatch::PayoutWatch(Heard onGrant, Heard onSave, Heard onDone)
    : m_OnGrant(std::move(onGrant)), m_OnSave(std::move(onSave)), m_OnDone(std::move(onDone)) {
  m_Saved = m_FrameStart = Prefs::GetString("USER_DATA");
  AnalyticsFile::onAppended.Add(&App(), [this](const Json& entry) { Granted(entry); });
  Prefs::onSaved.Add(&App(), [this] { Saved(); });
  // The watch comes in as a parameter because a coroutine keeps copies of its parameters, while a
  // capture would die with this temporary lambda before the first frame ends.
  App().StartTask([](PayoutWatch* watch) -> Routine {
    for (;;) {
      co_await EndOfFrame();
      watch->FrameEnded();
    }
  }(this));
}

void PayoutWatch::Granted(const Json& entry) {
  if (entry["target"] != "analytics") return;
  const std::string name = entry["name"].AsString();
  const Json& params = entry["params"];
  const bool isLiveOps = name == "LiveOps_currencyTransaction";
  if (name != "currencyTransaction" && name != "boosterTransaction" && !isLiveOps) return;
  const Json* amount = params.Find("amount");
  // A live event's transaction names its event where the others name a source category. An amount
  // that is missing or not a number becomes 0, and the grant is dropped below.
  PayoutGrant grant{.source = Text(params, "source"),
                    .category = isLiveOps ? Text(params, "eventName") : Text(params, "source_category"),
                    .what = name == "boosterTransaction" ? Text(params, "boosterName") : Text(params, "currency"),
                    .amount = amount && amount->IsNumber() ? amount->AsInt() : 0};
  // What play collects for an event is its progress; the album's cards and stars are paid.
  if (grant.amount <= 0 || (isLiveOps && NormalName(grant.what) != "cards" && NormalName(grant.what) != "stars"))
    return;
  const std::optional<PayoutKind> kind = PayoutKindOf(grant);
  if (!kind) return;
  // A grant from another source after a save is another payout, as the next row of a claim of all.
  if (m_Open && m_SavedAfterGrant && std::ranges::none_of(m_Open->grants, [&](const PayoutGrant& paid) {
        return paid.source == grant.source && paid.category == grant.category;
      })) {
    // The save that ended the last payout is the state before this one, so it starts from m_Saved,
    // not from the frame's start. The new payout is in place before m_OnDone hears the old one as
    // a copy.
    const Payout done = *std::exchange(m_Open, Payout{.kind = *kind, .before = m_Saved});
    m_OnDone(done);
  }
  // The game may save in this frame before it tells of the grant. Starting from the frame's start,
  // with the frame's saves so far, keeps such a save inside the payout instead of taking it for
  // the state before.
  if (!m_Open) m_Open = Payout{.kind = *kind, .before = m_FrameStart, .saves = m_FrameSaves};
  if (Rank(*kind) > Rank(m_Open->kind)) m_Open->kind = *kind;
  m_Open->grants.push_back(std::move(grant));
  m_SavedAfterGrant = false;
  m_FramesSinceGrant = 0;
  m_OnGrant(*m_Open);
}

void PayoutWatch::Saved() {
  m_Saved = Prefs::GetString("USER_DATA");
  m_FrameSaves.push_back(m_Saved);
  if (!m_Open) return;
  // Set before the check for a repeated text: a save that changes nothing still lets the payout
  // close, but is neither listed nor told again.
  m_SavedAfterGrant = true;
  if (!m_Open->saves.empty() && m_Open->saves.back() == m_Saved) return;
  m_Open->saves.push_back(m_Saved);
  m_OnSave(*m_Open);
}

// Closing waits for the frame's end, so further grants from the same source and further saves in
// the frame still join the payout.
void PayoutWatch::FrameEnded() {
  m_FrameStart = m_Saved;
  m_FrameSaves.clear();
  if (!m_Open) return;
  // Frames count only while the last grant is unsaved, and each new grant starts the count again.
  // The 600th frame's end closes the payout anyway, possibly with no saves, for which HalfWay
  // returns empty.
  if (!m_SavedAfterGrant && ++m_FramesSinceGrant < kMostFramesUnsaved) return;
  const Payout done = *std::exchange(m_Open, std::nullopt);
  m_OnDone(done);
}

// Empty stands for three cases alike: no database file, no row under the key, or a value that is
// not text.
std::string SavedRecordText(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / "prefs.db";
  if (!std::filesystem::exists(file)) return "";
  Database database(file);
  const Database::Result found = database.Execute("SELECT value FROM prefs WHERE key = 'USER_DATA'");
  if (found.rows.empty()) return "";
  const auto* text = std::get_if<std::string>(&found.rows.front().front());
  return text ? *text : "";
}

}  // namespace velmora
