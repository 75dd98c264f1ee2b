#pragma once

#include <array>
#include <string_view>

#include "puzzle/game_element.h"

namespace velmora {

/// The ids of the texts that introduce a kind of board element.
struct GameElementData {
  GameElementType gameElementType;
  std::string_view name;
  std::string_view description;
};

/// A level that brings several new kinds introduces only the first of these.
inline constexpr std::array<GameElementData, 8> kGameElements = {{
    {GameElementType::MYSTERY_TRAY, "ELEMENT_MYSTERY_TRAY", "ELEMENT_MYSTERY_TRAY_DESCRIPTION"},
    {GameElementType::MULTICOLOR_TRAY, "ELEMENT_MULTICOLOR_TRAY", "ELEMENT_MULTICOLOR_TRAY_DESCRIPTION"},
    {GameElementType::TRAY_SPAWNER, "ELEMENT_TRAY_SPAWNER", "ELEMENT_TRAY_SPAWNER_DESCRIPTION"},
    {GameElementType::ICE_TRAY, "ELEMENT_ICE_TRAY", "ELEMENT_ICE_TRAY_DESCRIPTION"},
    {GameElementType::STICKING_TRAY, "ELEMENT_STICKING_TRAY", "ELEMENT_STICKING_TRAY_DESCRIPTION"},
    {GameElementType::LOCKED_TRAY, "ELEMENT_LOCKED_TRAY", "ELEMENT_LOCKED_TRAY_DESCRIPTION"},
    {GameElementType::ROPE_TRAY, "ELEMENT_ROPE_TRAY", "ELEMENT_ROPE_TRAY_DESCRIPTION"},
    {GameElementType::ED, "ELEMENT_ED", "ELEMENT_ED_DESCRIPTION"},
}};

}  // namespace velmora
