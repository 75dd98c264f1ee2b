// The keys in the key box, and how they are spent on locks that come free later.
#include "obstacles/keys/key_box.h"
#include "obstacles/keys/key_element.h"
#include "obstacles/keys/lock_element.h"
#include "puzzle/controller/game_controller.h"

namespace velmora {
namespace {

constexpr float kBoxOpenTime = 0.35f;
constexpr float kKeyInterval = 0.5f;

}  // namespace

void GameController::AddKey(KeyElement& key) {
  const KeyLockType type = key.GetKeyLockType();
  auto entry = std::ranges::find(keyTypeAndKeys, type, &KeyStore::value_type::first);
  // Inserting may move the vector's storage, so the iterator is taken anew from the result.
  if (entry == keyTypeAndKeys.end()) entry = keyTypeAndKeys.insert(entry, {type, {}});
  entry->second.emplace_back(key);
}

void GameController::RemoveKey(const KeyElement& key) {
  for (auto& [type, keys] : keyTypeAndKeys) std::erase(keys, &key);
  // Types without keys are dropped, because CheckKey takes an empty store to mean that there are
  // no keys.
  std::erase_if(keyTypeAndKeys, [](const auto& entry) { return entry.second.empty(); });
}

void GameController::CheckKey() {
  Handles<LockElement> locks = m_LockElements;
  std::erase_if(locks, [](const auto& lock) { return !lock || !lock->CanTakeKey(); });
  if (locks.empty() || keyTypeAndKeys.empty()) return;
  // Locks with the lowest count are served first: counts of 3, 1, 1 become 1, 1, 3, and equals
  // keep their order.
  std::ranges::stable_sort(locks, {}, [](const auto& lock) { return lock->lockCount; });
  StartRoutine(CoUseKeys(std::move(locks)));
}

// Assigns all the keys first and flies them afterwards, one run at a time.
Routine GameController::CoUseKeys(Handles<LockElement> locks) {
  ++m_WaitingKeyRuns;
  co_await Until([this] { return !m_IsUsingKey; });
  // Nothing is awaited between this and raising m_IsUsingKey, so IsSpendingKeys never reads false
  // in between.
  --m_WaitingKeyRuns;
  m_IsUsingKey = true;

  std::vector<std::pair<Handle<KeyElement>, Handle<LockElement>>> flights;
  for (const auto& [type, keys] : keyTypeAndKeys) {
    for (const auto& key : keys) {
      const auto taker = std::ranges::find_if(
          locks, [&](const auto& lock) { return lock && lock->lockCount > 0 && lock->GetKeyLockType() == type; });
      // No lock takes this type, so its other keys are skipped too.
      if (taker == locks.end()) break;
      (*taker)->AssignKey();
      flights.emplace_back(key, *taker);
    }
  }

  for (const auto& [key, lock] : flights) {
    if (m_KeyBox && !std::exchange(m_BoxOpening, true)) {
      m_KeyBox->Open();
      co_await Seconds(kBoxOpenTime);
    }
    // The wand may have taken the lock meanwhile; its key then stays in the box.
    if (!key || !lock || lock->IsOpening()) continue;
    // Leaves the store as it takes off, so a later run cannot assign it again.
    RemoveKey(*key);
    key->MoveToLock(*lock, KeyElement::kFlightTime);
    co_await Seconds(kKeyInterval);
  }

  m_IsUsingKey = false;
  // The box stays open for a run that is waiting; the last one closes it.
  if (m_WaitingKeyRuns == 0 && std::exchange(m_BoxOpening, false)) m_KeyBox->Close();
}

}  // namespace velmora
