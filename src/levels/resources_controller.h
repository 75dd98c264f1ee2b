#pragma once

#include <string>
#include <string_view>

#include "levels/level_data.h"
#include "levels/theme.h"

namespace velmora {

enum class CupType { Cups, MiniGameCups, ColorBlindCups };

/// Names the templates that the puzzle creates during play, for `Templates::Make<T>(name, parent)`.
namespace ResourcesController {

inline constexpr std::string_view Pack4 = "Packs/PackCoffee4Slots";
inline constexpr std::string_view Pack6 = "Packs/PackCoffee6Slots";
inline constexpr std::string_view Pack8 = "Packs/PackCoffee8Slots";
inline constexpr std::string_view PackHalf4 = "Packs/PackHalfHalf4";
inline constexpr std::string_view PackHalf6 = "Packs/PackHalfHalf6";
inline constexpr std::string_view PackHalf8 = "Packs/PackHalfHalf8";
inline constexpr std::string_view PackED4 = "Packs/PackED4";
inline constexpr std::string_view PackED6 = "Packs/PackED6";
inline constexpr std::string_view PackED8 = "Packs/PackED8";
inline constexpr std::string_view PackGlue4 = "Packs/PackGlue4";
inline constexpr std::string_view PackGlue6 = "Packs/PackGlue6";
inline constexpr std::string_view PackGlue8 = "Packs/PackGlue8";
inline constexpr std::string_view PackRope = "Packs/PackRope";
inline constexpr std::string_view SpawnTray = "SpawnTray";
inline constexpr std::string_view LevelBase = "levelBase";
inline constexpr std::string_view ExpressDeliveryPopup = "ExpressDeliveryPopup";
inline constexpr std::string_view GoldPassSlot = "GoldPass";
inline constexpr std::string_view EffectGoldUnlock = "Effects/KeyLock/Gold";
inline constexpr std::string_view EffectSilverUnlock = "Effects/KeyLock/Silver";
inline constexpr std::string_view EffectBronzeUnlock = "Effects/KeyLock/Bronze";

/// Empty for a kind that has no template.
std::string_view GetPackWithPackType(PackType packType);
std::string_view GetPackGlueWithType(PackGlueType packGlueType);
std::string_view GetUnlockEffect(KeyLockType keyLockType);
std::string GetSymbolWithColor(ElementColor color);
std::string GetTheme(TypeTheme typeTheme);

/// A level's cups keep the kind, plain or colour-blind, that each colour was first asked for until ClearDicCups.
std::string GetCupWithColor(ElementColor color, CupType type);
void ClearDicCups();

}  // namespace ResourcesController
}  // namespace velmora
