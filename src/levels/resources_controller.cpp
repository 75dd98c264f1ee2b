/*
 * Turns puzzle enums into template names. Packs, glue packs and unlock effects map to fixed
 * constants, while symbols, themes and cups have their names put together from the enum's own
 * name. Cup names alone depend on earlier calls, through a map shared by GetCupWithColor and
 * ClearDicCups.
 */
#include "levels/resources_controller.h"

#include "engine/base/enum_names.h"

namespace velmora::ResourcesController {
namespace {

std::map<ElementColor, CupType> dicCup;

}  // namespace

std::string_view GetPackWithPackType(PackType packType) {
  switch (packType) {
    case PackType::fourSlots: return Pack4;
    case PackType::sixSlots: return Pack6;
    case PackType::eightSlots: return Pack8;
    case PackType::halfHalf4: return PackHalf4;
    case PackType::halfHalf6: return PackHalf6;
    case PackType::halfHalf8: return PackHalf8;
    case PackType::ed4: return PackED4;
    case PackType::ed6: return PackED6;
    case PackType::ed8: return PackED8;
    default: return {};
  }
}

// A kind without a case gives an empty view, whereas GetUnlockEffect falls back to the gold
// effect.
std::string_view GetPackGlueWithType(PackGlueType packGlueType) {
  switch (packGlueType) {
    case PackGlueType::fourSlots: return PackGlue4;
    case PackGlueType::sixSlots: return PackGlue6;
    case PackGlueType::eightSlots: return PackGlue8;
    default: return {};
  }
}

std::string_view GetUnlockEffect(KeyLockType keyLockType) {
  switch (keyLockType) {
    case KeyLockType::Silver: return EffectSilverUnlock;
    case KeyLockType::Bronze: return EffectBronzeUnlock;
    default: return EffectGoldUnlock;
  }
}

std::string GetSymbolWithColor(ElementColor color) { return Format("SymbolPacks/{0}", ColorName(color)); }

std::string GetTheme(TypeTheme typeTheme) { return "Theme/" + EnumName(typeTheme); }

std::string GetCupWithColor(ElementColor color, CupType type) {
  // try_emplace leaves an existing entry alone, so the first kind stored for a colour wins. If
  // Green is asked for as Cups and later as ColorBlindCups, the second call still answers with the
  // Cups name. MiniGameCups neither reads nor fills the map.
  if (type != CupType::MiniGameCups) type = dicCup.try_emplace(color, type).first->second;
  return Format("{0}/{1}", EnumName(type), ColorName(color));
}

void ClearDicCups() { dicCup.clear(); }

}  // namespace velmora::ResourcesController
