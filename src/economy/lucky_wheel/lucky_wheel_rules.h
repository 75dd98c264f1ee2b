#pragma once

namespace velmora {

class LuckyWheelData;

/// The day's spins: one free, then three for videos with a cooldown between them.
namespace LuckyWheelRules {

inline constexpr int SPIN_AVAIABLE = 3;
inline constexpr int kVideoCooldown = 300;

}  // namespace LuckyWheelRules

LuckyWheelData& LuckyWheels();

/// A new day's spins. Does not save.
void ResetLuckyWheel();
/// Midnight has come while the game runs: a new day's spins, saved.
void BeginNewWheelDay();
/// At start-up: a new day's spins on a new calendar day, and the first lucky wheel after the last. Saves.
void UpdateLuckyWheelAtStart();
/// The seconds since the wheel screen last closed come off the cooldown; a clock set back takes nothing off.
void CatchUpSpinCooldown();
/// When the wheel screen closes. A day that has begun since the last reset gets its spins first. Saves.
void StampLuckyWheelClosing();
/// Moves on to the next lucky wheel, after the last one to the first. Does not save: the spin's prize does.
void SetUpData(int dataId);
/// The player spins: the free spin, or a video spin, which starts the cooldown; the wheel moves on to the next one.
/// Does not save: the spin's prize does, so that a kill between them cannot lose the spin.
void SpendSpin(bool free);
/// A second of the video spins' cooldown has passed. True when it ends with this second. A tick does not save: the
/// next save keeps it, and the start catches up on what passed while the game was away.
bool TickSpinCooldown();
/// The home button has shown the wheel's arrival. Saves.
void MarkWheelUnlocked();
/// The player has tapped the home button. Does not save: the lucky wheel that the tap opens saves as it closes, and the
/// next save keeps it otherwise.
void HideWheelNotify();
/// The super wheel is bought for the day. Does not save: the purchase's one save keeps it with the prize.
void MarkSuperWheelBought();
/// Whether the home button offers the super wheel, which it does once the video spins are spent.
bool IsSuperWheelTurn();

}  // namespace velmora
