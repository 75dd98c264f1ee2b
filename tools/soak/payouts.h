#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/json.h"

namespace velmora {

// The payouts that a kill must never pay twice or lose.
enum class PayoutKind { Claim, Chest, Pack, Duel, Battle, Purchase, Login };
inline constexpr std::array kPayoutKinds{PayoutKind::Claim,  PayoutKind::Chest,    PayoutKind::Pack, PayoutKind::Duel,
                                         PayoutKind::Battle, PayoutKind::Purchase, PayoutKind::Login};

// One grant as the analytics tell it.
struct PayoutGrant {
  std::string source;
  std::string category;
  // A currency or a booster.
  std::string what;
  int amount = 0;

  bool operator==(const PayoutGrant&) const = default;
};

// A payout as the saves around it show it: the record saved before its frame, and each one saved from then until the
// first save after its last grant. A kill at any moment in it leaves one of these on the disk.
struct Payout {
  PayoutKind kind = PayoutKind::Claim;
  std::vector<PayoutGrant> grants;
  std::string before;
  std::vector<std::string> saves;

  // A short account of it: its kind and grants.
  std::string Describe() const;
  // What an earlier save should show whole or not at all, with the record saved last as the whole: empty when `saved`
  // is one or the other, else what stands as before and what as after.
  std::string HalfWay(const std::string& saved) const;
  // Whether `saved` holds any of it.
  bool ReachedDisk(const std::string& saved) const;
  // The members of the record that it changed, beside the balances: its marks.
  std::vector<std::string> Marks() const;
  // The same grants from the same sources, in any order.
  bool PaysAlike(const Payout& other) const;

  Json ToJson() const;
  static Payout FromJson(const Json& json);
};

// Watches a running game for payouts: each grant that the analytics tell of, each save of the record, each frame's end.
// `onSave` hears each save inside a payout, with how many of them there were so far, and `onDone` each payout once
// its whole is saved; both may end the process.
class PayoutWatch {
 public:
  using Heard = std::function<void(const Payout&)>;

  // Starts watching, once the game has booted, for the rest of the process: it is never destroyed.
  PayoutWatch(Heard onGrant, Heard onSave, Heard onDone);
  PayoutWatch(const PayoutWatch&) = delete;
  PayoutWatch& operator=(const PayoutWatch&) = delete;

 private:
  void Granted(const Json& entry);
  void Saved();
  void FrameEnded();

  Heard m_OnGrant, m_OnSave, m_OnDone;
  std::string m_Saved;
  // The record saved before this frame, and what was saved in it.
  std::string m_FrameStart;
  std::vector<std::string> m_FrameSaves;
  std::optional<Payout> m_Open;
  // Whether a save followed the open payout's last grant, and the frames since its last grant.
  bool m_SavedAfterGrant = false;
  int m_FramesSinceGrant = 0;
};

std::string_view PayoutName(PayoutKind kind);
// The kind that a grant belongs to, or none for what no kill needs to watch (a level's coins, a life's refill).
std::optional<PayoutKind> PayoutKindOf(const PayoutGrant& grant);
// The record that the folder holds on its disk now, as text; empty without one.
std::string SavedRecordText(const std::filesystem::path& dataFolder);

}  // namespace velmora
